#pragma once
// Steps every live particle effect once per frame at the animation phase.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/fx/ParticleEffect.h"

namespace engine {

class ParticleEffectSystem : public EngineSystem {
public:
    explicit ParticleEffectSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Phase phase) override;
    void Register(ParticleEffect& effect);
    // A seed for an effect that has none: the engine seed mixed with the creation order, so
    // a replay gets the same particles without drawing from the game's own generator.
    std::uint64_t NextSeed();
    const std::vector<Ref<ParticleEffect>>& effects() const { return effects_; }
    int liveParticleCount() const;

private:
    Engine& engine_;
    std::vector<Ref<ParticleEffect>> effects_;
    std::uint64_t created_ = 0;
};

}  // namespace engine
