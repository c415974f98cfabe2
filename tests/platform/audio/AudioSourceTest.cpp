/*
 * Tests playback state of audio sources without real sound, by stepping the engine's clock and
 * reading isPlaying, time and the one-shot count. The fixture gives each test a fresh engine, a
 * one-second clip and a source on an object called speaker. One test swaps in a backend that
 * writes the calls it gets into a list of strings, and compares that list with the expected order.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace engine;

namespace {

// Records what the core asks of the sound output.
class RecordingBackend : public AudioBackend {
public:
    // Holds a reference, so the list must outlive the last call made into the backend. The test
    // destroys its only source before its local list goes away, while the engine lives on in the
    // fixture.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void sourceCreated(AudioSource& s) override { Note("created " + s.name()); }
    void sourceDestroyed(AudioSource& s) override { Note("destroyed " + s.name()); }
    // to_string writes six decimals, and the cut drops digits without rounding: 0.250000 becomes
    // 0.25.
    void play(AudioSource&, float from) override { Note("play " + std::to_string(from).substr(0, 4)); }
    void pause(AudioSource&) override { Note("pause"); }
    void unpause(AudioSource&) override { Note("unpause"); }
    void stop(AudioSource&) override { Note("stop"); }
    void setVolume(AudioSource&, float v) override { Note("volume " + std::to_string(v).substr(0, 4)); }
    void playOneShot(AudioSource&, const AudioClip& c, float scale) override {
        Note("oneshot " + c.name + " " + std::to_string(scale).substr(0, 3));
    }

private:
    void Note(std::string s) { calls_.push_back(std::move(s)); }
    std::vector<std::string>& calls_;
};

// Members are initialised in the order they are declared, so engine must stay first: clip and
// source are both made from it.
struct AudioFixture : ::testing::Test {
    Engine engine;
    AudioClip& clip = engine.system<AudioClipLibrary>().Register("apply", 1.0f);
    AudioSource& source = engine.CreateGameObject("speaker").AddComponent<AudioSource>();
    AudioFixture() {
        // Frames of 0.1 s, so 0.3 s of running is three frames.
        engine.setFixedDeltaTime(0.1);
        source.setClip(clip);
    }
};

}  // namespace

TEST_F(AudioFixture, PlayRestartsASourceThatIsAlreadyPlaying) {
    source.Play();
    engine.RunSeconds(0.3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
    // Play on a playing source goes back to zero, while on a paused one it carries on from the
    // held position.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFixture, NonLoopingSourceStopsAfterLengthOverPitchLoopingStaysOn) {
    struct Case {
        float pitch;
        bool loop;
        double seconds;
        bool playing;
    };
    // The clip lasts length / pitch: 1 s at pitch 2 ends after 0.5 s, so it still plays at 0.4 and
    // is over at 0.6. At pitch 0.5 it lasts 2 s.
    const Case cases[] = {
        {1.0f, false, 0.9, true}, {1.0f, false, 1.1, false}, {2.0f, false, 0.4, true},
        {2.0f, false, 0.6, false}, {0.5f, false, 1.9, true}, {0.5f, false, 2.1, false}, {1.0f, true, 5.1, true},
    };
    for (const Case& k : cases) {
        source.setPitch(k.pitch);
        source.setLoop(k.loop);
        source.Play();
        engine.RunSeconds(k.seconds);
        EXPECT_EQ(source.isPlaying(), k.playing) << "pitch " << k.pitch << " loop " << k.loop << " after " << k.seconds;
        // Clears the playing state, so that the looping case does not carry over into the checks
        // below.
        source.Stop();
    }
    source.setLoop(true);
    source.setPitch(1.0f);
    source.Play();
    // 2.5 s over a clip of 1 s is two full rounds and a half.
    engine.RunSeconds(2.5);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);  // wrapped around the clip
}

TEST_F(AudioFixture, AudioRunsOnRealTime) {
    // Game time stands still here, yet the 1 s clip must be over after 1.2 s.
    engine.time().timeScale = 0.0f;
    source.Play();
    engine.RunSeconds(1.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, PauseHoldsThePositionAndPlayResumes) {
    source.Play();
    engine.RunSeconds(0.4);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Longer than the whole clip, so a position that kept moving during the pause would show.
    engine.RunSeconds(2.0);
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    source.Play();  // a paused source resumes
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    source.Pause();
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFixture, OneShotsKeepTheSourcePlayingUntilTheyEnd) {
    AudioClip& click = engine.system<AudioClipLibrary>().Register("click", 0.25f);
    // Play is not called in this test, so the one-shots alone make isPlaying true. The click ends
    // at 0.25 s, before the first check at 0.3 s; the other lasts its full 1 s, as the 0.5 is a
    // volume scale and does not shorten it.
    source.PlayOneShot(click);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 2);
    engine.RunSeconds(0.3);
    EXPECT_EQ(source.oneShotCount(), 1);
    engine.RunSeconds(0.8);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(click);
    // Stop drops running one-shots too, without waiting for a frame.
    source.Stop();
    EXPECT_EQ(source.oneShotCount(), 0);
}

TEST_F(AudioFixture, PlayWithoutClipOrWhileDisabledWarnsAndPlaysNothing) {
    LogCapture log;
    AudioSource& empty = engine.CreateGameObject("empty").AddComponent<AudioSource>();
    empty.Play();
    // The second call must not add a second warning: the count below stays at 1.
    empty.Play();
    source.setEnabled(false);
    source.Play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Play without a clip"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"speaker\": Play while the source or its object is disabled"), 1);
}

TEST_F(AudioFixture, HidingStopsPlayOnAwakeStartsOnShow) {
    source.Play();
    // No frame is stepped in this test, so stopping and starting must happen inside SetActive
    // itself.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "play on awake is on by default";
    source.Stop();
    source.playOnAwake = false;
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, DestroyedClipStopsItsSources) {
    source.Play();
    // The library forgets the clip at once; the source is checked after one more frame, when it
    // has stopped and its clip reads as absent.
    engine.system<AudioClipLibrary>().Destroy(clip);
    EXPECT_FALSE(engine.system<AudioClipLibrary>().Find("apply"));
    engine.StepFixed();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.clip());
}

TEST_F(AudioFixture, BackendHearsTheSourceWithGroupAndMuteApplied) {
    std::vector<std::string> calls;
    engine.system<AudioSystem>().setBackend(std::make_unique<RecordingBackend>(calls));
    // A backend set late is told about sources that already exist, together with their current
    // volume.
    EXPECT_EQ(calls, (std::vector<std::string>{"created speaker", "volume 1.00"}));  // announced when it arrives
    calls.clear();

    AudioMixerGroup& music = engine.system<AudioSystem>().mixerGroup("Music");
    EXPECT_EQ(&engine.system<AudioSystem>().mixerGroup("Music"), &music);
    source.setOutputAudioMixerGroup(music);
    source.setVolume(0.5f);
    // A plain field, so nothing is sent at the assignment. The next frame works out 0.5 (source) x
    // 0.5 (group) and sends 0.25.
    music.volume = 0.5f;
    source.Play();
    engine.StepFixed();  // the group's change reaches the output on the next frame
    source.setMute(true);
    // The one-shot passes its own scale of 0.3 on unchanged, even though the source is muted by
    // now.
    source.PlayOneShot(clip, 0.3f);
    source.Pause();
    // Play on a paused source reaches the backend as unpause, not as a second play.
    source.Play();
    source.Stop();
    engine.Destroy(source.gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 0.50", "play 0.00", "volume 0.25", "volume 0.00",
                                               "oneshot apply 0.3", "pause", "unpause", "stop", "destroyed speaker"}));
}
