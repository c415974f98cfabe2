#pragma once
// A sphere collider: `center` in local space, `radius` scaled by the largest axis of the
// object's world scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, const glm::vec3& sphereCenter = glm::vec3(0.0f), bool trigger = false)
        : center(sphereCenter), radius(sphereRadius) {
        isTrigger = trigger;
    }

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;
    bool Overlaps(const Collider& other) const override;
};

}  // namespace engine
