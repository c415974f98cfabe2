#pragma once
// A picture of the SpriteLibrary in the 3D scene (emoji faces, underlines, signs): a quad of
// `size` world units centred on the object (offset by `pivot`), in the object's local XY
// plane, or turned to face the camera when `billboard`. Drawn blended, after opaque meshes,
// farthest first.
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, const glm::vec2& s = glm::vec2(1.0f))
        : sprite(std::move(spriteName)), size(s) {}

    std::string sprite;          // empty: a plain quad of `color`
    glm::vec4 color{1.0f};       // multiplies the picture; alpha fades it
    glm::vec2 size{1.0f};        // world units, before the transform's scale
    glm::vec2 pivot{0.5f};       // the point of the quad at the object's position (0..1)
    bool billboard = false;
    bool flipX = false;
    int sortingOrder = 0;        // higher draws later among sprites at the same depth

    void Awake() override;
};

}  // namespace engine
