/*
 * Checks which sound keys start a clip and how many can sound together, by building a small engine
 * with two registered clips and counting the audio sources that report playing. Preferences are
 * reset before the controller is added, so a test that needs a switch must store it after the
 * fixture is built.
 */
#include <gtest/gtest.h>

#include "audio/SoundController.h"
#include "platform/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

struct KeyedSounds {
    engine::Engine engine;
    SoundController* sounds = nullptr;

    KeyedSounds() {
        engine::PlayerPrefs::Reset();
        sounds = &engine.CreateGameObject("SoundController").AddComponent<SoundController>();
        auto& library = engine.system<engine::AudioClipLibrary>();
        sounds->lose = library.Register("lose.ogg", 2.0f);
        sounds->click = library.Register("click.wav", 0.5f);
    }
    int busyChannels() const {
        int n = 0;
        for (const auto& c : sounds->_audioSources) n += c->isPlaying() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(AudioSoundController, KeysWithoutAClipPlayNothingDefeatPlaysTheLoseClip) {
    KeyedSounds f;
    EXPECT_EQ(f.sounds->soundDict.size(), 30u);
    EXPECT_EQ(f.sounds->soundDict.count(SoundKey::BTN_CLICK2), 0u);
    f.sounds->Play(SoundKey::BUY);
    // The fixture has filled the click clip, yet this key starts nothing, so a filled clip does
    // not serve this click key.
    f.sounds->Play(SoundKey::BTN_CLICK1);
    EXPECT_EQ(f.busyChannels(), 0);
    f.sounds->Play(SoundKey::DEFEAT);
    EXPECT_EQ(f.busyChannels(), 1);
    EXPECT_EQ(f.sounds->_audioSources[0]->oneShotCount(), 1);
}

TEST(AudioSoundController, BusyChannelsDropTheSoundAndTheSwitchSilencesIt) {
    {
        KeyedSounds f;
        // No frame runs between the starts, so a 2 s clip cannot end and free its channel for a
        // later call.
        for (int i = 0; i < 5; ++i) f.sounds->Play(SoundKey::DEFEAT);
        EXPECT_EQ(f.busyChannels(), 3);  // three channels; the other two starts are dropped
        for (const auto& c : f.sounds->_audioSources) EXPECT_EQ(c->oneShotCount(), 1);
    }
    KeyedSounds g;
    // A stored 1 means silent; with the key absent, as in the block above, sounds are heard.
    engine::PlayerPrefs::SetInt("Music", 1);
    g.sounds->Play(SoundKey::BTN_CLICK);
    EXPECT_EQ(g.busyChannels(), 0);
}
