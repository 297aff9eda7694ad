/*
 * Assembles a Graph bottom-up: the two layouts first, then for each level its answer array and the
 * level that refers to it, then the array of levels and the root object last. Each reference
 * therefore names a node that already exists. The root is added last here, yet the writer test
 * expects it as object 1 in the stream, so node order and stream ids are separate things.
 */
#pragma once

#include "engine/nrbf/graph.hpp"

#include <optional>
#include <vector>

namespace engine::nrbf::testing {

inline constexpr const char* kGameLibrary = "Guichet, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The game's progress record, built by hand: a PlayerData root with seven
// LevelData. Level k (0-based) has k % 4 stars, is locked from k = 2 on and
// has shown its notification only for k = 0; `answers[k]` is its caseAnswers.
inline Graph makeProgressGraph(const std::vector<std::optional<std::vector<bool>>>& answers)
{
    using P = PrimitiveType;
    Graph graph;
    const auto playerData = graph.addLayout({"PlayerData", kGameLibrary,
        {"playerName", "currentLevel", "retry", "levelEnded", "levels", "SceneIndex", "notificationsNumber",
            "perfectFinishBadgeShown"},
        std::vector<MemberType>{MemberType::string(), MemberType::primitive(P::Int32), MemberType::primitive(P::Boolean),
            MemberType::primitive(P::Boolean), MemberType::userClass("LevelData[]", kGameLibrary),
            MemberType::primitive(P::Int32), MemberType::primitive(P::Int32), MemberType::primitive(P::Boolean)}});
    const auto levelData = graph.addLayout({"LevelData", kGameLibrary,
        {"levelIndex", "StarsCollected", "caseAnswers", "levelLocked", "notificationsShown"},
        std::vector<MemberType>{MemberType::primitive(P::Int32), MemberType::primitive(P::Int32),
            MemberType::primitiveArray(P::Boolean), MemberType::primitive(P::Boolean), MemberType::primitive(P::Boolean)}});
    std::vector<Value> levels;
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(answers.size()); ++k) {
        const auto& levelAnswers = answers[static_cast<std::size_t>(k)];
        // An unset entry becomes a null member, while a present but empty vector still gets an
        // array node of length zero. The two are encoded differently.
        const Value caseAnswers = levelAnswers ? Value(graph.addPrimitiveArray(*levelAnswers)) : Value(Null{});
        // Values follow the member order of the layout: k = 5 gives levelIndex 6, one star, locked
        // and not notified.
        levels.push_back(graph.addClass(levelData, {k + 1, k % 4, caseAnswers, k >= 2, k == 0}));
    }
    const auto levelsArray = graph.addArray(MemberType::userClass("LevelData", kGameLibrary), std::move(levels));
    graph.setRoot(graph.addClass(playerData, {Null{}, std::int32_t{2}, false, true, levelsArray, std::int32_t{0},
                                                 std::int32_t{1}, false}));
    return graph;
}

}
