// Plays the real game headless through taps, as a player does, and checks
// after every level that the save file holds what was played:
//
//   guichet-autoplay --policy right|wrong|random [--seed S] --levels N
//                    [--level L] [--size W H]
//
// Each level starts from the world map (the next open level after the last
// one played, level 1 again after level 7; level L each time with --level):
// the folder is opened, each
// document opened and closed, the decision taken by the policy, the
// report's pages turned, then the next folder, and the recap is left for
// the map. One JSON line per level on stdout: level, folders, right
// answers, stars and the peak memory so far (KiB). With --size every frame
// is drawn by the real renderer offscreen into W x H pixels, and each line
// also gives the bytes the textures hold at the level's end and at most
// during it (KiB); without it nothing is drawn. Exits 0 when every
// check held, 1 on the first that did not (one line on stderr, after the
// game's last log lines), 2 on a usage error. The data directory is the
// game's, GUICHET_DATA_DIR included.

#include "app/desktop_game.hpp"
#include "engine/backend/null/null_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/tree.hpp"
#include "engine/core/view.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/play/folder.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/player.hpp"
#include "game/progress/save_system.hpp"
#include "game/scenes/scenes.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = game::PlayerData::kLevelCount;
constexpr const char* kMapButtons = "MapScreen/WorldMap/Town/LevelButton";
// What a player taps to clear the map of what a finished level brings up.
constexpr const char* kMapClosers[] = {"CloseNotificationButton", "PerfectFinish", "CloseBadgesMenuButton"};
constexpr const char* kUsage
    = "usage: guichet-autoplay --policy right|wrong|random [--seed S] --levels N [--level L] [--size W H]\n";

enum class Policy { Right, Wrong, Random };

struct Options {
    Policy policy = Policy::Right;
    int seed = 1;
    int levels = 0;
    // 0: the next open level each time.
    int level = 0;
    // 0 x 0: nothing drawn.
    int width = 0;
    int height = 0;
};

// The first check that did not hold ends the run.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<Options> parse(const std::vector<std::string>& args)
{
    Options options;
    bool policy = false;
    std::size_t i = 0;
    for (; i + 1 < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        if (args[i] == "--size" && i + 2 < args.size()) {
            options.width = std::atoi(value.c_str());
            options.height = std::atoi(args[++i + 1].c_str());
            if (options.width <= 0 || options.height <= 0)
                return std::nullopt;
        } else if (args[i] == "--level") {
            options.level = std::atoi(value.c_str());
            if (options.level < 1 || options.level > kLevels)
                return std::nullopt;
        } else if (args[i] == "--policy" && (value == "right" || value == "wrong" || value == "random")) {
            options.policy = value == "right" ? Policy::Right : value == "wrong" ? Policy::Wrong : Policy::Random;
            policy = true;
        } else if (args[i] == "--seed") {
            options.seed = std::atoi(value.c_str());
        } else if (args[i] == "--levels") {
            options.levels = std::atoi(value.c_str());
        } else {
            return std::nullopt;
        }
    }
    if (!policy || options.levels <= 0 || i != args.size())
        return std::nullopt;
    return options;
}

// The process's peak resident memory in KiB, from /proc; 0 where there is none.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// The null backend, or with a size the real renderer drawing offscreen, silent.
std::unique_ptr<engine::Backend> openBackend(const Options& options)
{
    if (options.width == 0)
        return std::make_unique<engine::NullBackend>();
    auto backend = engine::SdlBackend::open(desktop::Game::offscreen(options.width, options.height));
    if (!backend)
        throw PlayFailure("the renderer cannot be set up");
    return backend;
}

void check(bool condition, const std::string& what)
{
    if (!condition)
        throw PlayFailure(what);
}

// Keeps the game's last log lines, to show with a failure instead of them all.
class RecentLog {
public:
    static constexpr std::size_t kKept = 30;

    RecentLog()
    {
        engine::Log::setSink([this](std::string_view line) {
            m_lines.emplace_back(line);
            if (m_lines.size() > kKept)
                m_lines.pop_front();
        });
    }
    ~RecentLog() { engine::Log::setSink({}); }
    RecentLog(const RecentLog&) = delete;
    RecentLog& operator=(const RecentLog&) = delete;

    void print() const
    {
        for (const std::string& line : m_lines)
            std::cerr << line << '\n';
    }

private:
    std::deque<std::string> m_lines;
};

class Player {
public:
    explicit Player(const Options& options)
        : m_options(options)
        , m_random(options.seed)
        , m_backend(openBackend(options))
        , m_renderer(dynamic_cast<engine::SdlBackend*>(m_backend.get()))
    {
        auto content = game::loadGameContent();
        if (!content)
            throw PlayFailure(content.error().message());
        m_content = std::move(content).value();
        if (m_renderer)
            m_driver.afterEachFrame([this] { m_texturePeak = std::max(m_texturePeak, m_renderer->textureBytes()); });
        game::startGame(m_app, m_content);
        m_driver.step();
    }

    void playLevels()
    {
        int level = 0;
        for (int played = 0; played < m_options.levels; ++played) {
            level = m_options.level > 0 ? m_options.level : nextOpenLevel(level);
            playLevel(level);
        }
    }

private:
    // A tap at the view's centre, which must reach the view, then one frame.
    void tap(engine::View* view, const std::string& what)
    {
        check(view && view->activeInHierarchy(), "no active " + what + " to tap");
        check(m_driver.tapTarget(*view) == view, "a tap on " + what + " would not reach it");
        m_driver.tap(*view);
    }

    bool reachable(engine::View* view) const
    {
        return view && view->activeInHierarchy() && m_driver.tapTarget(*view) == view;
    }

    const game::PlayerData& held() const
    {
        check(game::Player::instance && game::Player::instance->playerData, "no Player holds the progress");
        return *game::Player::instance->playerData;
    }

    // After `level`, the first open level, cycling from 7 back to 1.
    int nextOpenLevel(int level) const
    {
        for (int step = 1; step <= kLevels; ++step) {
            const int candidate = (level + step - 1) % kLevels + 1;
            if (!held().GetLevelByIndex(candidate).levelLocked)
                return candidate;
        }
        throw PlayFailure("no level is open");
    }

    void toMap()
    {
        if (m_app.activeSceneIndex() == game::kFirstScene) {
            tap(m_driver.find("Canvas/StartButton"), "the start button");
            m_driver.advance(1.0);
        }
        check(m_app.activeSceneIndex() == game::kDeskScene && m_driver.find("MapScreen/WorldMap"),
            "not on the world map");
    }

    // Closes what covers the map, scrolls it as a drag would and taps the level.
    void startFromMap(int level)
    {
        toMap();
        engine::View* button = m_driver.find(std::string(kMapButtons) + std::to_string(level));
        check(button != nullptr, "no button for level " + std::to_string(level));
        if (auto* scroll = m_driver.find("MapScreen/WorldMap")->get<engine::ScrollView>())
            scroll->scrollBy({0, -button->worldCentre().y});
        for (int tries = 0; !reachable(button) && tries < 10; ++tries)
            closeWhatCoversTheMap();
        tap(button, "the button of level " + std::to_string(level));
        m_driver.advance(1.0);
        check(game::GameManager::instance && !game::GameManager::instance->_allFolders.empty(),
            "level " + std::to_string(level) + " started no folders");
    }

    void closeWhatCoversTheMap()
    {
        for (const char* name : kMapClosers) {
            engine::View* closer = engine::findView(name);
            if (reachable(closer)) {
                tap(closer, name);
                m_driver.advance(0.5);
                return;
            }
        }
        throw PlayFailure("something covers the map that no button closes");
    }

    bool decideRight()
    {
        switch (m_options.policy) {
        case Policy::Right: return true;
        case Policy::Wrong: return false;
        case Policy::Random: return m_random.next(2) == 0;
        }
        return true;
    }

    // Opens every document that lies on top of the desk and closes it again.
    void readDocuments(engine::View* folder)
    {
        engine::View* closed = folder->find("Documents/Closed");
        engine::View* opened = folder->find("Documents/Opened");
        if (!closed || !opened)
            return;
        for (std::size_t k = 0; k < closed->childCount() && k < opened->childCount(); ++k) {
            if (!reachable(closed->child(k)))
                continue;
            tap(closed->child(k), "a closed document");
            if (reachable(opened->child(k)))
                tap(opened->child(k), "an opened document");
        }
    }

    void turnReportPages(engine::View* folder)
    {
        engine::View* report = folder->find("Popups/Report");
        if (!report || !report->activeInHierarchy())
            return;
        for (int page = 0; page < 100 && reachable(report->find("NextPage")); ++page)
            tap(report->find("NextPage"), "the report's next page");
        tap(report->find("Close"), "the report's close button");
    }

    std::vector<bool> playFolders()
    {
        const auto& folders = game::GameManager::instance->_allFolders;
        if (engine::View* instructions = folders.front()->find("Popups/Instructions/Close"); reachable(instructions))
            tap(instructions, "the instructions' close button");
        std::vector<bool> answers;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            engine::View* folder = folders[i].get();
            check(folder->activeInHierarchy(), "folder " + std::to_string(i) + " is not shown in turn");
            tap(folder->find("Buttons/ClosedFolder"), "the closed folder");
            readDocuments(folder);
            const bool right = decideRight();
            const bool accept = folder->get<game::Folder>()->_documents->DocsAreValid() == right;
            tap(folder->find(accept ? "Buttons/DecisionButtons/Accept" : "Buttons/DecisionButtons/Reject"),
                accept ? "accept" : "reject");
            answers.push_back(right);
            turnReportPages(folder);
            tap(folder->find("Buttons/Next"), "the next button");
        }
        m_driver.advance(1.0);
        return answers;
    }

    int starsFor(std::size_t right, std::size_t folders) const
    {
        const game::StarThresholds& stars = m_content->levels.stars;
        const float share = static_cast<float>(right) / static_cast<float>(folders);
        if (share < stars.OneStarPourcentage)
            return 0;
        return share < stars.TwoStarPourcentage ? 1 : share < stars.ThreeStarPourcentage ? 2 : 3;
    }

    // The save file against what was played, on the recap and back on the map.
    void checkRecord(int level, const std::vector<bool>& answers, int stars, const game::PlayerData& before) const
    {
        const std::string at = "level " + std::to_string(level) + ": ";
        const auto saved = game::SaveSystem::LoadPlayer();
        check(saved.has_value(), at + "no save file");
        const game::LevelData& played = saved->GetLevelByIndex(level);
        check(played.caseAnswers == answers, at + "the saved answers are not the decisions taken");
        const int best = std::max(before.GetLevelByIndex(level).StarsCollected, stars);
        check(played.StarsCollected == best, at + "saved " + std::to_string(played.StarsCollected)
                + " stars, expected " + std::to_string(best));
        for (int other = 1; other <= kLevels; ++other) {
            const bool unlocked = !before.GetLevelByIndex(other).levelLocked || (other == level + 1 && stars >= 1);
            check(saved->GetLevelByIndex(other).levelLocked == !unlocked,
                at + "level " + std::to_string(other) + (unlocked ? " is locked" : " is open"));
            if (other != level)
                check(saved->GetLevelByIndex(other).StarsCollected == before.GetLevelByIndex(other).StarsCollected,
                    at + "the stars of level " + std::to_string(other) + " changed");
        }
        check(*saved == held(), at + "the holder's record is not the save file's");
    }

    void playLevel(int level)
    {
        const game::PlayerData before = held();
        startFromMap(level);
        const std::vector<bool> answers = playFolders();
        check(m_app.activeSceneIndex() == game::kRecapScene, "level " + std::to_string(level) + " did not end on the recap");
        tap(engine::findView("RecapMapButton"), "the recap's map button");
        m_driver.advance(1.0);
        const auto right = static_cast<std::size_t>(std::count(answers.begin(), answers.end(), true));
        const int stars = starsFor(right, answers.size());
        checkRecord(level, answers, stars, before);
        // The null audio device records every sound for tests; a long run must not keep them all.
        if (auto* null = dynamic_cast<engine::NullBackend*>(m_backend.get()))
            null->nullAudio().clearPlays();
        std::cout << "{\"level\": " << level << ", \"folders\": " << answers.size() << ", \"right\": " << right
                  << ", \"stars\": " << stars << ", \"peakKiB\": " << peakKiB() << textures() << "}" << std::endl;
    }

    // The textures' bytes at the level's end and at most during it, as JSON members; none when nothing is drawn.
    std::string textures()
    {
        if (!m_renderer)
            return {};
        const std::string now = std::to_string(m_renderer->textureBytes() / 1024);
        const std::string peak = std::to_string(m_texturePeak / 1024);
        m_texturePeak = 0;
        return ", \"textureKiB\": " + now + ", \"texturePeakKiB\": " + peak;
    }

    Options m_options;
    engine::Random m_random;
    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    std::unique_ptr<engine::Backend> m_backend;
    engine::SdlBackend* m_renderer;
    std::size_t m_texturePeak = 0;
    engine::App m_app {*m_backend};
    engine::FrameDriver m_driver {m_app, m_clock};
    std::shared_ptr<const game::GameContent> m_content;
};

}

int main(int argc, char** argv)
{
    const auto options = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    RecentLog log;
    try {
        Player player(*options);
        player.playLevels();
    } catch (const std::exception& error) {
        log.print();
        std::cerr << "guichet-autoplay: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
