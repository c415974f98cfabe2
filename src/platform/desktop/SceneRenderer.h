#pragma once
// Draws the 3D scene of one frame: the sky, opaque lit meshes (front to back, culled to the
// view), soft blob shadows, then everything blended from far to near — transparent meshes,
// sprites, world text and particles.
#include <array>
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
    int triangles = 0;  // of meshes, after culling
    int flushes = 0;    // handed to the rasteriser before the frame's end (setFlushEvery)
};

// Triangles drawn per object in one frame, by the object's path ("NPC/model/.../Head");
// kept only while asked for (`dressup bench window --meshes N`), to see what a frame costs.
using TriangleTally = std::vector<std::pair<std::string, int>>;

// The sky grid's size, and the screen heights (NDC, bottom to top) of its rows for a horizon
// at `horizon` (NDC; beyond -1 or 1 when off screen): one row on the horizon, the rest
// crowding towards it, where the gradient turns fastest.
constexpr int kSkyColumns = 6;
constexpr int kSkyRows = 16;
std::array<float, kSkyRows + 1> SkyRows(float horizon);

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
    void setTallying(bool on) { tallying_ = on; }
    // Hands the opaque meshes to the rasteriser every `triangles` (0: only at the frame's
    // end). A software rasteriser bins on this thread and shades on its own threads once a
    // batch is flushed: flushed in parts, the shading of one overlaps the binning of the
    // next. A tiling GPU would load and store its tiles again at every flush: never there.
    void setFlushEvery(int triangles) { flushEvery_ = triangles; }
    const TriangleTally& tally() const { return tally_; }

private:
    void DrawSky(const RenderContext& ctx, bool behindMeshes);
    // Sets the pass uniforms of the mesh programs (building them the first time); false
    // when they do not build.
    bool BeginMeshPass(const RenderContext& ctx);
    static void SetPassUniforms(const RenderContext& ctx, GlShader& program);

    struct MeshProgram {
        GlShader shader;
        int uModel = -1, uNormal = -1, uColor = -1, uUnlit = -1, uUvRect = -1;
    };
    bool BuildMeshProgram(MeshProgram& p, const char* name, const char* vertex, const char* fragment, std::string* error);

    GlShader sky_;
    MeshProgram meshPlain_, meshTextured_;  // textured only where a mesh names a sprite
    const MeshProgram* current_ = nullptr;
    bool meshProgramsTried_ = false, meshProgramsOk_ = false;
    unsigned skyVao_ = 0, skyVbo_ = 0, skyIbo_ = 0;
    int skyIndexCount_ = 0;
    int skyRows_ = -1;  // the uRows uniform
    unsigned boundTexture_ = 0;
    SceneStats stats_;
    bool tallying_ = false;
    int flushEvery_ = 0;
    TriangleTally tally_;
};

}  // namespace engine
