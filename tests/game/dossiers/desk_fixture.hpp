#pragma once

#include "tests/support/harness.hpp"

#include "engine/services/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/bare_desk.hpp"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {

// A live desk root to lay folders out on, with the plain templates and a test applicant.
struct DeskFixture {
    engine::testing::Harness harness;
    BareDesk desk;
    engine::View* root = nullptr;
    std::shared_ptr<PersonAsset> person = desk.testPerson();

    DeskFixture()
    {
        harness.app().registerScene(0, [](engine::Scene& scene) { scene.addRoot("Desk"); });
        harness.app().start(0);
        root = harness.view("Desk");
    }

    template<typename Kind>
    Kind* folder(int level)
    {
        engine::View* view = root->addChild("Folder");
        return static_cast<Kind*>(desk.addDocuments(*view, level));
    }

    std::shared_ptr<FolderAsset> asset(int level) const { return BareDesk::folderAsset(level, person); }
};

// The first seed from 0 up whose generator satisfies `wanted`: forces the draws of a set.
inline int seedWhere(const std::function<bool(engine::Random&)>& wanted)
{
    for (int seed = 0;; ++seed) {
        engine::Random probe(seed);
        if (wanted(probe))
            return seed;
    }
}

// A generator whose next draws from 0 to 99 are the given ones, each up to a bound:
// draws[i] = {low, high} asks for a value in [low, high].
inline engine::Random drawing(const std::vector<std::pair<int, int>>& draws)
{
    return engine::Random(seedWhere([&](engine::Random& r) {
        for (auto [low, high] : draws) {
            int value = r.next(0, 100);
            if (value < low || value > high)
                return false;
        }
        return true;
    }));
}

inline std::string textAt(const engine::View* view, std::size_t child)
{
    const engine::View* target = view && child < view->childCount() ? view->child(child) : nullptr;
    const auto* text = target ? target->get<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

inline std::string spriteAt(const engine::View* view, std::size_t child)
{
    const engine::View* target = view && child < view->childCount() ? view->child(child) : nullptr;
    const auto* image = target ? target->get<engine::Image>() : nullptr;
    return image ? image->sprite : "<none>";
}

inline std::vector<Document::EXISTANCE> existences(const LevelDocuments& docs)
{
    std::vector<Document::EXISTANCE> out;
    for (const auto& record : docs._documentsMicroInfoDict)
        out.push_back(record->documentMainInfo.value);
    return out;
}

inline constexpr Document::EXISTANCE kIn = Document::EXISTANCE::EXISTS;
inline constexpr Document::EXISTANCE kOut = Document::EXISTANCE::DOES_NOT_EXIST;
inline constexpr Document::EXISTANCE kNA = Document::EXISTANCE::NOT_APPLICABLE;

// Draw ranges for forcing outcomes.
inline constexpr std::pair<int, int> kComplete {0, 30};
inline constexpr std::pair<int, int> kDrawn {31, 99};
inline constexpr std::pair<int, int> kMissing {0, 50};
inline constexpr std::pair<int, int> kPresent {51, 99};

}
