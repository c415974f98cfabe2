#pragma once
// The scene's sun: a directional light with an ambient term. The first active light of the
// scene lights every lit mesh; without one the renderer uses a soft default.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace engine {

class Light : public Component {
public:
    glm::vec3 direction{-0.35f, -0.8f, 0.45f};  // the way the light travels (world space)
    glm::vec3 color{1.0f, 0.95f, 0.86f};
    float intensity = 1.0f;
    glm::vec3 ambientColor{0.52f, 0.5f, 0.6f};
    // When set, `direction` follows the object's forward axis instead.
    bool useTransform = false;

    glm::vec3 worldDirection() const;
    void Awake() override;
};

}  // namespace engine
