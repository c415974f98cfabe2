/*
 * Computes a camera's pose from its follow and look-at targets, easing from the previous pose kept
 * in state_. Activation stamps an order and frame for the camera system to compare, and makes the
 * next UpdatePose jump straight to its goal.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/camera/CameraSystem.h"

namespace engine {

namespace {
// Share of the remaining move made in `dt` with time constant `damping`.
float Approach(float dt, float damping) {
    // Zero, negative or non-finite damping means no easing: the whole move is made at once.
    if (!(damping > 0.0f) || !std::isfinite(damping)) return 1.0f;
    // With dt equal to damping the share is 1 - exp(-1), about 0.63. The exponential makes two
    // half steps cover the same share as one full step.
    return 1.0f - std::exp(-std::max(0.0f, dt) / damping);
}
}  // namespace

void VirtualCamera::Awake() {
    engine().system<CameraSystem>().Register(*this);
    // Gives state() a usable pose before the first UpdatePose.
    state_.position = transform().position();
    state_.rotation = transform().rotation();
    state_.fieldOfView = fieldOfView;
}

void VirtualCamera::OnEnable() { Prioritize(); }

void VirtualCamera::Prioritize() {
    activationOrder_ = engine().system<CameraSystem>().NextActivation();
    activationFrame_ = engine().time().frameCount;
    snap_ = true;
}

bool VirtualCamera::isLive() const {
    const CameraSystem* s = engine().findSystem<CameraSystem>();
    return s && s->Live() == this;
}

void VirtualCamera::UpdatePose(float dt) {
    const float followShare = snap_ ? 1.0f : Approach(dt, followDamping);
    const float lookShare = snap_ ? 1.0f : Approach(dt, lookAtDamping);
    snap_ = false;

    glm::vec3 position = transform().position();
    if (GameObject* target = follow.get()) {
        const Transform& t = target->transform();
        const glm::vec3 offset = followOffsetSpace == OffsetSpace::Target ? t.rotation() * followOffset : followOffset;
        // Eases from the last computed position, not from the transform, which other code may have
        // moved.
        position = glm::mix(state_.position, t.position() + offset, followShare);
    }
    glm::quat rotation = transform().rotation();
    state_.hasSubject = false;
    if (GameObject* target = follow.get()) {
        state_.hasSubject = true;
        state_.subject = target->transform().position();
    }
    // Runs after the follow block, so a look-at target replaces the followed one as subject.
    if (GameObject* target = lookAt.get()) {
        state_.hasSubject = true;
        state_.subject = target->transform().position() + lookAtOffset;
        const glm::vec3 dir = state_.subject - position;
        // Closer than about 1e-5 units there is no usable direction to normalize, so the last
        // rotation is kept.
        if (glm::dot(dir, dir) > 1e-10f) {
            rotation = glm::slerp(state_.rotation, LookRotation(dir), lookShare);
        } else {
            rotation = state_.rotation;
        }
    }
    state_.position = position;
    state_.rotation = glm::normalize(rotation);
    state_.fieldOfView = fieldOfView;
    // Written back only where a target drives the value; otherwise the object's own transform
    // stays the source.
    if (follow) transform().setPosition(state_.position);
    if (lookAt) transform().setRotation(state_.rotation);
}

}  // namespace engine
