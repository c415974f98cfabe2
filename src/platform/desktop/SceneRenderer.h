#pragma once
// Draws the 3D scene of one frame: the sky, opaque lit meshes (front to back, culled to the
// view), soft blob shadows, then everything blended from far to near — transparent meshes,
// sprites, world text and particles.
#include <string>
#include <vector>

#include "platform/desktop/GlShader.h"
#include "platform/desktop/SceneView.h"

namespace engine {

class Engine;
class GlyphAtlas;
class MeshCache;
class QuadBatch;
class SpriteAtlas;
class SpriteLibrary;

struct SceneStats {
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int sprites = 0;
    int texts = 0;
    int particles = 0;
    int shadows = 0;
};

struct RenderContext {
    Engine& engine;
    const ViewState& view;
    const EnvironmentState& env;
    SpriteAtlas& atlas;
    SpriteLibrary& sprites;
    GlyphAtlas& glyphs;
    MeshCache& meshes;
    QuadBatch& quads;
    long long frame;
};

class SceneRenderer {
public:
    bool Init(std::string* error);
    void Draw(RenderContext& ctx);
    const SceneStats& stats() const { return stats_; }

private:
    void DrawSky(const RenderContext& ctx);
    void BeginMeshPass(const RenderContext& ctx);

    GlShader sky_;
    GlShader mesh_;
    unsigned emptyVao_ = 0;
    SceneStats stats_;
};

}  // namespace engine
