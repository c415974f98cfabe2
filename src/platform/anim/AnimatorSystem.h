#pragma once
// Advances every active and enabled animator once per frame, at the animation phase (after
// Update, routines and tweens), in the order the animators awoke.
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace engine {

class AnimatorSystem : public EngineSystem {
public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Phase phase) override;
    void Register(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
