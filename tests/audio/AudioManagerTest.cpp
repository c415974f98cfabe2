/*
 * The manager runs on a real engine with the match scene's sound list, and the tests read the
 * audio sources to see what each call did. The on/off switches are stored preferences shared by
 * the whole process, so the fixture clears them before each use. Time passes only when a test runs
 * the engine, which is how sounds get to end or to be caught midway. The last two tests leave the
 * manager out and check the list itself, both as shipped and with faulty text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SoundList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The match scene's real sound list on a manager that has had its first frame.
struct SoundListFixture {
    engine::Engine engine;
    // Points at a component that belongs to the engine's object, so it is valid only as long as
    // the engine above.
    AudioManager* audio = nullptr;

    SoundListFixture() {
        // Stored switches outlive a fixture, so without this one test's settings would silence the
        // next.
        engine::PlayerPrefs::Reset();
        auto& object = engine.CreateGameObject("AudioManager");
        audio = &object.AddComponent<AudioManager>();
        // The list must be in place before the first step, so that the manager starts with its
        // sounds.
        audio->sounds = LoadSceneSounds(engine, "gameplay");
        engine.StepFixed();
    }
    // Nothing is checked here: the name must be in the list and its sound must already have a
    // source.
    engine::AudioSource& source(const char* name) { return *audio->FindSound(name)->source; }
    bool playing(const char* name) { return source(name).isPlaying(); }
};

}  // namespace

TEST(AudioManager, SwitchesGateEffectsAndMusicSeparately) {
    struct Case {
        int music, sound;  // stored values; "Music" is the effects switch, "Sound" the music switch
        bool clickPlays, musicPlays;
    };
    // A stored 0 means on. The row with 2 shows that other values than 1 switch the effects off
    // too.
    const Case cases[] = {
        {0, 0, true, true}, {1, 0, false, true}, {2, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("Music=" + std::to_string(c.music) + " Sound=" + std::to_string(c.sound));
        // The fixture must come before the two SetInt calls, as its constructor resets the
        // preferences.
        SoundListFixture f;
        engine::PlayerPrefs::SetInt("Music", c.music);
        engine::PlayerPrefs::SetInt("Sound", c.sound);
        f.audio->Play("Click");
        f.audio->PlayMusic("GamePlay");
        EXPECT_EQ(f.playing("Click"), c.clickPlays);
        EXPECT_EQ(f.playing("GamePlay"), c.musicPlays);
    }
}

TEST(AudioManager, APlayingSoundIsNeitherRestartedNorLayered) {
    SoundListFixture f;
    f.audio->Play("Apply");  // 0.774 s long
    f.engine.RunSeconds(0.3);
    // Each start draws a new volume at random, so an unchanged volume is further proof that the
    // second Play did nothing.
    const float volume = f.source("Apply").volume();
    f.audio->Play("Apply");
    EXPECT_GT(f.source("Apply").time(), 0.25f);  // not back at the start
    EXPECT_EQ(f.source("Apply").oneShotCount(), 0);
    EXPECT_EQ(f.source("Apply").volume(), volume);  // no fresh spread either
    // That makes 0.9 s in all, past the clip's 0.774 s, so the sound has ended by itself.
    f.engine.RunSeconds(0.6);
    EXPECT_FALSE(f.playing("Apply"));
    f.audio->Play("Apply");  // once it has ended it starts again
    EXPECT_TRUE(f.playing("Apply"));
}

TEST(AudioManager, EveryStartSpreadsVolumeAndPitchWithinHalfTheVariance) {
    SoundListFixture f;
    Sound s;
    s.name = "Spread";
    s.clip = f.engine.system<engine::AudioClipLibrary>().Register("spread.wav", 1.0f);
    f.audio->sounds.push_back(s);  // volume 0.75, spread 0.1, pitch 1, spread 0.1
    // The lows start above and the highs below anything expected, so the first draw sets all four.
    float vMin = 1, vMax = 0, pMin = 2, pMax = 0;
    for (int i = 0; i < 300; ++i) {
        f.audio->Play("Spread");
        auto& src = *f.audio->FindSound("Spread")->source;
        vMin = std::min(vMin, src.volume()), vMax = std::max(vMax, src.volume());
        pMin = std::min(pMin, src.pitch()), pMax = std::max(pMax, src.pitch());
        // Without this the sound would still be playing, the next Play would be ignored, and all
        // 300 rounds would read the first draw.
        src.Stop();
    }
    // The spread is relative: half of 0.1 is 5 percent either way, so volume runs from 0.7125 to
    // 0.7875. The 1e-6 allows for rounding.
    EXPECT_GE(vMin, 0.75f * 0.95f - 1e-6f);
    EXPECT_LE(vMax, 0.75f * 1.05f + 1e-6f);
    EXPECT_GE(pMin, 0.95f - 1e-6f);
    EXPECT_LE(pMax, 1.05f + 1e-6f);
    // The full width is 0.075 for volume and 0.1 for pitch. Across 300 draws, covering about 40
    // percent of it is near certain, so chance will not fail the test.
    EXPECT_GT(vMax - vMin, 0.03f);  // it really spreads
    EXPECT_GT(pMax - pMin, 0.04f);
}

TEST(AudioManager, UnknownNameWarnsAndPlaysNothing) {
    SoundListFixture f;
    engine::LogCapture log;
    f.audio->Play("Applause");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Sound: Applause not found!"), 1);
    f.audio->Pause("applause");  // names are case-sensitive
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Sound: applause not found!"), 1);
    engine::PlayerPrefs::SetInt("Music", 1);
    f.audio->Play("Applause");  // with the switch off no lookup is made at all
    // The count still stands at 2, the two warnings from before.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not found"), 2);
    EXPECT_EQ(f.engine.system<engine::AudioSystem>().playingCount(), 0);
}

TEST(AudioManager, PauseWorksWhateverTheSwitchesAndPlayResumes) {
    SoundListFixture f;
    f.audio->PlayMusic("GamePlay");
    f.engine.RunSeconds(1.0);
    engine::PlayerPrefs::SetInt("Music", 1);
    engine::PlayerPrefs::SetInt("Sound", 1);
    f.audio->Pause("GamePlay");
    EXPECT_FALSE(f.playing("GamePlay"));
    EXPECT_TRUE(f.source("GamePlay").isPaused());
    // Only the music switch goes back on. "Music" stays off, which must not hold PlayMusic back.
    engine::PlayerPrefs::SetInt("Sound", 0);
    f.audio->PlayMusic("GamePlay");
    EXPECT_TRUE(f.playing("GamePlay"));
    EXPECT_GT(f.source("GamePlay").time(), 0.9f);  // resumed where it was
}

TEST(AudioSoundList, ShippedMatchListNamesEverySoundTheMatchPlays) {
    engine::Engine engine;
    const auto sounds = LoadSceneSounds(engine, "gameplay");
    // These are lookup keys, so the spelling has to match the list exactly, "Greate" included.
    for (const char* name : {"GamePlay", "Click", "Apply", "Chose", "Lose", "Greet", "Amazing", "Awesome", "Cool",
                             "Greate", "Like", "Nice", "Wow", "Pretty", "Fancy", "Glamorous", "Stunning", "Fabulous"}) {
        auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
        ASSERT_NE(it, sounds.end()) << name;
        EXPECT_TRUE(it->clip) << name;
        EXPECT_GT(it->clip->length, 0.0f) << name;
    }
}

TEST(AudioSoundList, FaultsNameTheFileThePlaceAndTheRule) {
    engine::Engine engine;
    struct Case {
        const char* text;
        const char* expected;
    };
    // In order: an entry without a length, a volume out of range, an object where the list should
    // be, text that breaks off, and two clip names with a folder part. Faults in the content are
    // placed by a path such as /0/volume, broken syntax by an offset.
    const Case cases[] = {
        {"[{\"name\":\"A\",\"clip\":\"a.wav\"}]", "sounds_x.json: /0"},
        {"[{\"name\":\"A\",\"clip\":\"a.wav\",\"length\":1,\"volume\":2}]", "sounds_x.json: /0/volume"},
        {"{\"name\":1}", "sounds_x.json: /"},
        {"[", "sounds_x.json: offset"},
        {"[{\"name\":\"A\",\"clip\":\"../a.wav\",\"length\":1}]", "sounds_x.json: /0/clip"},
        {"[{\"name\":\"A\",\"clip\":\"/etc/a.wav\",\"length\":1}]", "without a folder part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = ReadSoundList(engine, c.text, "sounds_x.json", "/nonexistent");
        EXPECT_FALSE(result.ok());
        // Only a fragment is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}
