#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
    for (const auto& a : animators_)
        if (a.get() == &animator) return;
    animators_.emplace_back(animator);
}

void AnimatorSystem::OnPhase(Phase phase) {
    if (phase != Phase::Animation) return;
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
                     animators_.end());
    const TimeState& t = engine_.time();
    // By index over the count at the start: an event may create animators (they start next frame).
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    }
}

}  // namespace engine
