#pragma once
// A praise effect object that hides itself once its particles have finished.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class ParticleEffect;
class AudioSource;
}  // namespace engine

class DeActiveEffDown : public engine::Component {
public:
    engine::Ref<engine::ParticleEffect> particleSystem;  // on the same object, found at creation
    engine::Ref<engine::AudioSource> audioSource;        // kept for scene data; not used

    void Awake() override;
    // Shows and plays the effect until it ends.
    void PlayEff();

private:
    engine::Routine HideWhenDone();
};
