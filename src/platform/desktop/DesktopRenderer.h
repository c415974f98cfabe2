#pragma once
// Everything the GPU needs for a frame: the sprite and glyph atlases, the mesh cache, the
// quad batch, and the two passes (3D scene, then the UI canvases on top).
#include <memory>
#include <string>

#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/desktop/UiRenderer.h"

namespace engine {

class Engine;

class DesktopRenderer {
public:
    // `fontDir`: the game's bundled fonts (assets/fonts).
    bool Init(const std::string& fontDir, std::string* error);
    // Draws the engine's state into the current framebuffer of `width` x `height` pixels.
    void Draw(Engine& engine, int width, int height, long long frame);
    void Shutdown();
    // On a software rasteriser the frame's colours are not cleared (the sky covers them).
    void setSoftwareRasteriser(bool software) { clearColour_ = !software; }

    SpriteAtlas& atlas() { return atlas_; }
    GlyphAtlas& glyphs() { return glyphs_; }
    MeshCache& meshes() { return meshes_; }
    const SceneStats& sceneStats() const { return scene_.stats(); }
    SceneRenderer& scene() { return scene_; }
    int drawCalls() const { return quads_.drawCalls() + scene_.stats().meshesDrawn + 1; }

private:
    SpriteAtlas atlas_;
    GlyphAtlas glyphs_;
    MeshCache meshes_;
    QuadBatch quads_;
    SceneRenderer scene_;
    UiRenderer ui_;
    long long drawn_ = 0;
    bool clearColour_ = true;
};

}  // namespace engine
