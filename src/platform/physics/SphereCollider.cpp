/*
 * Places the local sphere in world space and tests it by squared distance, against another
 * sphere's centre or the closest point of the other collider's bounds.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace engine {

glm::vec3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    const glm::vec3 s = glm::abs(transform().lossyScale());
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the absolute values keep a mirrored object's
    // radius positive.
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const { return {worldCenter(), glm::vec3(2.0f * worldRadius())}; }

bool SphereCollider::Overlaps(const Collider& other) const {
    const glm::vec3 c = worldCenter();
    const float r = worldRadius();
    if (const auto* s = dynamic_cast<const SphereCollider*>(&other)) {
        const float rr = r + s->worldRadius();
        const glm::vec3 d = s->worldCenter() - c;
        // Spheres that just touch count as overlapping.
        return glm::dot(d, d) <= rr * rr;
    }
    const glm::vec3 d = other.bounds().ClosestPoint(c) - c;
    return glm::dot(d, d) <= r * r;
}

}  // namespace engine
