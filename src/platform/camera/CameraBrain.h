#pragma once
// Sits on the main camera and drives it: each frame (after LateUpdate) it takes the live
// virtual camera's pose and, when the live camera changes, blends from the previous one
// over the default blend. The final pose is written to the camera's transform and field of
// view, for the renderer.
#include "platform/Component.h"
#include "platform/camera/CameraPose.h"
#include "platform/camera/VirtualCamera.h"

namespace engine {

struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };
    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds
};

class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    const CameraPose& pose() const { return pose_; }
    VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    // Eased weight of the live camera during a blend (1 when not blending).
    float blendWeight() const;

    // Called by the camera system once per frame.
    void Tick(float dt);

    void Awake() override;

private:
    Ref<VirtualCamera> live_;
    bool hadLive_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendTime_ = 0.0f;
    CameraBlend::Style blendStyle_ = CameraBlend::Style::EaseInOut;
    Ref<VirtualCamera> from_;  // the camera blended from, while it exists
    CameraPose fromPose_;      // its last pose (or the mid-blend pose a new blend starts from)
    CameraPose pose_;
};

}  // namespace engine
