#pragma once
// What one frame of the 3D scene is seen through and lit by: the camera's pose and lens,
// and the environment (sky, fog, sun). Resolved from the engine every frame.
#include <glm/glm.hpp>

namespace engine {

class Engine;

struct ViewState {
    glm::mat4 view{1.0f};
    glm::mat4 proj{1.0f};
    glm::mat4 viewProj{1.0f};
    glm::vec3 position{0.0f, 3.0f, -6.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float fovY = 60.0f;  // degrees
    float nearZ = 0.1f;
    float farZ = 400.0f;
    int width = 1;       // pixels
    int height = 1;
};

struct EnvironmentState {
    glm::vec3 skyTop{0.38f, 0.62f, 0.98f};
    glm::vec3 skyHorizon{0.99f, 0.83f, 0.90f};
    glm::vec3 skyBottom{0.86f, 0.74f, 0.86f};
    bool fog = true;
    glm::vec3 fogColor{0.97f, 0.84f, 0.91f};
    float fogStart = 25.0f;
    float fogEnd = 140.0f;
    glm::vec3 lightDirection{-0.35f, -0.8f, 0.45f};  // the way light travels
    glm::vec3 lightColor{1.0f, 0.95f, 0.86f};
    float lightIntensity = 1.0f;
    glm::vec3 ambient{0.52f, 0.5f, 0.6f};
    bool sunDisc = false;
    float sunSize = 0.04f;                            // angular radius, radians
    glm::vec3 sunColor{1.0f, 0.95f, 0.8f};
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.45f};     // the way its light travels
};

// The camera brain's final pose and lens for a screen of this size (a default view of the
// origin when the scene has no camera).
ViewState ResolveView(Engine& engine, int width, int height);
// The scene's render settings and its sun.
EnvironmentState ResolveEnvironment(Engine& engine);

// A view from a pose (used by ResolveView and by tests).
ViewState MakeView(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up, float fovY, float nearZ,
                   float farZ, int width, int height);

}  // namespace engine
