#pragma once
// Text in the 3D scene (name tags, heart counter, star count): one or more lines centred on
// the object, `size` world units tall per line, turned to face the camera unless
// `facesCamera` is off (then it lies in the object's local XY plane).
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace engine {

class WorldText : public Component {
public:
    WorldText() = default;
    explicit WorldText(std::string t, float s = 0.4f) : text(std::move(t)), size(s) {}

    std::string text;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.23f, 0.16f, 0.29f, 1.0f};  // alpha 0: no outline
    float size = 0.4f;           // world height of one line
    bool facesCamera = true;
    bool bold = true;
    int sortingOrder = 0;

    void Awake() override;
};

}  // namespace engine
