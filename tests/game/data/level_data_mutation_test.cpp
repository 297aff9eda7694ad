// The shipped level data and art manifest, spoilt one way at a time: every
// kind of fault stops the start with the file, the place and what was
// expected, and the game exits 1 with that message.
#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/scenes/game_content.hpp"
#include "tests/support/harness.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using engine::testing::fileContents;
using engine::testing::writeFile;

// One way to spoil one file of the assets: an edit of its JSON, or a change
// of the file itself.
struct Mutation {
    // Shown in the trace of a failure, and also the key by which the exit code test picks its
    // cases, so a renamed case must be renamed there too.
    const char* name;
    // Relative to the root of the assets, with its folder, as in "data/levels.json".
    const char* file;
    // Each mutation fills either this or `replace`. spoilt() looks at this one first and calls
    // `replace` when it is empty, so a case with neither would throw std::bad_function_call.
    std::function<void(Json&)> edit;
    // Called with a path at which nothing exists any more, so it can create a folder, a link or a
    // FIFO there as well as a file.
    std::function<void(const fs::path&)> replace;
    // The start of the loader's message.
    std::string message;
};

// Assigning through a JSON pointer creates a key that is missing, so the same helper can change
// "/visa/size/0" and add the unknown "/visa/colour". The lambda copies the value, because it runs
// long after this call has returned.
Mutation setting(const char* name, const char* file, const char* pointer, Json value, std::string message)
{
    return {name, file, [pointer, value](Json& json) { json[Json::json_pointer(pointer)] = value; }, {},
        std::move(message)};
}

Mutation removing(const char* name, const char* file, const char* pointer, std::string message)
{
    // The last token is erased from its parent by key, so the parent must be an object. For
    // "/passport.opened" the parent is the root: the dot belongs to the key and opens no level.
    return {name, file,
        [pointer](Json& json) {
            const Json::json_pointer place(pointer);
            json[place.parent_pointer()].erase(place.back());
        },
        {}, std::move(message)};
}

// For faults that an edit of parsed JSON cannot express, such as text that does not parse, a link,
// a folder or an oversized file.
Mutation replacing(const char* name, const char* file, std::function<void(const fs::path&)> replace, std::string message)
{
    return {name, file, {}, std::move(replace), std::move(message)};
}

// Built on the first call and then the same vector each time, so iterators from separate calls can
// be compared with each other.
const std::vector<Mutation>& mutations()
{
    // Each message is only the beginning of what the loader says, which leaves out endings that
    // depend on the machine. It still fixes the exact place: for the label {790, 92, 330, 24} the
    // fault is at index 2, the 330, and not at the rectangle as a whole. The number 1e400 is
    // written as raw text because it overflows a double, so no Json value could carry it into the
    // file.
    static const std::vector<Mutation> kMutations = {
        // Missing sprites and fields of the art manifest.
        removing("entry", "sprites/layout.json", "/passport.opened",
            "layout.json: expected the entry passport.opened, which the scenes draw"),
        removing("field", "sprites/layout.json", "/ui.date_plate/fields/date",
            "layout.json: /ui.date_plate: expected the field date among the fields"),
        removing("field in the fill order", "sprites/layout.json", "/visa/fields/to",
            "layout.json: /visa/children/2: expected the name of one of the entry's fields, got \"to\""),
        removing("folder label", "sprites/layout.json", "/folder.closed/fields/label",
            "layout.json: /folder.closed: expected the field label"),
        setting("unknown key", "sprites/layout.json", "/visa/colour", "#26324a",
            "layout.json: /visa/colour: unexpected field"),
        setting("child that is no field", "sprites/layout.json", "/visa/children/0", "portrait",
            "layout.json: /visa/children/0: expected the name of one of the entry's fields"),
        // Empty lists that the game indexes.
        setting("no backgrounds", "sprites/layout.json", "/backgrounds", Json::array(),
            "layout.json: /backgrounds: expected at least 5 sprites"),
        setting("no desks", "sprites/layout.json", "/desks", Json::array(), "layout.json: /desks: expected at least 5"),
        setting("a level without folders", "data/levels.json", "/folders/3", Json::array(),
            "levels.json: /folders/3: expected at least one folder"),
        // Numbers out of their sensible range.
        setting(
            "size 0", "sprites/layout.json", "/visa/size/0", 0, "layout.json: /visa/size/0: expected a number above 0"),
        setting("negative size", "sprites/layout.json", "/visa/size/1", -520,
            "layout.json: /visa/size/1: expected a number above 0"),
        setting("size 1e30", "sprites/layout.json", "/passport.opened/size/0", 1e30,
            "layout.json: /passport.opened/size/0: expected a number above 0 and at most 1920"),
        setting("label off the sheet", "sprites/layout.json", "/visa/labels/type", Json {790, 92, 330, 24},
            "layout.json: /visa/labels/type/2: expected a number above 0 and at most 10"),
        setting("field left of the sheet", "sprites/layout.json", "/entryStamp/fields/date/0", -1,
            "layout.json: /entryStamp/fields/date/0: expected a number from 0 to 300"),
        setting("colour", "sprites/layout.json", "/visa/textColor", "#zzzzzz",
            "layout.json: /visa/textColor: expected a colour \"#rrggbb\""),
        setting("volume", "data/sounds.json", "/sounds/0/volume", 2,
            "sounds.json: /sounds/0/volume: expected a number from 0 to 1"),
        setting("share", "data/recap.json", "/TwoStarPourcentage", 1.5,
            "recap.json: /TwoStarPourcentage: expected a share"),
        replacing(
            "a number no double holds", "data/recap.json",
            [](const fs::path& file) { writeFile(file, R"({"OneStarPourcentage": 1e400})"); },
            "recap.json: expected JSON: "),
        // Sprite and sound paths confined to their folder.
        setting("sprite up and out", "data/persons.json", "/persons/0/_personSprites/0",
            "../sprites/people/p01/neutral",
            "persons.json: /persons/0/_personSprites/0: expected the name of a file inside sprites/"),
        setting("absolute sprite", "data/persons.json", "/persons/0/_personSprites/3", "/etc/hostname.png",
            "persons.json: /persons/0/_personSprites/3: expected the name of a file inside sprites/"),
        setting("manifest sprite out", "sprites/layout.json", "/visa/sprite", "../../sprites/documents/visa",
            "layout.json: /visa/sprite: expected the name of a file inside sprites/"),
        setting("background out", "sprites/layout.json", "/backgrounds/0", "/tmp/background",
            "layout.json: /backgrounds/0: expected the name of a file inside sprites/"),
        setting("clip out", "data/sounds.json", "/music/clip", "../sounds/music_loop",
            "sounds.json: /music/clip: expected the name of a file inside sounds/"),
        replacing(
            "sprite linked out", "sprites/ui/date_plate.svg",
            [](const fs::path& file) { fs::create_symlink("/etc/hostname", file); },
            "layout.json: /ui.date_plate/sprite: expected the name of a file inside sprites/"),
        replacing(
            "sprite that is a folder", "sprites/documents/visa.svg",
            [](const fs::path& file) { fs::create_directory(file); },
            "layout.json: /visa/sprite: expected the name of a file inside sprites/"),
        // Data files that are no regular file, or no small one.
        replacing(
            "data file that is a folder", "data/levels.json", [](const fs::path& file) { fs::create_directory(file); },
            "levels.json: cannot be read from "),
        replacing(
            "manifest that is a FIFO", "sprites/layout.json",
            [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
            "layout.json: cannot be read from "),
        replacing(
            "data file of 9 MiB", "data/persons.json",
            [](const fs::path& file) { writeFile(file, std::string(9 * 1024 * 1024, ' ')); },
            "persons.json: cannot be read from "),
        replacing(
            "nested 10,000 deep", "data/instructions.json",
            [](const fs::path& file) { writeFile(file, std::string(10000, '[') + std::string(10000, ']')); },
            "instructions.json: expected JSON nested at most 64 deep"),
    };
    return kMutations;
}

// A private copy of the built assets that one case at a time spoils and restores.
class LevelDataMutation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's copy.
        // A folder left under the same name is removed first, since fs::copy without an overwrite
        // option fails on files that exist.
        s_assets = new fs::path(fs::temp_directory_path() / ("guichet-mutations-" + std::to_string(::getpid())));
        fs::remove_all(*s_assets);
        fs::copy(engine::assetDir(game::kAppNames), *s_assets, fs::copy_options::recursive);
    }

    static void TearDownTestSuite()
    {
        // The folder has to go before the path, which is read here for the last time.
        fs::remove_all(*s_assets);
        delete s_assets;
    }

    // Runs `check` with the one file spoilt, then puts it back.
    void spoilt(const Mutation& mutation, const std::function<void()>& check) const
    {
        const fs::path file = *s_assets / mutation.file;
        // Read before anything changes: this text is what goes back at the end, so the new
        // indentation from dump() never reaches the next case.
        const std::string original = fileContents(file);
        if (mutation.edit) {
            Json json = Json::parse(original);
            mutation.edit(json);
            writeFile(file, json.dump(1));
        } else {
            // mkfifo and create_symlink fail when the name is taken, so the original goes first.
            fs::remove(file);
            mutation.replace(file);
        }
        // An ASSERT that fails inside `check` returns from that lambda only, so the file is still
        // restored and the next case starts from whole assets.
        check();
        // The replacement may be a folder, a link or a FIFO. Writing straight over it would fail
        // on the folder, follow the link to its target or wait for a reader of the FIFO.
        // remove_all takes away a link itself and not what it points to.
        fs::remove_all(file);
        writeFile(file, original);
    }

    static fs::path assets() { return *s_assets; }

private:
    static inline fs::path* s_assets = nullptr;
};

// The built game, which lands next to this test binary.
struct GameRun {
    // Stays apart from any real exit code, which lies between 0 and 255.
    int status = -1;
    std::string err;
};

// Runs the game through the shell and waits for it to end, which it is expected to do at once
// because its assets are spoilt. `scratch` must exist, as the shell creates the stderr file in it.
GameRun runGame(const fs::path& assets, const fs::path& scratch)
{
    // The link leads to the running test binary, so the game is found whatever the working
    // directory is. It exists on Linux.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "guichet";
    const fs::path err = scratch / "stderr";
    // The assignment in front of the command sets the variable for this one run and leaves the
    // test's own environment alone. The quotes keep paths with spaces in one piece.
    const std::string command = "GUICHET_ASSETS_DIR='" + assets.string() + "' '" + game.string() + "' 2> '"
        + err.string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code: on Linux an exit with 1 arrives as
    // 256, from which WEXITSTATUS takes the 1. An end by signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileContents(err)};
}

}

TEST_F(LevelDataMutation, TheShippedAssetsLoad)
{
    // The baseline for the cases below: a load that fails on the untouched copy would make their
    // failures say nothing about the fault put in.
    auto content = game::loadGameContent(assets());
    EXPECT_TRUE(content.ok()) << content.error().message();
}

TEST_F(LevelDataMutation, EveryFaultStopsTheLoadWithTheFileThePlaceAndWhatWasExpected)
{
    for (const Mutation& mutation : mutations()) {
        SCOPED_TRACE(mutation.name);
        spoilt(mutation, [&] {
            auto content = game::loadGameContent(assets());
            // Returns from the lambda when the load succeeded, before error() is asked of a result
            // that has none.
            ASSERT_FALSE(content.ok());
            // rfind from position 0 can match only at the start, so 0 means that the message
            // begins with the expected text.
            EXPECT_EQ(content.error().message().rfind(mutation.message, 0), 0u) << content.error().message();
        });
    }
}

TEST_F(LevelDataMutation, TheGameStopsAtStartWithTheLoadersMessageAndExitCodeOne)
{
    engine::testing::TempDataDir scratch;
    // Two cases edit the JSON and two replace the file. Each one starts a whole process, unlike
    // the test above, which loads in its own.
    for (const char* name : {"field", "label off the sheet", "sprite linked out", "manifest that is a FIFO"}) {
        SCOPED_TRACE(name);
        // The names are compared as std::string; two const char pointers would compare their
        // addresses.
        const auto mutation = std::find_if(mutations().begin(), mutations().end(),
            [name](const Mutation& m) { return std::string(m.name) == name; });
        // A name that no longer stands in the list fails here instead of dereferencing end().
        ASSERT_NE(mutation, mutations().end());
        spoilt(*mutation, [&] {
            const GameRun run = runGame(assets(), scratch.path());
            EXPECT_EQ(run.status, 1);
            // The message may stand anywhere in stderr, so other output around it does no harm.
            EXPECT_NE(run.err.find("guichet: " + mutation->message), std::string::npos) << run.err;
        });
    }
}
