#pragma once
// Draws a mesh at its object's transform: vertex colours times the material colour, lit by
// the scene's light unless `unlit`, optionally textured by a sprite of the SpriteLibrary
// (through the mesh's uvs). Casters of shadows get one soft blob on the ground per figure
// (see BlobShadow).
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshHandle m, const glm::vec4& c = glm::vec4(1.0f)) : mesh(std::move(m)), color(c) {}

    MeshHandle mesh;
    glm::vec4 color{1.0f};      // material colour; alpha below 1 draws it blended, after the opaque ones
    std::string textureSprite;  // empty: no texture
    bool castShadow = false;
    bool unlit = false;
    int layer = 0;              // draw order among renderers of the same kind: higher later (on top)

    void Awake() override;
};

}  // namespace engine
