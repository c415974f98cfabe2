#pragma once
// The camera that draws the scene: lens and clear colour. Its object's transform is the
// view; a CameraBrain on the same object moves it to the live virtual camera's pose.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // rgba, behind the sky
    bool isMain = true;

    // The first active, enabled camera marked main, or null.
    static Camera* main();
};

}  // namespace engine
