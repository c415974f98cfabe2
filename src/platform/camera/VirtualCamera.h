#pragma once
// A camera position the view can switch to: follows a target at an offset and turns to look
// at another, with optional damping. Activating its object (or enabling it) makes it the
// live camera: the most recently activated one wins; cameras activated in the same frame
// go by priority, then by order of activation. The CameraBrain blends to it.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/camera/CameraPose.h"

namespace engine {

class VirtualCamera : public Component {
public:
    enum class OffsetSpace { World, Target };

    int priority = 10;
    Ref<GameObject> follow;  // empty: the camera stays where its own transform is
    Ref<GameObject> lookAt;  // empty: it keeps its own transform's rotation
    glm::vec3 followOffset{0.0f, 2.0f, -5.0f};
    OffsetSpace followOffsetSpace = OffsetSpace::World;  // Target: the offset turns with the target
    glm::vec3 lookAtOffset{0.0f};
    float fieldOfView = 60.0f;
    // Seconds for the camera to make up about two thirds of a move; 0 = rigid.
    float followDamping = 0.0f;
    float lookAtDamping = 0.0f;

    // The pose computed in the latest frame (also written to this object's transform).
    const CameraPose& state() const { return state_; }
    // Counts as a fresh activation: this camera takes the view.
    void Prioritize();
    std::uint64_t activationOrder() const { return activationOrder_; }
    long long activationFrame() const { return activationFrame_; }
    bool isLive() const;

    // Recomputes the pose (the camera system calls it every frame, after LateUpdate).
    void UpdatePose(float dt);

    void Awake() override;
    void OnEnable() override;

private:
    CameraPose state_;
    bool snap_ = true;  // the first pose after activation ignores damping
    std::uint64_t activationOrder_ = 0;
    long long activationFrame_ = -1;
};

}  // namespace engine
