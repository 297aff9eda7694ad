#pragma once

#include "engine/backend/null/null_backend.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/player.hpp"

#include "bench/game_run.hpp"

#include <optional>

// The desk of level 1, its folders cleared, with a list of `count` folders
// made of level 1's own in turn.
struct EmptyDesk {
    engine::NullBackend backend;
    GameRun run {backend, game::kDeskScene};
    game::GameManager& manager;

    explicit EmptyDesk(int count)
        : manager(*game::GameManager::instance)
    {
        run.frame();
        const auto real = GameRun::content()->levels.foldersCountryEntry;
        manager.foldersCountryEntry.clear();
        for (int i = 0; i < count; ++i)
            manager.foldersCountryEntry.push_back(real[static_cast<std::size_t>(i) % real.size()]);
        tearDown();
    }

    // Destroys every folder, as the world map does, and runs the frame that frees them.
    void tearDown() { manager.clearDesk(run.driver()); }
};

// Sets the holder's record aside while it lives, so a level start saves nothing.
class RecordSetAside {
public:
    RecordSetAside()
        : m_record(std::move(game::Player::instance->playerData))
    {
        game::Player::instance->playerData.reset();
    }
    ~RecordSetAside() { game::Player::instance->playerData = std::move(m_record); }

private:
    std::optional<game::PlayerData> m_record;
};
