#include "platform/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"

namespace engine {

namespace {
CameraPose Mix(const CameraPose& a, const CameraPose& b, float w) {
    return {glm::mix(a.position, b.position, w), glm::normalize(glm::slerp(a.rotation, b.rotation, w)),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w};
}
}  // namespace

void CameraBrain::Awake() {
    engine().system<CameraSystem>().Register(*this);
    pose_.position = transform().position();
    pose_.rotation = transform().rotation();
    if (const Camera* c = GetComponent<Camera>()) pose_.fieldOfView = c->fieldOfView;
}

float CameraBrain::blendWeight() const {
    if (!blending_ || !(blendTime_ > 0.0f)) return 1.0f;
    const float t = std::clamp(blendElapsed_ / blendTime_, 0.0f, 1.0f);
    return blendStyle_ == CameraBlend::Style::Linear ? t : t * t * (3.0f - 2.0f * t);
}

void CameraBrain::Tick(float dt) {
    VirtualCamera* live = engine().system<CameraSystem>().Live();
    if (live != live_.get()) {
        const bool canBlend = hadLive_ && live && defaultBlend.style != CameraBlend::Style::Cut &&
                              std::isfinite(defaultBlend.time) && defaultBlend.time > 0.0f;
        if (canBlend) {
            // Blend from the outgoing camera as it moves on; a blend cut short starts from
            // where the view is now.
            if (blending_ || !live_) {
                from_.reset();
                fromPose_ = pose_;
            } else {
                from_ = live_;
                fromPose_ = live_->state();
            }
            blending_ = true;
            blendElapsed_ = 0.0f;
            blendTime_ = defaultBlend.time;
            blendStyle_ = defaultBlend.style;
        } else {
            blending_ = false;
            from_.reset();
        }
        live_ = live;
        hadLive_ = hadLive_ || live;
    }
    if (!live) {
        // Nothing to follow: the camera stays where it is.
        blending_ = false;
        pose_.position = transform().position();
        pose_.rotation = transform().rotation();
        if (const Camera* c = GetComponent<Camera>()) pose_.fieldOfView = c->fieldOfView;
        return;
    }
    if (blending_) {
        blendElapsed_ += std::max(0.0f, dt);
        if (blendElapsed_ >= blendTime_) {
            blending_ = false;
            from_.reset();
        }
    }
    const CameraPose& target = live->state();
    if (blending_) {
        if (from_) fromPose_ = from_->state();
        pose_ = Mix(fromPose_, target, blendWeight());
    } else {
        pose_ = target;
    }
    transform().setPosition(pose_.position);
    transform().setRotation(pose_.rotation);
    if (Camera* c = GetComponent<Camera>()) c->fieldOfView = pose_.fieldOfView;
}

}  // namespace engine
