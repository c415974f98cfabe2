// Stepping live particles: one effect holding 10,000, and the same number spread over
// twenty effects stepped by the engine's particle system in whole frames.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/fx/ParticleEffectSystem.h"

namespace {

// Both benchmarks build their effects from these settings, which emit everything in one burst and
// keep it alive, so each timed step moves the same 10,000 particles. Play must come first because
// playOnAwake is off, and one untimed step then releases the burst. The count is checked before
// timing, since a partly filled effect would give a flattering figure.
engine::ParticleSettings LongLived(int count) {
    engine::ParticleSettings s;
    s.maxParticles = count;
    s.burstCount = count;
    s.rate = 0.0f;
    s.duration = 1.0f;
    // At 1/60 s a step, 1e6 s is 60 million steps.
    s.lifetimeMin = s.lifetimeMax = 1e6f;  // nobody dies: the count stays put
    s.speedMin = 0.5f;
    s.speedMax = 3.0f;
    s.spreadAngle = 60.0f;
    s.gravity = {0.0f, -9.81f, 0.0f};
    s.startSize = 0.2f;
    s.endSize = 0.0f;
    s.endColor = {1.0f, 0.5f, 0.2f, 0.0f};
    s.playOnAwake = false;
    return s;
}

void BM_ParticleStep10k(benchmark::State& state) {
    engine::Engine e;
    auto& fx = e.CreateGameObject("fx").AddComponent<engine::ParticleEffect>(LongLived(10000));
    fx.Play();
    fx.Simulate(1.0f / 60.0f);  // the burst
    if (fx.particleCount() != 10000) state.SkipWithError("the burst did not fill the effect");
    for (auto _ : state) {
        fx.Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(fx.particles().data());
    }
    // Turns the time per step into particles per second: 100 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * fx.particleCount());
}
BENCHMARK(BM_ParticleStep10k)->Unit(benchmark::kMicrosecond);

void BM_ParticleFrame20x500(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 20; ++i) {
        auto& fx = e.CreateGameObject("fx" + std::to_string(i)).AddComponent<engine::ParticleEffect>(LongLived(500));
        fx.Play();
    }
    e.StepFixed();
    if (e.system<engine::ParticleEffectSystem>().liveParticleCount() != 10000)
        state.SkipWithError("the bursts did not fill the effects");
    for (auto _ : state) e.StepFixed();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParticleFrame20x500)->Unit(benchmark::kMicrosecond);

}  // namespace
