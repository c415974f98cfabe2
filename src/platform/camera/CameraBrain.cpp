#include "platform/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"

namespace engine {

namespace {

// The unit direction `w` of the way from `a` to `b` round the vertical: heading the
// shorter way round (half a turn goes the positive way), height angle and all in proportion,
// so a swing from behind a subject to its front passes beside it, never over or through it.
glm::vec3 OrbitDirection(const glm::vec3& a, const glm::vec3& b, float w) {
    constexpr float kPi = 3.14159265358979f;
    const float headingA = std::atan2(a.x, a.z), headingB = std::atan2(b.x, b.z);
    float turn = headingB - headingA;
    while (turn > kPi) turn -= 2.0f * kPi;
    while (turn <= -kPi) turn += 2.0f * kPi;
    const float heading = headingA + turn * w;
    const float height = std::asin(std::clamp(a.y, -1.0f, 1.0f)) * (1.0f - w) + std::asin(std::clamp(b.y, -1.0f, 1.0f)) * w;
    return {std::cos(height) * std::sin(heading), std::sin(height), std::cos(height) * std::cos(heading)};
}

CameraPose Mix(const CameraPose& a, const CameraPose& b, float w) {
    CameraPose out;
    out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w;
    const glm::vec3 ra = a.position - a.subject, rb = b.position - b.subject;
    const float la = glm::length(ra), lb = glm::length(rb);
    if (a.hasSubject && b.hasSubject && la > 1e-3f && lb > 1e-3f) {
        // Both frame a subject: the view swings round the subjects at a blended distance and
        // keeps each camera's framing of its own, so a cut from behind a runner to in front of
        // her turns the view round her instead of through her and the scenery beside.
        out.hasSubject = true;
        out.subject = glm::mix(a.subject, b.subject, w);
        out.position = out.subject + OrbitDirection(ra / la, rb / lb, w) * (la + (lb - la) * w);
        const glm::quat framingA = glm::inverse(LookRotation(-ra)) * a.rotation;
        const glm::quat framingB = glm::inverse(LookRotation(-rb)) * b.rotation;
        out.rotation = glm::normalize(LookRotation(out.subject - out.position) * glm::slerp(framingA, framingB, w));
        return out;
    }
    out.position = glm::mix(a.position, b.position, w);
    out.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, w));
    return out;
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
