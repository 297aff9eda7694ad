/*
 * Checks sound effects, music fades, pitch ramps and the mute button in small scenes built by
 * hand. SoundDesk registers two scenes from buildSoundScene that differ only in their music clip,
 * starts the first and steps once, after which the static AudioManager::Instance and Music::music
 * can be used. An effect appears as a child of the Sound view, so the tests count children; fades
 * and ramps are routines of the manager, so they count running routines and step until these end.
 */
#include "tests/support/harness.hpp"

#include "engine/core/tree.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/destroy_sound_instance.hpp"
#include "game/sound/music.hpp"
#include "game/sound/mute_sound.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;

namespace {

// "In" and "Twice" have two entries each: an effect uses just the first entry of its name, while
// music goes through both. The two "In" entries differ in clip, volume and pitch, so a mix-up
// shows.
const std::vector<SoundFx> kSounds {
    {"In", "sounds/in.wav", 0.7f, 1.2f},
    {"In", "sounds/other.wav", 0.3f, 0.5f},
    {"Calm", "sounds/calm.wav", 0.8f, 1.5f},
    {"Full", "sounds/full.wav", 1.0f, 1.0f},
    {"Twice", "sounds/twice_a.wav", 1.0f, 1.0f},
    {"Twice", "sounds/twice_b.wav", 1.0f, 1.0f},
};

void buildSoundScene(engine::Scene& scene, const char* musicClip)
{
    // The model for one effect: each PlaySound adds a player like this under the Sound view, and
    // DestroySoundInstance takes it away again.
    engine::View* player = scene.addTemplate("OneShot");
    player->add<engine::AudioSource>();
    player->add<DestroySoundInstance>();
    scene.addRoot("Sound")->add<AudioManager>([player](AudioManager& m) {
        m.Sounds = kSounds;
        m.Sound = player;
    });
    scene.addRoot("MusicPlayer")->add<engine::AudioSource>([musicClip](engine::AudioSource& s) { s.clip = musicClip; });
    // Music has to sit on the same view as the audio source, so this must come while MusicPlayer
    // is still the last root, before Mute is added.
    scene.roots().back()->add<Music>();
    engine::View* mute = scene.addRoot("Mute");
    // The view needs an area for taps to land on.
    mute->setSize({120, 120});
    mute->add<MuteSound>([](MuteSound& m) {
        m.NotMutedSprite = "ui/sound_on.svg";
        m.mutedSprite = "ui/sound_off.svg";
    });
    mute->addChild("Icon")->add<engine::Image>();
}

// Holds the harness and short ways to the two static objects, looked up anew at each call.
struct SoundDesk {
    engine::testing::Harness harness;

    explicit SoundDesk(const char* musicClip = "")
    {
        // The flag is static and outlives a scene. It is cleared before the scene is built,
        // because a mute button takes its first sprite from it, and cleared again at the end for
        // the next test.
        Music::muted = false;
        harness.app().registerScene(0, [musicClip](engine::Scene& scene) { buildSoundScene(scene, musicClip); });
        harness.app().registerScene(1, [](engine::Scene& scene) { buildSoundScene(scene, "sounds/second.wav"); });
        harness.app().start(0);
        harness.step();
    }
    ~SoundDesk() { Music::muted = false; }

    engine::View* players() { return harness.view("Sound"); }
    engine::AudioSource& music() { return *Music::music->audioSourceMusic; }
    AudioManager& manager() { return *AudioManager::Instance; }
};

}

TEST(AudioManager, PlaysTheFirstEntryOfANameOnAPlayerThatGoesAfterTenSeconds)
{
    SoundDesk d;
    d.manager().PlaySound("In");
    ASSERT_EQ(d.players()->childCount(), 1u);
    auto* source = d.players()->child(0)->get<engine::AudioSource>();
    EXPECT_EQ(source->clip, "sounds/in.wav");
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.2f);
    ASSERT_EQ(d.harness.sounds().size(), 1u);
    EXPECT_EQ(d.harness.sounds()[0].clip, "sounds/in.wav");

    d.manager().PlaySound("In");
    EXPECT_EQ(d.players()->childCount(), 2u);
    // Both players started at time 0: at 9.9 seconds they are still there, at 10.1 both are gone.
    d.harness.advance(9.9);
    EXPECT_EQ(d.players()->childCount(), 2u);
    d.harness.advance(0.2);
    EXPECT_EQ(d.players()->childCount(), 0u);
}

TEST(AudioManager, AnUnknownNameLeavesASilentPlayerAndLogsNothing)
{
    SoundDesk d;
    d.harness.log().clear();
    // Names are matched by case, so "in" does not find "In". The player is created all the same
    // and lives out its ten seconds.
    d.manager().PlaySound("in");
    EXPECT_EQ(d.players()->childCount(), 1u);
    EXPECT_TRUE(d.harness.sounds().empty());
    EXPECT_TRUE(d.harness.log().lines().empty());
    d.manager().PlayMusic("Nothing");
    EXPECT_EQ(d.manager().runningRoutines(), 0u);
    d.harness.advance(10.1);
    EXPECT_EQ(d.players()->childCount(), 0u);
}

TEST(AudioManager, MutedCreatesNoPlayerAndStartsNoMusic)
{
    SoundDesk d;
    Music::muted = true;
    d.manager().PlaySound("In");
    d.manager().PlayMusic("Calm");
    EXPECT_EQ(d.players()->childCount(), 0u);
    EXPECT_EQ(d.music().clip, "");
    EXPECT_TRUE(d.harness.sounds().empty());
}

TEST(AudioManager, MusicWithoutAClipStartsAtOnceAtItsVolume)
{
    SoundDesk d;
    // With no clip set, the first entry starts directly instead of fading, so its clip and volume
    // can be read without a step.
    d.manager().PlayMusic("Twice");
    EXPECT_EQ(d.music().clip, "sounds/twice_a.wav");
    EXPECT_FLOAT_EQ(d.music().volume(), 1.0f);
    EXPECT_FLOAT_EQ(d.music().pitch(), 1.0f);
    // The second entry of the name finds a clip playing: it fades.
    EXPECT_EQ(d.manager().runningRoutines(), 1u);
    d.harness.step(200);
    EXPECT_EQ(d.music().clip, "sounds/twice_b.wav");
}

TEST(AudioManager, CrossFadeEndsOnTheFirstRampValueReachingTheTarget)
{
    // The ramp follows a cosine in degrees. For the target 0.8 it ends at 36 degrees, where the
    // cosine is about 0.809; one degree further gives 0.7986, still too low. The target 1.0 is met
    // only at 0 degrees.
    const std::pair<const char*, float> cases[] {{"Calm", std::cos(36.0f * 0.017453292f)}, {"Full", 1.0f}};
    for (auto [name, finalVolume] : cases) {
        SoundDesk d("sounds/old.wav");
        // After two steps the volume is above 0.99, which shows that the fade starts from full
        // volume and not from this 0.3.
        d.music().setVolume(0.3f);
        d.manager().PlayMusic(name);
        d.harness.step(2);
        EXPECT_GT(d.music().volume(), 0.99f) << name;
        // At 46 steps in all the old clip is still fading out; the new one comes in later.
        d.harness.step(44);
        EXPECT_EQ(d.music().clip, "sounds/old.wav") << name;
        EXPECT_LT(d.music().volume(), 0.75f) << name;
        d.harness.step(200);
        EXPECT_NE(d.music().clip, "sounds/old.wav") << name;
        EXPECT_FLOAT_EQ(d.music().volume(), finalVolume) << name;
        // A faded-in entry does not bring its own pitch: "Calm" asks for 1.5 and still ends at 1.
        EXPECT_FLOAT_EQ(d.music().pitch(), 1.0f) << name;
        EXPECT_EQ(d.manager().runningRoutines(), 0u) << name;
    }
}

TEST(AudioManager, EachEntryOfAMusicNameFadesWhenAClipPlays)
{
    SoundDesk d("sounds/old.wav");
    d.manager().PlayMusic("Twice");
    // Both entries see the old clip playing, so two fades run side by side, against one when no
    // clip was set.
    EXPECT_EQ(d.manager().runningRoutines(), 2u);
}

TEST(AudioManager, PitchRampsStopWithinAStepOfTheirBound)
{
    SoundDesk d("sounds/old.wav");
    // A ramp stops at the first value at or past its bound, so it may overshoot by less than 0.01.
    // The downward ramp starts from where this one ends.
    d.manager().startRoutine(d.manager().PitchUpMusic(1.05f));
    d.harness.advance(2.0);
    EXPECT_GE(d.music().pitch(), 1.05f);
    EXPECT_LT(d.music().pitch(), 1.06f);
    d.manager().startRoutine(d.manager().PitchDownMusic(0.97f));
    d.harness.step(30);
    EXPECT_LE(d.music().pitch(), 0.97f);
    EXPECT_GT(d.music().pitch(), 0.96f);
    EXPECT_EQ(d.manager().runningRoutines(), 0u);
}

TEST(MuteSound, TheButtonClicksWhenMutingAndRestoresFullVolume)
{
    SoundDesk d("sounds/old.wav");
    auto* icon = d.harness.view("Mute/Icon")->get<engine::Image>();
    EXPECT_EQ(icon->sprite, "ui/sound_on.svg");
    // A volume other than 1 shows that unmuting sets full volume rather than the earlier one.
    d.music().setVolume(0.4f);

    d.harness.tap("Mute");
    EXPECT_TRUE(Music::muted);
    EXPECT_EQ(icon->sprite, "ui/sound_off.svg");
    EXPECT_FLOAT_EQ(d.music().volume(), 0.0f);
    // The click is heard although the tap mutes; the second tap adds no sound.
    ASSERT_EQ(d.harness.sounds().size(), 1u);
    EXPECT_EQ(d.harness.sounds()[0].clip, "sounds/in.wav");

    d.harness.tap("Mute");
    EXPECT_FALSE(Music::muted);
    EXPECT_EQ(icon->sprite, "ui/sound_on.svg");
    EXPECT_FLOAT_EQ(d.music().volume(), 1.0f);
    EXPECT_EQ(d.harness.sounds().size(), 1u);
}

TEST(MuteSound, ANewButtonShowsTheCurrentState)
{
    SoundDesk d;
    d.manager().muteeverything();
    EXPECT_TRUE(Music::muted);
    d.harness.app().loadScene(1);
    d.harness.step(2);
    EXPECT_EQ(d.harness.view("Mute/Icon")->get<engine::Image>()->sprite, "ui/sound_off.svg");
}

TEST(AudioManager, TheFirstManagerAndMusicPlayerOutliveLaterScenesAndTheirDuplicates)
{
    SoundDesk d("sounds/old.wav");
    // Kept to compare identity: the second scene brings its own manager and music player, and the
    // statics must still point to these.
    AudioManager* manager = AudioManager::Instance.get();
    Music* music = Music::music.get();
    d.manager().PlaySound("In");
    d.harness.app().loadScene(1);
    d.harness.step(2);
    EXPECT_EQ(AudioManager::Instance.get(), manager);
    EXPECT_EQ(Music::music.get(), music);
    EXPECT_EQ(d.music().clip, "sounds/old.wav");
    int managers = 0;
    int musicPlayers = 0;
    // Counts the roots left after the scene change, since the duplicates have to be gone and not
    // merely unused.
    for (engine::View* root : d.harness.app().roots()) {
        managers += root->get<AudioManager>() ? 1 : 0;
        musicPlayers += root->get<Music>() ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(musicPlayers, 1);
    // The effect started before the change plays on.
    EXPECT_EQ(manager->view()->childCount(), 1u);
}
