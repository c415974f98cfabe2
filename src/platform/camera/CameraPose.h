#pragma once
// Where a camera is and how it looks: what virtual cameras compute and the brain blends.
#include <glm/glm.hpp>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // forward is +Z, as Transform::LookAt
    float fieldOfView = 60.0f;                   // vertical, degrees
    // What the camera frames, when it follows or looks at something: the brain swings a blend
    // between two such cameras around their subjects instead of through them.
    bool hasSubject = false;
    glm::vec3 subject{0.0f};
};

// The rotation that looks along `direction` (not zero) with +Y up; never straight up or down
// with +Y up: another up then.
inline glm::quat LookRotation(const glm::vec3& direction) {
    const glm::vec3 n = glm::normalize(direction);
    const glm::vec3 up = std::abs(n.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(n, up);
}

}  // namespace engine
