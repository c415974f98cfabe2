/*
 * Steps particle effects through an engine at 0.1 s a frame, so that counts, ages and positions
 * can be worked out by hand. Burst gives the base settings, a test changes the ones it needs, and
 * Effect puts them on a new object; Play, some steps and the checks follow. isPlaying and IsAlive
 * are checked apart because they differ after Stop and when a child outlives its parent. The seed
 * test stands alone, since it must build engines with seeds of its own.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/fx/ParticleEffectSystem.h"

using namespace engine;

namespace {

// Equal minimum and maximum lifetimes make the whole burst die together, and playOnAwake is off so
// that a test decides when time starts.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.burstCount = count;
    s.rate = 0.0f;
    s.lifetimeMin = s.lifetimeMax = lifetime;
    s.playOnAwake = false;
    return s;
}

struct ParticleFixture : ::testing::Test {
    Engine engine;
    ParticleFixture() { engine.setFixedDeltaTime(0.1); }
    ParticleEffect& Effect(const ParticleSettings& s, const std::string& name = "fx") {
        return engine.CreateGameObject(name).AddComponent<ParticleEffect>(s);
    }
};

}  // namespace

TEST_F(ParticleFixture, PlaysUntilTheLastParticleHasDiedAfterTheDuration) {
    ParticleEffect& fx = Effect(Burst(20, 1.0f));
    EXPECT_FALSE(fx.isPlaying());
    fx.Play();
    EXPECT_TRUE(fx.isPlaying());
    engine.StepFixed();
    EXPECT_EQ(fx.particleCount(), 20);
    engine.RunSeconds(0.6);  // the 0.5 s duration is over, the particles live on
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying());
    // Eleven steps since Play: the first one emits, the other ten age the particles by 0.1 s each
    // to their full 1 s.
    engine.RunSeconds(0.4);  // aged 1 s: gone
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleFixture, CapHoldsWhateverTheRateAndBurst) {
    // The burst of 500 alone overfills the cap, and the rate asks for 100 more in each step. With
    // a 10 s lifetime nothing dies during the 3 s run, so the count must stay at exactly 100.
    ParticleSettings s = Burst(500, 10.0f);
    s.maxParticles = 100;
    s.rate = 1000.0f;
    s.looping = true;
    ParticleEffect& fx = Effect(s);
    fx.Play();
    for (int i = 0; i < 30; ++i) {
        engine.StepFixed();
        ASSERT_LE(fx.particleCount(), 100);
    }
    EXPECT_EQ(fx.particleCount(), 100);
    EXPECT_TRUE(fx.isPlaying());  // a looping effect plays until stopped
}

TEST_F(ParticleFixture, StopLetsParticlesFinishAndClearRemovesThem) {
    // The 2 s lifetime outlasts the 0.6 s stepped here, so the count after Stop can change only
    // through new emission.
    ParticleSettings s = Burst(0, 2.0f);
    s.rate = 50.0f;
    s.looping = true;
    ParticleEffect& fx = Effect(s);
    fx.Play();
    engine.RunSeconds(0.5);
    const int alive = fx.particleCount();
    EXPECT_GT(alive, 0);
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.IsAlive());
    engine.StepFixed();
    EXPECT_EQ(fx.particleCount(), alive);  // no new ones, the old ones go on
    fx.Clear();
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleFixture, RateSpreadsEmissionOverTheDuration) {
    ParticleSettings s = Burst(0, 5.0f);
    s.duration = 1.0f;
    s.rate = 30.0f;
    ParticleEffect& fx = Effect(s);
    fx.Play();
    // 30 a second for 0.5 s gives 15, and the full 1 s duration gives 30. Nobody dies within the
    // 1.5 s run, and the tolerance of 1 allows for a particle falling on either side of a step.
    engine.RunSeconds(0.5);
    EXPECT_NEAR(fx.particleCount(), 15, 1);
    engine.RunSeconds(1.0);
    EXPECT_NEAR(fx.particleCount(), 30, 1);  // the emission ended with the duration
}

TEST_F(ParticleFixture, ParticlesMoveAgeAndFadeWithinTheCone) {
    ParticleSettings s = Burst(200, 1.0f);
    s.speedMin = s.speedMax = 2.0f;
    s.spreadAngle = 10.0f;
    s.startSize = 1.0f;
    s.endSize = 0.0f;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {1, 0, 0, 0};
    ParticleEffect& fx = Effect(s);
    fx.transform().setPosition({5, 0, 0});
    fx.Play();
    engine.StepFixed();  // emitted at the object
    engine.StepFixed();  // 0.1 s of flight
    // The cone opens around +Y, so a direction within 10 degrees has a y of at least cos 10°,
    // about 0.985. At 2 units a second, 0.1 s of flight covers 0.2, and a tenth of the 1 s life
    // takes size and alpha from 1 to 0.9.
    const float cos10 = std::cos(glm::radians(10.0f));
    for (const Particle& p : fx.particles()) {
        const glm::vec3 d = p.position - glm::vec3(5, 0, 0);
        ASSERT_NEAR(glm::length(d), 0.2f, 1e-4f);
        ASSERT_GE(glm::normalize(d).y, cos10 - 1e-4f);
        ASSERT_NEAR(p.size, 0.9f, 1e-4f);
        ASSERT_NEAR(p.color.w, 0.9f, 1e-4f);
    }
}

TEST_F(ParticleFixture, HidingTheObjectStopsAndClearsShowingItPlaysOnAwake) {
    ParticleSettings s = Burst(10, 5.0f);
    s.playOnAwake = true;
    ParticleEffect& fx = Effect(s);
    EXPECT_TRUE(fx.isPlaying());
    engine.StepFixed();
    fx.gameObject().SetActive(false);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();  // a hidden effect does not play
    EXPECT_FALSE(fx.isPlaying());
    fx.gameObject().SetActive(true);
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleFixture, PlayAndStopReachChildEffects) {
    ParticleEffect& root = Effect(Burst(5, 1.0f), "root");
    ParticleEffect& child =
        engine.CreateGameObject("spark", &root.transform()).AddComponent<ParticleEffect>(Burst(5, 3.0f));
    root.Play();
    EXPECT_TRUE(child.isPlaying());
    // The root's particles are dead by now, but the child's live for 3 s. IsAlive counts children
    // unless passed false, while isPlaying speaks for the root alone.
    engine.RunSeconds(1.5);
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE(root.IsAlive()) << "the child's particles still live";
    EXPECT_FALSE(root.IsAlive(false));
    // Stop must still reach the child although the root itself has already finished.
    root.Stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleFixture, ZeroDurationIsASingleBurstEvenWhenLooping) {
    ParticleSettings s = Burst(7, 0.3f);
    s.duration = 0.0f;
    s.looping = true;
    // At this rate one step would add 10 particles, so a count of exactly 7 shows that only the
    // burst was emitted.
    s.rate = 100.0f;
    ParticleEffect& fx = Effect(s);
    fx.Play();
    engine.StepFixed();
    EXPECT_EQ(fx.particleCount(), 7);
    engine.RunSeconds(0.5);
    EXPECT_FALSE(fx.isPlaying());
}

TEST(ParticleEffectSeed, SameEngineSeedGivesTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        Engine engine({.seed = seed});
        ParticleSettings s = Burst(50, 1.0f);
        s.speedMin = 0.5f;
        s.speedMax = 3.0f;
        s.spreadAngle = 90.0f;
        auto& fx = engine.CreateGameObject("fx").AddComponent<ParticleEffect>(s);
        fx.Play();
        // The first frame only places particles at the object; the later ones move them, which
        // makes the random speeds and directions show in the positions.
        engine.RunFrames(3);
        std::vector<glm::vec3> out;
        for (const Particle& p : fx.particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}
