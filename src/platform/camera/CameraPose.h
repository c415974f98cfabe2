#pragma once
// Where a camera is and how it looks: what virtual cameras compute and the brain blends.
#include <glm/glm.hpp>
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

}  // namespace engine
