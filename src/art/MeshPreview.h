#pragma once
// A tiny software renderer for meshes: orthographic, z-buffered, soft toon shading with a
// coloured outline. The selector pictures and skin icons are drawn with it from the very
// meshes the match shows, so a picture always matches its garment; tests use it to compare
// silhouettes at phone size.
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "art/Canvas.h"
#include "platform/render/Mesh.h"

namespace art {

struct PreviewItem {
    const engine::Mesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    Color tint{1.0f};
};

struct PreviewCamera {
    glm::vec3 target{0.0f};
    float yawDegrees = 0.0f;     // 0 looks at the front (+Z side) of a character
    float pitchDegrees = 10.0f;  // positive looks down from above
    float viewHeight = 2.0f;     // scene units from the image's bottom to its top
};

struct PreviewStyle {
    bool outline = true;
    float outlineWidth = 1.5f;     // in output pixels
    float outlineDarken = 0.55f;   // outline = surface colour times this
    glm::vec3 lightDirection{-0.45f, 0.75f, 0.6f};  // towards the light
    float ambient = 0.58f;
    float rim = 0.22f;
    int supersample = 2;
    int bandRows = 32;  // output rows painted per pass (working memory; the picture is the same)
};

// Frames the items' bounds seen from yaw/pitch, with `margin` (fraction) around them.
PreviewCamera FitCamera(std::span<const PreviewItem> items, float yawDegrees, float pitchDegrees, float margin = 0.08f,
                        float aspect = 1.0f);
// Renders onto a transparent image of width x height.
Image RenderPreview(std::span<const PreviewItem> items, const PreviewCamera& camera, int width, int height,
                    const PreviewStyle& style = {});

}  // namespace art
