/*
 * Keeps a list of references to particle effects and, in the animation phase, removes the empty
 * ones before stepping the rest with scaled or unscaled frame time.
 */
#include "platform/fx/ParticleEffectSystem.h"

#include <algorithm>

namespace engine {

void ParticleEffectSystem::Register(ParticleEffect& effect) {
    // An effect listed twice would be simulated twice a frame.
    for (const auto& e : effects_)
        if (e.get() == &effect) return;
    effects_.emplace_back(effect);
}

// The counter rises on each call, so the order of calls decides which seed an effect gets.
std::uint64_t ParticleEffectSystem::NextSeed() {
    // SplitMix step over the engine seed: distinct, repeatable seeds per effect.
    std::uint64_t z = engine_.options().seed + 0x9E3779B97F4A7C15ull * (++created_);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Zero is never returned; 1 takes its place.
    return z != 0 ? z : 1;
}

int ParticleEffectSystem::liveParticleCount() const {
    int n = 0;
    for (const auto& e : effects_)
        if (e) n += e->particleCount();
    return n;
}

void ParticleEffectSystem::OnPhase(Phase phase) {
    if (phase != Phase::Animation) return;
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const Ref<ParticleEffect>& e) { return !e; }),
                   effects_.end());
    const TimeState& t = engine_.time();
    for (const auto& r : effects_) {
        ParticleEffect* e = r.get();
        if (!e || !e->isActiveAndEnabled()) continue;
        e->Simulate(e->settings.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    }
}

}  // namespace engine
