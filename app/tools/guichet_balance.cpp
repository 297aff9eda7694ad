// A designer's view of a level's balance: builds K folders of level N through
// the real dossier rules, headless, and prints the shares of folders to
// accept, of document existences and of detail validities as one JSON object.
//
//   guichet-balance --level N --folders K [--seed S] [--desk-date dd.MM.yyyy]
//
// With --seed every generator is seeded from S, so two runs print the same;
// without it the clock seeds them as in the game.

#include "engine/backend/null/null_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/tree.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/ui/text.hpp"
#include "game/data/level_data.hpp"
#include "game/dossiers/bare_desk.hpp"
#include "game/dossiers/record_seed.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;
using FolderAssets = std::vector<std::shared_ptr<const game::FolderAsset>>;

// The zeros are out of range on purpose of parseOptions' final test, so leaving out --level or
// --folders is a usage error.
struct Options {
    int level = 0;
    long folders = 0;
    std::optional<int> seed;
    std::string deskDate;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    // Set before the flags are read, so that --desk-date can replace it.
    options.deskDate = engine::Date::today().format("dd.MM.yyyy");
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        // std::stoi and std::stol throw on text that is no number or does not fit, and this turns
        // the exception into a usage error.
        try {
            if (flag == "--level")
                options.level = std::stoi(value);
            else if (flag == "--folders")
                options.folders = std::stol(value);
            else if (flag == "--seed")
                options.seed = std::stoi(value);
            else if (flag == "--desk-date")
                options.deskDate = engine::Date::parse(value, "dd.MM.yyyy").format("dd.MM.yyyy");
            else
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // argc counts the program's name, so complete pairs make it odd: two flags with values give 5.
    // An even count means a flag without a value, which the loop above stops short of.
    if (argc % 2 == 0 || options.level < 1 || options.level > static_cast<int>(game::kLevelCount) || options.folders < 1)
        return std::nullopt;
    return options;
}

// The level's folders from the level data; empty when there is none.
FolderAssets levelDataFolders(int level)
{
    auto loaded = game::loadLevelData();
    if (!loaded) {
        std::cerr << "No level data (" << loaded.error().message() << "): using a built-in test person.\n";
        return {};
    }
    FolderAssets folders;
    // The procedure names its list through a pointer to member, which .* applies to the loaded
    // data. The copied shared pointers keep the assets alive after the loaded data is destroyed on
    // return.
    game::withProcedure(level, [&](const auto& procedure) {
        const auto& list = loaded.value().*procedure.folders;
        folders.assign(list.begin(), list.end());
    });
    return folders;
}

// Counts per key of each value's name, in the order keys were first seen.
class Tally {
public:
    void add(const std::string& key, const char* value)
    {
        // A linear search over a vector, since a map would sort the keys and lose the order in
        // which they were first seen.
        auto it = std::find_if(m_keys.begin(), m_keys.end(), [&](const auto& entry) { return entry.first == key; });
        if (it == m_keys.end()) {
            m_keys.push_back({key, {}});
            // Taken anew because push_back may have moved the entries and left the old iterator
            // invalid.
            it = m_keys.end() - 1;
        }
        // A name not seen before starts at 0. The names are stored as std::string, so they match
        // by content and not by pointer.
        ++it->second[value];
    }

    // A folder without the key counts as NOT_APPLICABLE, as a look-up of it would read.
    Json shares(const std::vector<const char*>& counted, long folders) const
    {
        Json out = Json::object();
        for (const auto& [key, counts] : m_keys) {
            Json entry = Json::object();
            long seen = 0;
            for (const char* value : counted) {
                auto found = counts.find(value);
                // A value that never came up is still written, with a share of 0.
                long count = found == counts.end() ? 0 : found->second;
                seen += count;
                entry[value] = share(count, folders);
            }
            // What is left after the counted values covers both folders without the key and those
            // tallied as not applicable: of 10 folders with 6 VALID and 1 INVALID, 0.3 remain.
            // This needs a key to be added at most once per folder.
            entry["NOT_APPLICABLE"] = share(folders - seen, folders);
            out[key] = entry;
        }
        return out;
    }

private:
    // The division relies on parseOptions having refused a folder count below 1.
    static double share(long count, long folders) { return static_cast<double>(count) / static_cast<double>(folders); }

    std::vector<std::pair<std::string, std::map<std::string, long>>> m_keys;
};

// The returned names must match those run passes to Tally::shares, or their counts would end up
// under NOT_APPLICABLE.
const char* existenceName(game::Document::EXISTANCE value)
{
    switch (value) {
    case game::Document::EXISTANCE::EXISTS: return "EXISTS";
    case game::Document::EXISTANCE::DOES_NOT_EXIST: return "DOES_NOT_EXIST";
    default: return "NOT_APPLICABLE";
    }
}

const char* validityName(game::Document::VALIDITY value)
{
    switch (value) {
    case game::Document::VALIDITY::VALID: return "VALID";
    case game::Document::VALIDITY::INVALID: return "INVALID";
    default: return "NOT_APPLICABLE";
    }
}

Json run(const Options& options)
{
    // Declared before the app, which works on it, so that it is destroyed after it.
    engine::NullBackend backend;
    engine::App app(backend);
    app.registerScene(0, [](engine::Scene& scene) { scene.addRoot("Desk"); });
    app.start(0);
    engine::View* desk = app.findView("Desk");

    game::BareDesk bare(false);
    bare.deskDate().get<engine::Text>()->text = options.deskDate;
    FolderAssets folders = levelDataFolders(options.level);
    // Without level data a single folder for the built-in test person is used every time, which
    // also keeps the modulo below from dividing by zero.
    if (folders.empty())
        folders.push_back(game::BareDesk::folderAsset(options.level, bare.testPerson()));

    long accepted = 0;
    Tally documents;
    Tally details;
    for (long i = 0; i < options.folders; ++i) {
        // Goes round the level's folders as often as needed: with 3 assets, the fourth folder uses
        // the first asset again.
        const game::FolderAsset& asset = *folders[static_cast<std::size_t>(i) % folders.size()];
        engine::View* folder = desk->addChild("Folder");
        game::LevelDocuments* docs = bare.addDocuments(*folder, options.level);
        docs->setValidities(asset);
        docs->setSituation(asset);
        accepted += docs->DocsAreValid() ? 1 : 0;
        for (const auto& record : docs->_documentsMicroInfoDict) {
            documents.add(record->documentMainInfo.key, existenceName(record->documentMainInfo.value));
            for (const auto& detail : *record)
                details.add(detail.key, validityName(detail.value));
        }
        // Destroyed only after its records have been counted; the tallies hold their own copies of
        // the keys and names.
        engine::destroy(folder);
        // No main loop runs here, so the app gets one frame after each 256 folders, first at i =
        // 255 and then at 511.
        if (i % 256 == 255)
            app.runFrame();
    }
    Json out = Json::object();
    out["level"] = options.level;
    out["folders"] = options.folders;
    out["mustAccept"] = static_cast<double>(accepted) / static_cast<double>(options.folders);
    out["documents"] = documents.shares({"EXISTS", "DOES_NOT_EXIST"}, options.folders);
    out["details"] = details.shares({"VALID", "INVALID"}, options.folders);
    return out;
}

}

int main(int argc, char** argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: guichet-balance --level N(1-7) --folders K [--seed S] [--desk-date dd.MM.yyyy]\n");
        return 2;
    }
    // Drops the engine's log lines, so that they do not mix with the JSON.
    engine::Log::setSink([](std::string_view) { });
    // Declared before the scoped clock that refers to it, so that it is destroyed last. Without
    // --seed the optional stays empty and the clock in place is left alone.
    engine::ManualClock seeded;
    std::optional<engine::ScopedClock> clock;
    if (options->seed) {
        seeded.freezeTicks(*options->seed);
        clock.emplace(seeded);
        engine::Random::seedShared(*options->seed);
        // The mask clears the sign bit, so a negative seed becomes a non-negative one: -1 gives
        // 2147483647, while seeds from 0 up stay as they are.
        game::restartRecordSeeds(*options->seed & 0x7fffffff);
    }
    try {
        // The whole report is built before the first character is written, so a failure in run
        // leaves stdout empty.
        std::cout << run(*options).dump(2) << "\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "guichet-balance: %s\n", error.what());
        return 1;
    }
    return 0;
}
