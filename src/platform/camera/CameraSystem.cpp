/*
 * Collects cameras and brains as they register, picks the live camera by comparing activation
 * data, and runs both groups once per frame. Step computes the poses first because each brain's
 * Tick asks Live for a camera and reads its state.
 */
#include "platform/camera/CameraSystem.h"

#include <algorithm>
#include <tuple>

namespace engine {

void CameraSystem::Register(VirtualCamera& camera) {
    for (const auto& c : cameras_)
        if (c.get() == &camera) return;
    cameras_.emplace_back(camera);
}

void CameraSystem::Register(CameraBrain& brain) {
    for (const auto& b : brains_)
        if (b.get() == &brain) return;
    brains_.emplace_back(brain);
}

VirtualCamera* CameraSystem::Live() const {
    VirtualCamera* best = nullptr;
    // Tuples compare left to right: frame 10 with priority 5 beats frame 9 with priority 50.
    // Priority matters only within one frame, and the activation order settles what is left.
    auto key = [](const VirtualCamera& c) { return std::make_tuple(c.activationFrame(), c.priority, c.activationOrder()); };
    for (const auto& r : cameras_) {
        VirtualCamera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!best || key(*c) > key(*best)) best = c;
    }
    return best;
}

void CameraSystem::OnPhase(Phase phase) {
    if (phase != Phase::LateUpdate) return;
    Step(engine_.time().deltaTime, engine_.time().unscaledDeltaTime);
}

void CameraSystem::Step(float dt, float unscaledDt) {
    auto gone = [](const auto& r) { return !r; };
    // The loops below dereference without a null check, so dead references must go first.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), gone), cameras_.end());
    brains_.erase(std::remove_if(brains_.begin(), brains_.end(), gone), brains_.end());
    for (const auto& c : cameras_)
        if (c->isActiveAndEnabled()) c->UpdatePose(dt);
    for (const auto& b : brains_)
        if (b->isActiveAndEnabled()) b->Tick(b->ignoreTimeScale ? unscaledDt : dt);
}

}  // namespace engine
