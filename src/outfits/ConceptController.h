#pragma once
// The concept banner's slide-in: each time the banner is shown it starts at anchored
// position (0, 0) and glides back to its resting height after a short delay.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class RectTransform;
}

class ConceptController : public engine::Component {
public:
    float SpeedTime = 0.5f;
    float TimeDelay = 1.0f;
    glm::vec2 _oldPos{0.0f};
    engine::Ref<engine::RectTransform> _rf;

    void OnEnable() override;
};
