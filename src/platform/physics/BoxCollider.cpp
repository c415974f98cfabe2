#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    // The world half extent along each axis is the sum of the absolute projected local half axes.
    const glm::vec3 h = glm::abs(size) * 0.5f;
    const glm::mat3 r(m);
    glm::vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(r[axis]) * h[axis];
    return {c, e * 2.0f};
}

}  // namespace engine
