#pragma once
// A box collider: `center` and `size` in the object's local space. Its bounds are the world
// box around the transformed corners, so a box turned 180 degrees about the vertical axis
// (every runway piece) keeps its exact extent.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& boxSize, const glm::vec3& boxCenter = glm::vec3(0.0f), bool trigger = false)
        : center(boxCenter), size(boxSize) {
        isTrigger = trigger;
    }

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds bounds() const override;
};

}  // namespace engine
