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

// Whether the next frame of a paced loop is wanted at once (see DesktopRenderer::
// setFrameUrgent), from the seconds the last one took of its budget: not when it took under
// 40%, yes over 60%, and in between as before (no flip-flopping at one threshold).
inline bool NextFrameUrgent(double spent, double budget, bool urgent) {
    if (spent < budget * 0.4) return false;
    if (spent > budget * 0.6) return true;
    return urgent;
}

class DesktopRenderer {
public:
    // `fontDir`: the game's bundled fonts (assets/fonts).
    bool Init(const std::string& fontDir, std::string* error);
    // Draws the engine's state into the current framebuffer of `width` x `height` pixels.
    void Draw(Engine& engine, int width, int height, long long frame);
    void Shutdown();
    // Meshes drawn per flush on a software rasteriser (measured on llvmpipe at 540x960, a
    // match of ~8k triangles: ~10% off the median frame against one flush at the end, for
    // ~1 ms more CPU a frame on its threads, which each part wakes; every 1500 gains 3% more
    // for twice that CPU, every 700 less).
    static constexpr int SoftwareFlushTriangles = 3000;
    // On a software rasteriser the frame's colours are not cleared (the sky covers them) and
    // the meshes go to its threads in parts, while the frame is wanted at once (see
    // setFrameUrgent).
    void setSoftwareRasteriser(bool software) {
        software_ = software;
        ApplyFlushes();
    }
    // Whether the frame's time counts (true by default): a frame loop paced with time to
    // spare turns it off and saves the CPU that drawing in parts costs.
    void setFrameUrgent(bool urgent) {
        urgent_ = urgent;
        ApplyFlushes();
    }
    bool frameUrgent() const { return urgent_; }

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
    void ApplyFlushes() { scene_.setFlushEvery(software_ && urgent_ ? SoftwareFlushTriangles : 0); }

    long long drawn_ = 0;
    bool software_ = false;
    bool urgent_ = true;
};

}  // namespace engine
