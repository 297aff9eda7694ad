/*
 * Runs loadSoundTable on assets folders and checks what comes back: a filled SoundTable, or an
 * error that gives the file, a pointer into the JSON and the expectation that failed. The JSON is
 * glued together from text around the full list of game names, so a case can differ from a good
 * table in one place. The last test loads the program's own table.
 */
#include "game/data/sound_table.hpp"

#include "engine/services/asset_dir.hpp"
#include "game/sound/sound_names.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace game;

namespace {

// An assets folder of its own: data/sounds.json and two clip files.
class SoundAssets {
public:
    // The seed and the test's name make up the folder name, so tests of this suite do not share
    // one. Two live objects inside one test would, and the first destroyed would delete the
    // other's files.
    SoundAssets()
        : m_dir(std::filesystem::temp_directory_path() / ("guichet-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::create_directories(m_dir / "data");
        std::filesystem::create_directories(m_dir / "sounds");
        // The temporary stream closes at the end of the statement, so the clip is on disk before a
        // load looks for it.
        std::ofstream(m_dir / "sounds" / "a.wav") << "RIFF";
        std::ofstream(m_dir / "sounds" / "loop.wav") << "RIFF";
    }
    ~SoundAssets() { std::filesystem::remove_all(m_dir); }

    void write(const std::string& json) const { std::ofstream(m_dir / "data" / "sounds.json") << json; }
    const std::filesystem::path& dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

std::string entry(const std::string& name, const std::string& rest = R"("clip": "a", "volume": 0.5, "Pitch": 1.0)")
{
    return R"({"AudioName": ")" + name + R"(", )" + rest + "}";
}

// A table with every game name; `extra` goes first in the list, `music` replaces the music object.
std::string table(const std::string& extra = "", const std::string& music = R"({"clip": "loop", "volume": 0.4})")
{
    // Starting from extra puts the tested entry at index 0, which the /sounds/0 pointers below
    // rely on. With an empty extra the first name gets no comma.
    std::string sounds = extra;
    for (std::string_view name : kGameSoundNames)
        sounds += (sounds.empty() ? "" : ", ") + entry(std::string(name));
    return R"({"music": )" + music + R"(, "sounds": [)" + sounds + "]}";
}

}

TEST(SoundTable, ReadsEntriesInOrderAndTheMusic)
{
    SoundAssets assets;
    // In is also the first game name, so this makes a duplicate. Both entries must be kept, hence
    // one more sound than there are names.
    assets.write(table(entry("In", R"("clip": "loop", "volume": 1, "Pitch": 0.5)")));
    auto loaded = loadSoundTable(assets.dir());
    ASSERT_TRUE(loaded) << loaded.error().message();
    const SoundTable& t = loaded.value();
    ASSERT_EQ(t.Sounds.size(), kGameSoundNames.size() + 1);
    EXPECT_EQ(t.Sounds[0].AudioName, "In");
    EXPECT_EQ(t.Sounds[0].clip, "loop");
    EXPECT_FLOAT_EQ(t.Sounds[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(t.Sounds[0].Pitch, 0.5f);
    EXPECT_EQ(t.Sounds[1].AudioName, "In");
    EXPECT_EQ(t.musicClip, "loop");
    EXPECT_FLOAT_EQ(t.musicVolume, 0.4f);
}

TEST(SoundTable, ErrorsNameTheFileThePlaceAndWhatWasExpected)
{
    struct Case {
        std::string json;
        std::string pointer;
        std::string expected;
    };
    // An empty pointer means the whole document. A wrong value is reported at its own key, a
    // missing key at the object that lacks it. 1e400 does not fit a double and fails as JSON,
    // before an entry can be blamed. The last case lists In alone, so Out must be reported
    // missing.
    const std::vector<Case> cases {
        {"{", "", "JSON"},
        {"[]", "", "object"},
        {table(entry("", R"("clip": "a", "volume": 0.5, "Pitch": 1)")), "/sounds/0/AudioName", "non-empty"},
        {table(entry("X", R"("clip": "none", "volume": 0.5, "Pitch": 1)")), "/sounds/0/clip", "none"},
        {table(entry("X", R"("clip": "a", "volume": 1.5, "Pitch": 1)")), "/sounds/0/volume", "from 0"},
        {table(entry("X", R"("clip": "a", "volume": "loud", "Pitch": 1)")), "/sounds/0/volume", "a number"},
        {table(entry("X", R"("clip": "a", "volume": 0.5, "Pitch": 0)")), "/sounds/0/Pitch", "above 0"},
        {table(entry("X", R"("clip": "../sounds/a", "volume": 0.5, "Pitch": 1)")), "/sounds/0/clip", "inside sounds/"},
        {table(entry("X", R"("clip": "a", "volume": 0.5, "Pitch": 1e400)")), "", "expected JSON"},
        {table(entry("X", R"("clip": "a", "volume": 0.5)")), "/sounds/0", "Pitch"},
        {table(entry("X", R"("clip": "a", "volume": 0.5, "Pitch": 1, "pitch": 1)")), "/sounds/0/pitch", "unexpected"},
        {table("", R"({"clip": "loop"})"), "/music", "volume"},
        {R"({"music": {"clip": "loop", "volume": 0.4}, "sounds": [)" + entry("In") + "]}", "/sounds", "Out"},
    };
    for (const Case& c : cases) {
        SoundAssets assets;
        assets.write(c.json);
        auto loaded = loadSoundTable(assets.dir());
        ASSERT_FALSE(loaded) << c.json;
        const LoadError& error = loaded.error();
        EXPECT_EQ(error.file, "sounds.json") << c.json;
        EXPECT_EQ(error.pointer, c.pointer) << c.json << " -> " << error.message();
        EXPECT_NE(error.message().find(c.expected), std::string::npos) << error.message();
    }
}

TEST(SoundTable, AMissingFileIsAnError)
{
    auto loaded = loadSoundTable(std::filesystem::temp_directory_path() / "guichet-no-such-assets");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().file, "sounds.json");
}

TEST(SoundTable, TheShippedTableLoadsWithAClipForEveryName)
{
    auto loaded = loadSoundTable();
    ASSERT_TRUE(loaded) << loaded.error().message();
    for (std::string_view name : kGameSoundNames) {
        auto it = std::find_if(loaded.value().Sounds.begin(), loaded.value().Sounds.end(),
            [name](const SoundFx& s) { return s.AudioName == name; });
        // Has to stop the test on failure, since the next line dereferences the iterator.
        ASSERT_NE(it, loaded.value().Sounds.end()) << name;
        EXPECT_GT(it->volume, 0.0f) << name;
    }
}
