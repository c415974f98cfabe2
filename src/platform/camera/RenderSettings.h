#pragma once
// The look of the scene around the objects: the sky, fog and ambient light. Environments
// set it when a scene starts (each match picks a random sky and fog colour); the desktop
// renderer reads it every frame. One per engine: `engine.system<RenderSettings>()`.
#include <glm/glm.hpp>
#include <string>

#include "platform/Engine.h"

namespace engine {

// A gradient sky with an optional sun disc.
struct SkyMaterial {
    std::string name = "Default Sky";
    glm::vec4 topColor{0.27f, 0.52f, 0.86f, 1.0f};
    glm::vec4 horizonColor{0.78f, 0.86f, 0.95f, 1.0f};
    glm::vec4 bottomColor{0.45f, 0.45f, 0.50f, 1.0f};
    bool sun = false;
    glm::vec3 sunDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
    glm::vec4 sunColor{1.0f, 0.95f, 0.8f, 1.0f};
    float sunSize = 0.04f;  // angular radius, radians
};

class RenderSettings : public EngineSystem {
public:
    explicit RenderSettings(Engine& /*engine*/) {}

    SkyMaterial skybox;
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;  // linear fog
    float fogEndDistance = 300.0f;
    glm::vec4 ambientLight{0.4f, 0.4f, 0.45f, 1.0f};

    // Back to the defaults above (a scene builder that wants a clean slate).
    void Reset() { *this = RenderSettings(); }
    // Share of the fog colour at `distance` (0 without fog; an empty range fogs at its start).
    float FogAmount(float distance) const;

    static RenderSettings& Current() { return Engine::Current().system<RenderSettings>(); }

private:
    RenderSettings() = default;
};

}  // namespace engine
