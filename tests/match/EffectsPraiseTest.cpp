/*
 * Checks the praise effects of a match: which word belongs to an effect's index, which switches
 * silence it, and when an effect hides itself again. SpawRDEffect picks an effect at random and
 * leaves its index in _temp, from which the tests work out whether a word should be heard. Sound
 * is judged by the number of playing sources in the engine. The preview stage at the end shares
 * just the short particle burst.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundList.h"
#include "match/EffectController.h"
#include "match/EffectManagerController.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Five particles at once and none later, each living 0.2 s, keep the effect short enough for a
// test to wait for its end. It does not start by itself, so whatever plays was started by the code
// under test.
engine::ParticleSettings ShortBurst() {
    engine::ParticleSettings s;
    s.duration = 0.3f;
    s.burstCount = 5;
    s.rate = 0.0f;
    s.lifetimeMin = s.lifetimeMax = 0.2f;
    s.playOnAwake = false;
    return s;
}

// The match's sounds and `count` hidden praise effects, after the first frame.
struct PraiseFixture {
    engine::Engine engine;
    AudioManager* audio = nullptr;
    EffectManagerController* effects = nullptr;

    explicit PraiseFixture(int count) {
        engine::PlayerPrefs::Reset();
        audio = &engine.CreateGameObject("AudioManager").AddComponent<AudioManager>();
        // The list is handed over before the constructor's step, so the manager already has its
        // sounds in its first frame.
        audio->sounds = LoadSceneSounds(engine, "gameplay");
        effects = &engine.CreateGameObject("EffectManager").AddComponent<EffectManagerController>();
        for (int i = 0; i < count; ++i) {
            auto& fx = engine.CreateGameObject("praise" + std::to_string(i));
            fx.AddComponent<engine::ParticleEffect>(ShortBurst());
            // The position in this list is the effect's index, the same number that _temp holds
            // and that WordFor turns into a word.
            effects->deActiveEffDowns.push_back(fx.AddComponent<DeActiveEffDown>());
            fx.SetActive(false);
        }
        engine.StepFixed();
    }
    int wordsPlaying() const { return engine.findSystem<engine::AudioSystem>()->playingCount(); }
    // The playing count covers the whole engine, so words from earlier picks must be silenced
    // before a new pick can be judged by it.
    void StopAllSounds() {
        for (auto& s : audio->sounds) s.source->Stop();
    }
};

}  // namespace

TEST(EffectsPraise, WordsGoByPairsAndEndAtTwentySix) {
    const char* expected[] = {"Amazing", "Awesome", "Cool",      "Greate",   "Like",    "Nice",    "Wow",
                              "Pretty",  "Fancy",   "Glamorous", "Stunning", "Awesome", "Fabulous"};
    int awesome = 0;
    for (int i = 0; i < 26; ++i) {
        // Each word serves two neighbouring indexes: 22 and 23 both give 22 / 2 = 11, the second
        // Awesome.
        EXPECT_EQ(EffectManagerController::WordFor(i), expected[i / 2]) << i;
        awesome += EffectManagerController::WordFor(i) == "Awesome";
    }
    // Awesome stands at places 1 and 11 of the list, so indexes 2, 3, 22 and 23 produce it.
    EXPECT_EQ(awesome, 4);
    EXPECT_TRUE(EffectManagerController::WordFor(26).empty());
    EXPECT_TRUE(EffectManagerController::WordFor(27).empty());
}

TEST(EffectsPraise, EffectsPastTheWordTablePlaySilently) {
    // Two more effects than the 26 indexes with words, so indexes 26 and 27 are the silent ones.
    PraiseFixture f(28);
    bool sawSilent = false;
    // The pick is random, so many rounds are needed to meet both kinds; the check after the loop
    // confirms that a silent one came up.
    for (int i = 0; i < 300; ++i) {
        f.StopAllSounds();
        f.effects->SpawRDEffect();
        const bool worded = f.effects->_temp < 26;
        EXPECT_EQ(f.wordsPlaying(), worded ? 1 : 0) << "effect " << f.effects->_temp;
        sawSilent |= !worded;
    }
    EXPECT_TRUE(sawSilent);
}

TEST(EffectsPraise, TheWordNeedsBothSwitchesTheEffectNeither) {
    struct Case {
        int music, sound;  // "Music" = effects switch, "Sound" = music switch
        bool heard;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, false}}) {
        SCOPED_TRACE("Music=" + std::to_string(c.music) + " Sound=" + std::to_string(c.sound));
        // With exactly 26 effects every possible index has a word, so silence can come only from
        // the switches.
        PraiseFixture f(26);
        engine::PlayerPrefs::SetInt("Music", c.music);
        engine::PlayerPrefs::SetInt("Sound", c.sound);
        // The switches are stored after the fixture's first frame, so they have to take effect at
        // the moment of the pick.
        f.effects->SpawRDEffect();
        const auto& played = f.effects->deActiveEffDowns[static_cast<std::size_t>(f.effects->_temp)];
        EXPECT_TRUE(played->gameObject().activeSelf());
        EXPECT_TRUE(played->particleSystem->isPlaying());
        EXPECT_EQ(f.wordsPlaying(), c.heard ? 1 : 0);
    }
}

TEST(EffectsPraise, EffectHidesOnTheFirstFrameAfterItsParticlesStop) {
    PraiseFixture f(1);
    auto& effect = *f.effects->deActiveEffDowns[0];
    effect.PlayEff();
    int frames = 0;
    while (effect.particleSystem->isPlaying()) {
        EXPECT_TRUE(effect.gameObject().activeSelf()) << "hidden while still playing, frame " << frames;
        f.engine.StepFixed();
        // Ends the test if the particles never stop, instead of looping forever.
        ASSERT_LT(++frames, 120);
    }
    // The particles ended during this frame's effects step; the check of the next frame hides it.
    if (effect.gameObject().activeSelf()) f.engine.StepFixed();
    EXPECT_FALSE(effect.gameObject().activeSelf());
}

TEST(EffectsPraise, NoEffectsInTheSceneIsAWarningNotACrash) {
    PraiseFixture f(0);
    f.effects->SpawRDEffect();
    EXPECT_EQ(f.wordsPlaying(), 0);
}

TEST(EffectsPreview, ChangeEffectPlaysOnlyTheChosenPreview) {
    engine::Engine engine;
    auto& stage = engine.CreateGameObject("stage").AddComponent<EffectController>();
    for (int i = 0; i < 3; ++i) {
        auto s = ShortBurst();
        // A looping preview does not run out by itself, so if it ceases to emit, the change of
        // effect stopped it.
        s.looping = true;
        stage.effects.push_back(engine.CreateGameObject("fx").AddComponent<engine::ParticleEffect>(s));
    }
    stage.ChangeEffect(1);
    stage.ChangeEffect(2);
    // No frame is stepped after the change, so the question is whether the old preview still
    // emits, not whether it still plays.
    EXPECT_FALSE(stage.effects[1]->isEmitting());
    EXPECT_TRUE(stage.effects[2]->isPlaying());
    stage.ChangeEffect(7);  // an id past the list stops them all and plays none
    EXPECT_FALSE(stage.effects[2]->isEmitting());
}
