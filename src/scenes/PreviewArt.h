#pragma once
// The preview scene's own art: plain meshes and a few pictures, so the preview stands
// without the game's art (which lives in src/art).
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/SpriteLibrary.h"

namespace dressup::preview {

engine::MeshHandle Box(const glm::vec3& size, const glm::vec4& color, const glm::vec3& offset = glm::vec3(0.0f));
engine::MeshHandle Sphere(float radius, const glm::vec4& color, const glm::vec3& scale = glm::vec3(1.0f), int seg = 24,
                          int rings = 16);
engine::MeshHandle Cylinder(float r0, float r1, float height, const glm::vec4& color, int seg = 20);
// 0xRRGGBB as a colour.
glm::vec4 Hex(std::uint32_t rgb, float a = 1.0f);
// "preview_heart" and the white UI pictures ("preview_panel", "preview_button",
// "preview_bar", "preview_disc"), once per library.
void RegisterPreviewSprites(engine::SpriteLibrary& lib);

}  // namespace dressup::preview
