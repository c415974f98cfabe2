/*
 * Draws one frame of the 3D scene through OpenGL: opaque meshes, the sky, blob shadows, then
 * everything see-through. Draw gathers renderers from the registry, culls them by frustum and size
 * on screen, and sorts the opaque ones near to far and the blended ones far to near. Meshes go
 * straight to GL through two programs, while shadows, sprites, text and particles go through the
 * shared quad batch. The two paths take turns with the GL state, so BeginMeshPass or the batch's
 * Begin must run at each change from one to the other. Init must succeed before the first Draw, as
 * the sky grid and program are made there.
 */
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/MeshCache.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/Shaders.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/desktop/TextLayout.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/fx/ParticleEffectSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace engine {

namespace {

// Six planes facing inwards, each as a normal in xyz and an offset in w. They come from the clip
// rule -w <= x, y, z <= w, so the matrix must be a view-projection with OpenGL's -1..1 depth.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    explicit Frustum(const glm::mat4& m) {
        // glm stores columns, so row i is gathered from element i of each column.
        const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
        // Dividing by the normal's length turns dot + w into a distance in world units, which
        // Sphere compares with a radius.
        for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    }
    // False only when the sphere lies wholly behind one plane. A sphere just outside a corner of
    // the frustum can still pass, which costs a draw but never drops something visible.
    bool Sphere(const glm::vec3& c, float r) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

// The largest stretch of a model matrix's axes: how much a mesh's radius grows in the world.
float MaxAxisScale(const glm::mat4& model) {
    // The first three columns are the images of the unit axes, so their lengths are the scales: a
    // scale of (2, 1, 0.5) gives 2. The largest keeps a bounding sphere big enough under uneven
    // scaling.
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

// An opaque mesh that passed culling. The pointers are borrowed and serve only within the Draw
// call that collected them.
struct MeshItem {
    const MeshRenderer* renderer;
    const GpuMesh* gpu;
    glm::mat4 model;
    float depth;
};

// Everything drawn blended, sorted far to near.
struct BlendItem {
    // Tells what ptr points to; the drawing loop casts by it, so kind and ptr must be set
    // together.
    enum Kind { Mesh, Sprite, Text, Particles } kind;
    float depth;
    // Breaks ties between items at nearly the same depth, lower first: the layer for a mesh, the
    // sortingOrder for a sprite or text, 0 for particles.
    int order;
    const void* ptr;
    // Filled in for meshes only; the other kinds read their transform again when drawn.
    glm::mat4 model{1.0f};
    const GpuMesh* gpu = nullptr;
};

// Glyph pixel sizes used for world text: steps of about 12%, so a text that grows in a tween
// reuses a few rasterisations instead of one per frame.
int QuantisedPx(float px) {
    // A step serves sizes up to 6% above it: 14 reaches 14.84, so 15 px takes 16. Sizes under 10
    // take 10, and anything past the last step takes 128. The steps must stay in ascending order,
    // as the first match wins.
    static const int steps[] = {10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 64, 72, 80, 90, 100, 112, 128};
    for (int s : steps)
        if (px <= static_cast<float>(s) * 1.06f) return s;
    return 128;
}

}  // namespace

static_assert(kSkyRows == 16, "the sky's vertex program declares uRows[17]: change the two together");

// Returns the heights of the sky grid's rows in screen space, rising from -1 (bottom) to 1 (top),
// packed closest around the horizon. A horizon outside -1..1 is allowed and means it is off
// screen.
std::array<float, kSkyRows + 1> SkyRows(float horizon) {
    std::array<float, kSkyRows + 1> rows{};
    constexpr int n = kSkyRows;
    const auto sq = [](float v) { return v * v; };
    if (horizon <= -1.0f || horizon >= 1.0f) {
        // Off screen: crowded towards the edge nearer to it.
        for (int k = 0; k <= n; ++k) {
            // With the horizon below the screen, row 8 of 16 lands at -1 + 2 * 0.25 = -0.5, so
            // half the rows fill the lowest quarter. With it above, the same row lands at 0.5.
            const float f = static_cast<float>(k) / n;
            rows[static_cast<std::size_t>(k)] = horizon <= -1.0f ? -1.0f + 2.0f * sq(f) : 1.0f - 2.0f * sq(1.0f - f);
        }
        return rows;
    }
    // On screen: a row on it, and rows on each side by the share of the screen it has,
    // spaced by the square of their distance from it.
    const int below = std::clamp(static_cast<int>(std::lround(static_cast<float>(n) * (horizon + 1.0f) * 0.5f)), 1, n - 1);
    // The clamp leaves at least one row step on each side, so neither loop divides by zero. A
    // horizon of 0.5 gives 12 steps below and 4 above.
    const int above = n - below;
    // Both loops write row `below`, and both give it exactly the horizon. For a horizon of 0, rows
    // 0, 4, 8, 12 and 16 land at -1, -0.25, 0, 0.25 and 1.
    for (int k = 0; k <= below; ++k)
        rows[static_cast<std::size_t>(k)] = horizon - (horizon + 1.0f) * sq(static_cast<float>(below - k) / static_cast<float>(below));
    for (int k = below; k <= n; ++k)
        rows[static_cast<std::size_t>(k)] = horizon + (1.0f - horizon) * sq(static_cast<float>(k - below) / static_cast<float>(above));
    return rows;
}

// Builds the sky program and its fixed grid; needs a current GL context. On failure it returns
// false before any buffer is made, with the reason left to Build to put in error.
bool SceneRenderer::Init(std::string* error) {
    // The mesh programs are built when a mesh is first drawn: a screen of UI only never
    // pays for them.
    if (!sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    // The sky grid: a point per column and row index; the rows' heights come each frame.
    std::vector<glm::vec2> verts;
    // x runs from 0 to 1 across the screen, but y is a row number from 0 to kSkyRows, not a
    // height. It picks an entry of uRows, so the rows can move each frame without touching this
    // buffer.
    for (int y = 0; y <= kSkyRows; ++y)
        for (int x = 0; x <= kSkyColumns; ++x)
            verts.emplace_back(static_cast<float>(x) / kSkyColumns, static_cast<float>(y));
    std::vector<std::uint16_t> idx;
    for (int y = 0; y < kSkyRows; ++y)
        for (int x = 0; x < kSkyColumns; ++x) {
            // a and b are neighbours on one row, c and e the points next to them on the following
            // row; each cell becomes the triangles a-b-e and a-e-c. Indices are 16-bit, so
            // (kSkyColumns + 1) * (kSkyRows + 1) points must fit in 65536.
            const auto a = static_cast<std::uint16_t>(y * (kSkyColumns + 1) + x);
            const auto b = static_cast<std::uint16_t>(a + 1), c = static_cast<std::uint16_t>(a + kSkyColumns + 1),
                       e = static_cast<std::uint16_t>(c + 1);
            for (std::uint16_t i : {a, b, e, a, e, c}) idx.push_back(i);
        }
    skyIndexCount_ = static_cast<int>(idx.size());
    gl::GenVertexArrays(1, &skyVao_);
    gl::GenBuffers(1, &skyVbo_);
    gl::GenBuffers(1, &skyIbo_);
    gl::BindVertexArray(skyVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(glm::vec2)), verts.data(), GL_STATIC_DRAW);
    // The vertex array records the index buffer bound while it is bound itself, so this must come
    // after BindVertexArray and before the unbinding below.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint16_t)), idx.data(),
                   GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    gl::BindVertexArray(0);
    skyRows_ = sky_.Uniform("uRows");
    return true;
}

// Fills the background. It leaves depth writes, blending and face culling off and the depth test
// on, so a caller that needs them otherwise must set them again.
void SceneRenderer::DrawSky(const RenderContext& ctx, bool behindMeshes) {
    const EnvironmentState& e = ctx.env;
    sky_.Use();
    const glm::mat4 inv = glm::inverse(ctx.view.viewProj);
    // The horizon's height on screen: the view ray's rise is linear in the screen height
    // (the far-plane points share one w), so two rays find where it is level.
    const auto rise = [&](float ndcY) {
        // A point on the far plane in the middle column of the screen, brought back to world
        // space. Its height above the camera is the ray's rise.
        const glm::vec4 far = inv * glm::vec4(0.0f, ndcY, 1.0f, 1.0f);
        return far.y / far.w - ctx.view.position.y;
    };
    const float r0 = rise(0.0f), slope = rise(1.0f) - r0;
    // Solves r0 + slope * y = 0: r0 = -20 and slope = 100 put the horizon at 0.2, a little above
    // the middle. When the rise hardly changes over the screen there is no crossing, so 2 or -2
    // places the horizon beyond the top or bottom edge, by whether the rays fall or rise.
    const float horizon = std::fabs(slope) > 1e-6f ? -r0 / slope : (r0 > 0.0f ? -2.0f : 2.0f);
    const std::array<float, kSkyRows + 1> rows = SkyRows(horizon);
    gl::Uniform1fv(skyRows_, kSkyRows + 1, rows.data());
    gl::UniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    gl::Uniform3f(sky_.Uniform("uCamPos"), ctx.view.position.x, ctx.view.position.y, ctx.view.position.z);
    gl::Uniform3f(sky_.Uniform("uTop"), e.skyTop.x, e.skyTop.y, e.skyTop.z);
    gl::Uniform3f(sky_.Uniform("uHorizon"), e.skyHorizon.x, e.skyHorizon.y, e.skyHorizon.z);
    gl::Uniform3f(sky_.Uniform("uBottom"), e.skyBottom.x, e.skyBottom.y, e.skyBottom.z);
    // The direction is that in which the light travels; negated, it points from the scene to the
    // sun. It must not be zero, as it is normalised.
    const glm::vec3 sun = -glm::normalize(e.sunDirection);
    gl::Uniform3f(sky_.Uniform("uSunDir"), sun.x, sun.y, sun.z);
    // Without a sun disc the light's own colour is used, its strength capped at 1.5 so that a very
    // bright light does not wash out the sky.
    const glm::vec3 sc = e.sunDisc ? e.sunColor : e.lightColor * std::min(e.lightIntensity, 1.5f);
    gl::Uniform3f(sky_.Uniform("uSunColor"), sc.x, sc.y, sc.z);
    // Drawn after the opaque meshes, behind them: only the pixels nothing covers are shaded.
    // With no mesh drawn every pixel is sky, and without the depth test whole tiles of it
    // are written at once.
    if (behindMeshes) {
        gl::Enable(GL_DEPTH_TEST);
        gl::DepthFunc(GL_LEQUAL);
    } else {
        gl::Disable(GL_DEPTH_TEST);
    }
    // The sky leaves the depth buffer as the meshes wrote it, so that later blended items are
    // tested against meshes alone.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::BindVertexArray(skyVao_);
    gl::DrawElements(GL_TRIANGLES, skyIndexCount_, GL_UNSIGNED_SHORT, nullptr);
    gl::BindVertexArray(0);
    gl::Enable(GL_DEPTH_TEST);  // what is blended next tests against the meshes
    gl::DepthFunc(GL_LEQUAL);
}

// Builds one mesh program and looks up the uniforms that change per mesh once, so drawMesh needs
// no lookups by name. Those shared by a whole pass are set in SetPassUniforms.
bool SceneRenderer::BuildMeshProgram(MeshProgram& p, const char* name, const char* vertex, const char* fragment,
                                     std::string* error) {
    if (!p.shader.Build(name, vertex, fragment, error)) return false;
    p.uModel = p.shader.Uniform("uModel");
    p.uNormal = p.shader.Uniform("uNormalMatrix");
    p.uColor = p.shader.Uniform("uColor");
    p.uUnlit = p.shader.Uniform("uUnlit");
    p.uUvRect = p.shader.Uniform("uUvRect");
    return true;
}

// Readies both mesh programs for drawMesh and must be called each time mesh drawing starts after
// quads. Returns false when the programs could not be built, and then no mesh may be drawn.
bool SceneRenderer::BeginMeshPass(const RenderContext& ctx) {
    if (!meshProgramsTried_) {
        // Set before building, so a failure is logged once and not tried again every frame.
        meshProgramsTried_ = true;
        std::string error;
        meshProgramsOk_ = BuildMeshProgram(meshPlain_, "mesh", shaders::kMeshVertex, shaders::kMeshFragment, &error) &&
                          BuildMeshProgram(meshTextured_, "textured mesh", shaders::kMeshTexturedVertex,
                                           shaders::kMeshTexturedFragment, &error);
        if (!meshProgramsOk_) Log::Error("meshes are not drawn: " + error);
    }
    if (!meshProgramsOk_) return false;
    // The plain program must come last: SetPassUniforms leaves its program in use, and current_ is
    // then set to the plain one. In the other order drawMesh would skip the switch and send
    // uniforms to the wrong program.
    for (MeshProgram* p : {&meshTextured_, &meshPlain_}) SetPassUniforms(ctx, p->shader);
    current_ = &meshPlain_;
    // Quads bind textures of their own, so the last one bound for a mesh can't be relied on; 0
    // makes the next textured mesh bind again.
    boundTexture_ = 0;
    return true;
}

// Sends the camera, light and fog, which stay the same for a whole pass. Uniforms go to the
// program in use, so Use must come first.
void SceneRenderer::SetPassUniforms(const RenderContext& ctx, GlShader& program) {
    const EnvironmentState& e = ctx.env;
    program.Use();
    gl::UniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(ctx.view.viewProj));
    const glm::vec3 toLight = -glm::normalize(e.lightDirection);
    gl::Uniform3f(program.Uniform("uLightDir"), toLight.x, toLight.y, toLight.z);
    const glm::vec3 lc = e.lightColor * e.lightIntensity;
    gl::Uniform3f(program.Uniform("uLightColor"), lc.x, lc.y, lc.z);
    gl::Uniform3f(program.Uniform("uAmbient"), e.ambient.x, e.ambient.y, e.ambient.z);
    // Ambient light takes only a hint of the sky's hue, so colours stay true in the shade.
    const glm::vec3 sky = glm::mix(glm::mix(e.skyTop, e.skyHorizon, 0.35f), glm::vec3(1.0f), 0.55f);
    // A top of 0.2 and a horizon of 0.6 in one channel mix to 0.34, and the pull towards white
    // makes that about 0.70.
    gl::Uniform3f(program.Uniform("uSkyColor"), sky.x, sky.y, sky.z);
    const glm::vec3 ground = glm::mix(glm::mix(e.skyBottom, glm::vec3(0.62f, 0.55f, 0.55f), 0.5f), glm::vec3(0.7f), 0.3f);
    gl::Uniform3f(program.Uniform("uGroundColor"), ground.x, ground.y, ground.z);
    gl::Uniform3f(program.Uniform("uCamPos"), ctx.view.position.x, ctx.view.position.y, ctx.view.position.z);
    gl::Uniform3f(program.Uniform("uFogColor"), e.fogColor.x, e.fogColor.y, e.fogColor.z);
    // Start, end and an on/off flag in z, the same layout that the quad batch's Begin takes.
    gl::Uniform3f(program.Uniform("uFog"), e.fogStart, e.fogEnd, e.fog ? 1.0f : 0.0f);
    // Texture unit 0, the unit drawMesh binds to.
    gl::Uniform1i(program.Uniform("uTex"), 0);
}

// Draws the frame in an order that matters: opaque meshes lay down depth, the sky fills what they
// left, and blended items come last because they need the finished colours behind them.
void SceneRenderer::Draw(RenderContext& ctx) {
    stats_ = SceneStats{};
    tally_.clear();
    const ViewState& view = ctx.view;
    RenderRegistry& reg = ctx.engine.system<RenderRegistry>();
    const Frustum frustum(view.viewProj);
    // Pixels covered by one world unit at a distance of 1; divide by depth for other distances. A
    // height of 1080 and a field of view of 60 degrees give about 935, so one unit at depth 10
    // covers about 94 pixels.
    const float pxPerUnitAtOne = static_cast<float>(view.height) * 0.5f / std::tan(glm::radians(view.fovY) * 0.5f);
    // A sphere in front of the camera whose radius is under kCullPixels on screen.
    const auto underAPixel = [&](float radius, float depth) { return depth > radius && radius * pxPerUnitAtOne < depth * kCullPixels; };

    gl::Viewport(0, 0, view.width, view.height);

    // ---- collect meshes
    std::vector<MeshItem> opaque;
    std::vector<BlendItem> blended;
    struct ShadowGroup {
        // Starts inside out, so the first corner sets both min and max.
        glm::vec3 min{1e30f}, max{-1e30f};
        const BlobShadow* blob = nullptr;
    };
    // World bounds of each figure's shadow casters, keyed by the transform that owns the shadow,
    // so a figure made of many meshes gets one shadow and not one per mesh.
    std::unordered_map<const Transform*, ShadowGroup> shadowGroups;
    for (const Ref<MeshRenderer>& ref : reg.meshes()) {
        const MeshRenderer& r = *ref;
        if (!r.isActiveAndEnabled() || !r.mesh || r.color.w <= 0.001f) continue;
        const GpuMesh* gpu = ctx.meshes.Get(r.mesh, ctx.frame);
        if (!gpu) continue;
        const glm::mat4 model = r.transform().localToWorldMatrix();
        // The bounding sphere is centred on the mesh's box, with half the box's diagonal as
        // radius, grown by the largest axis scale.
        const glm::vec3 lc = (gpu->boundsMin + gpu->boundsMax) * 0.5f;
        const glm::vec3 centre = glm::vec3(model * glm::vec4(lc, 1.0f));
        const float radius = glm::length(gpu->boundsMax - gpu->boundsMin) * 0.5f * MaxAxisScale(model);
        // Done before culling: a figure's shadow can be in view when some of its meshes are not,
        // and its bounds must not change as parts leave the screen.
        if (r.castShadow) {
            // One blob per figure: the nearest ancestor with a BlobShadow, else the root.
            const Transform* key = &r.transform();
            const BlobShadow* blob = nullptr;
            for (const Transform* t = &r.transform(); t; t = t->parent()) {
                key = t;
                if (const BlobShadow* b = t->gameObject().GetComponent<BlobShadow>()) {
                    blob = b;
                    break;
                }
            }
            ShadowGroup& g = shadowGroups[key];
            g.blob = blob;
            // The three bits of i choose max or min for x, y and z: i = 5 is max x, min y, max z.
            // All eight corners are needed because a rotated box can have its extremes at any of
            // them.
            for (int i = 0; i < 8; ++i) {
                const glm::vec3 corner((i & 1) ? gpu->boundsMax.x : gpu->boundsMin.x,
                                       (i & 2) ? gpu->boundsMax.y : gpu->boundsMin.y,
                                       (i & 4) ? gpu->boundsMax.z : gpu->boundsMin.z);
                const glm::vec3 w = glm::vec3(model * glm::vec4(corner, 1.0f));
                g.min = glm::min(g.min, w);
                g.max = glm::max(g.max, w);
            }
        }
        if (!frustum.Sphere(centre, radius)) {
            ++stats_.meshesCulled;
            continue;
        }
        const float depth = glm::dot(centre - view.position, view.forward);
        // A mesh smaller than a pixel on screen (a far flower, a judge's earring) would cost
        // its every vertex for nothing.
        if (underAPixel(radius, depth)) {
            ++stats_.meshesCulled;
            continue;
        }
        // Even slightly see-through meshes join the blended list, where they write no depth and
        // are drawn in far to near order.
        if (r.color.w < 0.999f) blended.push_back({BlendItem::Mesh, depth, r.layer, &r, model, gpu});
        else opaque.push_back({&r, gpu, model, depth});
    }
    std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.renderer->layer != b.renderer->layer) return a.renderer->layer < b.renderer->layer;
        return a.depth < b.depth;  // front to back: hidden pixels are rejected early
    });

    // ---- opaque meshes
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    // If the programs failed, the list is emptied so that DrawSky below is told there are no
    // meshes and covers the whole screen.
    if (!opaque.empty() && !BeginMeshPass(ctx)) opaque.clear();
    // Stands for "not known", so the next mesh sets the culling state whatever its winding. It has
    // to be reset wherever culling is changed outside drawMesh.
    int cullState = -2;
    // Draws one mesh for both the opaque and the blended pass. It skips GL calls that would change
    // nothing, going by cullState, current_ and boundTexture_, so BeginMeshPass must have run
    // since quads or the sky were drawn.
    const auto drawMesh = [&](const MeshRenderer& r, const GpuMesh& gpu, const glm::mat4& model) {
        // Meshes whose triangles all turn one way lose their back faces (the world is
        // left-handed, so outward right-hand winding shows clockwise on screen).
        if (gpu.winding != cullState) {
            cullState = gpu.winding;
            if (gpu.winding == 0) {
                gl::Disable(GL_CULL_FACE);
            } else {
                gl::Enable(GL_CULL_FACE);
                gl::CullFace(GL_BACK);
                gl::FrontFace(gpu.winding > 0 ? GL_CW : GL_CCW);
            }
        }
        // A texture name not found in the atlas is reported, and the mesh is still drawn in its
        // plain colour.
        const AtlasRegion* tex = r.textureSprite.empty() ? nullptr : ctx.atlas.Find(r.textureSprite);
        if (!r.textureSprite.empty() && !tex) ctx.sprites.ReportMissing(r.textureSprite);
        const MeshProgram& prog = tex ? meshTextured_ : meshPlain_;
        if (&prog != current_) {
            prog.shader.Use();
            current_ = &prog;
        }
        if (tex && tex->texture != boundTexture_) {
            gl::ActiveTexture(GL_TEXTURE0);
            gl::BindTexture(GL_TEXTURE_2D, tex->texture);
            boundTexture_ = tex->texture;
        }
        if (tex) gl::Uniform4f(prog.uUvRect, tex->uv.x, tex->uv.y, tex->uv.z, tex->uv.w);
        // Normals need the inverse transpose to stay at right angles to the surface under uneven
        // scaling; the model matrix itself would tilt them.
        const glm::mat3 nm = glm::inverseTranspose(glm::mat3(model));
        gl::UniformMatrix4fv(prog.uModel, 1, GL_FALSE, glm::value_ptr(model));
        gl::UniformMatrix3fv(prog.uNormal, 1, GL_FALSE, glm::value_ptr(nm));
        gl::Uniform4f(prog.uColor, r.color.x, r.color.y, r.color.z, r.color.w);
        gl::Uniform1f(prog.uUnlit, r.unlit ? 1.0f : 0.0f);
        gl::BindVertexArray(gpu.vao);
        // Each part in view at the level of detail its size on screen asks for; neighbouring
        // ranges go in one call.
        const float scale = MaxAxisScale(model);
        const bool onePart = gpu.parts.size() == 1;
        const int trianglesBefore = stats_.triangles;
        // A stretch of the index buffer waiting to be drawn; runCount 0 means none. Ranges 0-299
        // and 300-419 merge into one call of 420 indices, while a range starting at 600 begins a
        // new run.
        std::uint32_t runStart = 0, runCount = 0;
        const auto flushRun = [&] {
            if (runCount == 0) return;
            gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(runCount), gpu.indexType,
                             reinterpret_cast<void*>(static_cast<std::size_t>(runStart) * static_cast<std::size_t>(gpu.indexSize)));
            stats_.triangles += static_cast<int>(runCount / 3);
            runCount = 0;
        };
        for (const MeshPart& part : gpu.parts) {
            const glm::vec3 centre = glm::vec3(model * glm::vec4(part.centre, 1.0f));
            const float radius = part.radius * scale;
            const float depth = glm::dot(centre - view.position, view.forward);
            // A single-part mesh was culled whole already; parts of split meshes are culled here.
            if (!onePart && (!frustum.Sphere(centre, radius) || underAPixel(radius, depth))) {
                flushRun();
                continue;
            }
            // The level whose cell is under a pixel or two at the part's nearest point.
            const float nearest = depth - radius;
            const int level = nearest > 0.0f ? ChooseLod(gpu.cells, scale * pxPerUnitAtOne / nearest) : 0;
            const LodRange& range = part.lod[static_cast<std::size_t>(level)];
            if (runCount > 0 && runStart + runCount != range.firstIndex) flushRun();
            if (runCount == 0) runStart = range.firstIndex;
            runCount += range.indexCount;
        }
        flushRun();
        if (tallying_) {
            // The path runs from the root down, as in root/arm/hand, and is paired with the
            // triangles really submitted after part culling and choice of level.
            std::string path = r.gameObject().name();
            for (const Transform* t = r.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
            tally_.emplace_back(std::move(path), stats_.triangles - trianglesBefore);
        }
        ++stats_.meshesDrawn;
    };
    // Hands work to the driver in portions during the opaque pass. With flushEvery_ at 10000,
    // meshes of 6000 and 5000 triangles cause one flush after the second; 0 or less turns this
    // off.
    int unflushed = stats_.triangles;
    for (const MeshItem& m : opaque) {
        drawMesh(*m.renderer, *m.gpu, m.model);
        if (flushEvery_ > 0 && stats_.triangles - unflushed >= flushEvery_) {
            gl::Flush();
            unflushed = stats_.triangles;
            ++stats_.flushes;
        }
    }
    gl::BindVertexArray(0);
    gl::Disable(GL_CULL_FACE);
    // Culling was just turned off behind drawMesh's back; without this, a blended mesh with the
    // same winding as the last opaque one would keep its back faces.
    cullState = -2;

    DrawSky(ctx, !opaque.empty());

    // ---- blob shadows: on the ground under each figure, soft and slightly cool
    gl::Enable(GL_BLEND);
    // Nothing from here on writes depth, so blended items can't hide one another; they are still
    // hidden by opaque meshes.
    gl::DepthMask(GL_FALSE);
    ctx.quads.Begin(view.viewProj, view.position, ctx.env.fogColor,
                    glm::vec3(ctx.env.fogStart, ctx.env.fogEnd, ctx.env.fog ? 1.0f : 0.0f));
    // Half a dark violet, half a quarter of the ambient light. Only the colour is used; the alpha
    // comes from each shadow's opacity.
    const glm::vec4 shadowTint(glm::mix(glm::vec3(0.12f, 0.08f, 0.2f), ctx.env.ambient * 0.25f, 0.5f), 1.0f);
    for (auto& [root, g] : shadowGroups) {
        // A BlobShadow that is switched off removes the shadow altogether; it does not fall back
        // to the defaults.
        if (g.blob && !g.blob->isActiveAndEnabled()) continue;
        const glm::vec3 size = g.max - g.min;
        const glm::vec3 centre = (g.min + g.max) * 0.5f;
        float radius = g.blob && g.blob->radius > 0.0f ? g.blob->radius : 0.55f * std::max(size.x, size.z);
        float ground = g.min.y;
        float opacity = g.blob ? g.blob->opacity : 0.55f;
        // Without a fixed ground the shadow sits at the figure's lowest point and rises with it.
        // With one, a figure 1 unit up has its radius divided by 1.35 and its opacity by 1.8, so
        // 0.55 falls to about 0.31.
        if (g.blob && g.blob->fixedGround) {
            ground = g.blob->groundY;
            // A figure in the air casts a smaller, fainter shadow.
            const float h = std::max(0.0f, g.min.y - ground);
            radius *= 1.0f / (1.0f + h * 0.35f);
            opacity *= 1.0f / (1.0f + h * 0.8f);
        }
        radius = std::clamp(radius, 0.05f, 20.0f);
        // Lifted slightly off the floor, since two surfaces at the same depth would flicker
        // against each other.
        const float y = ground + 0.012f;
        const glm::vec3 c(centre.x, y, centre.z);
        if (!frustum.Sphere(c, radius)) continue;
        const glm::vec3 corners[4] = {c + glm::vec3(-radius, 0, radius), c + glm::vec3(radius, 0, radius),
                                      c + glm::vec3(radius, 0, -radius), c + glm::vec3(-radius, 0, -radius)};
        const glm::vec2 locals[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        ctx.quads.Add(ctx.atlas.blob().texture, BlendMode::Alpha, QuadProgram::Plain, corners, locals, ctx.atlas.blob().uv,
                      glm::vec4(glm::vec3(shadowTint), opacity));
        ++stats_.shadows;
    }
    // Shadows are not in the sorted list: they go out before it, so sprites, text and particles
    // lie over them whatever their depth.
    ctx.quads.Flush();

    // ---- sprites, texts, particles
    for (const Ref<SpriteRenderer>& ref : reg.sprites()) {
        const SpriteRenderer& s = *ref;
        if (!s.isActiveAndEnabled() || s.color.w <= 0.001f) continue;
        const glm::vec3 p = s.transform().position();
        // The whole diagonal, not half of it, because with a pivot in a corner the opposite corner
        // is that far from the position.
        const float r = glm::length(s.size * glm::vec2(s.transform().lossyScale()));
        if (!frustum.Sphere(p, r)) continue;
        blended.push_back({BlendItem::Sprite, glm::dot(p - view.position, view.forward), s.sortingOrder, &s});
    }
    for (const Ref<WorldText>& ref : reg.texts()) {
        const WorldText& t = *ref;
        if (!t.isActiveAndEnabled() || t.text.empty() || t.color.w <= 0.001f) continue;
        const glm::vec3 p = t.transform().position();
        if (!frustum.Sphere(p, t.size * static_cast<float>(t.text.size()))) continue;
        blended.push_back({BlendItem::Text, glm::dot(p - view.position, view.forward), t.sortingOrder, &t});
    }
    // The particle system is optional, and without it this step is skipped. An effect is sorted as
    // one item by its own position, so its particles are not sorted against other items one by
    // one.
    if (ParticleEffectSystem* ps = ctx.engine.findSystem<ParticleEffectSystem>()) {
        for (const Ref<ParticleEffect>& ref : ps->effects()) {
            if (!ref || ref->particleCount() == 0 || !ref->gameObject().activeInHierarchy()) continue;
            const glm::vec3 p = ref->transform().position();
            blended.push_back({BlendItem::Particles, glm::dot(p - view.position, view.forward), 0, ref.get()});
        }
    }
    std::stable_sort(blended.begin(), blended.end(), [](const BlendItem& a, const BlendItem& b) {
        if (std::fabs(a.depth - b.depth) > 1e-3f) return a.depth > b.depth;
        return a.order < b.order;
    });

    // True while the GL state belongs to the mesh programs and not to the quad batch. Sorted items
    // can alternate between the two, and each change costs a flush or a new pass.
    bool meshMode = false;
    for (const BlendItem& item : blended) {
        if (item.kind == BlendItem::Mesh) {
            if (!meshMode) {
                // Quads still waiting come earlier in the order, so they must reach the screen
                // before this mesh is blended over them.
                ctx.quads.Flush();
                if (!BeginMeshPass(ctx)) continue;
                // The source factor is one, so these factors suit colours already multiplied by
                // their alpha.
                gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                meshMode = true;
            }
            drawMesh(*static_cast<const MeshRenderer*>(item.ptr), *item.gpu, item.model);
            continue;
        }
        // Back from meshes to quads: clears the mesh's vertex array and culling, then starts the
        // batch again with the same camera and fog as before.
        if (meshMode) {
            gl::BindVertexArray(0);
            gl::Disable(GL_CULL_FACE);
            cullState = -2;
            ctx.quads.Begin(view.viewProj, view.position, ctx.env.fogColor,
                            glm::vec3(ctx.env.fogStart, ctx.env.fogEnd, ctx.env.fog ? 1.0f : 0.0f));
            meshMode = false;
        }
        if (item.kind == BlendItem::Sprite) {
            const SpriteRenderer& s = *static_cast<const SpriteRenderer*>(item.ptr);
            const Transform& t = s.transform();
            const glm::vec3 scale = t.lossyScale();
            glm::vec3 right, up;
            if (s.billboard) {
                right = view.right;
                up = view.up;
            } else {
                right = t.right();
                up = t.up();
            }
            // The size ignores the sign of the scale, so a mirrored parent does not turn the quad
            // inside out; flipX is the way to mirror the picture.
            const glm::vec2 size = s.size * glm::vec2(std::fabs(scale.x), std::fabs(scale.y));
            // Moves from the pivot to the quad's centre. A pivot of (0.5, 0) on a sprite 2 units
            // high puts the centre 1 unit above the position, so it stands on that point.
            const glm::vec3 origin = t.position() - right * (s.pivot.x - 0.5f) * size.x - up * (s.pivot.y - 0.5f) * size.y;
            const glm::vec3 hx = right * size.x * 0.5f, hy = up * size.y * 0.5f;
            const glm::vec3 corners[4] = {origin - hx + hy, origin + hx + hy, origin + hx - hy, origin - hx - hy};
            const glm::vec2 locals[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
            // No sprite name means a plain rectangle in the sprite's colour. A name that can't be
            // found is drawn the same way, but reported.
            const AtlasRegion* region = s.sprite.empty() ? &ctx.atlas.white() : ctx.atlas.Find(s.sprite);
            if (!region) {
                ctx.sprites.ReportMissing(s.sprite);
                region = &ctx.atlas.white();
            }
            // A copy, so that swapping left and right for flipX leaves the atlas region unchanged
            // for other users.
            glm::vec4 uv = region->uv;
            if (s.flipX) std::swap(uv.x, uv.z);
            ctx.quads.Add(region->texture, BlendMode::Alpha, QuadProgram::Plain, corners, locals, uv, s.color);
            ++stats_.sprites;
        } else if (item.kind == BlendItem::Text) {
            const WorldText& wt = *static_cast<const WorldText*>(item.ptr);
            const Transform& t = wt.transform();
            const glm::vec3 pos = t.position();
            const glm::vec3 scale = t.lossyScale();
            const float worldSize = wt.size * std::fabs(scale.y);
            // Kept at 0.1 or more, so text at or behind the camera plane can't cause a division by
            // zero or a negative glyph size.
            const float dist = std::max(0.1f, glm::dot(pos - view.position, view.forward));
            // Glyphs are rasterised about a quarter larger than they appear. Text 0.5 units high
            // at distance 10, with 935 pixels per unit, asks for about 58 px and gets the 56 step.
            const int px = QuantisedPx(worldSize * pxPerUnitAtOne / dist * 1.25f);
            TextStyle style;
            style.face = wt.bold ? FontFace::Display : FontFace::Regular;
            style.px = static_cast<float>(px);
            style.color = wt.color;
            style.outlineColor = wt.outlineColor;
            style.outlinePx = wt.outlineColor.w > 0.0f ? std::max(1.0f, static_cast<float>(px) * 0.09f) : 0.0f;
            style.hAlign = TextHAlign::Center;
            style.vAlign = TextVAlign::Middle;
            style.wrap = false;
            const TextLayoutResult laid = LayoutText(ctx.glyphs, wt.text, style, glm::vec2(0.0f));
            const glm::vec3 right = wt.facesCamera ? view.right : t.right();
            const glm::vec3 up = wt.facesCamera ? view.up : t.up();
            // World units per layout pixel. Dividing by the chosen step cancels it out, so
            // changing steps alters the sharpness of the text but not its size in the world.
            const float unit = worldSize / static_cast<float>(px);
            const glm::vec2 half(laid.size.x * 0.5f, 0.0f);
            const glm::vec2 locals[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
            for (const LaidGlyph& g : laid.glyphs) {
                const glm::vec2 a = (g.position - half) * unit;
                const glm::vec2 b = (g.position + g.size - half) * unit;
                // Layout y grows downwards, so it is subtracted along up; a is the glyph's top
                // left and b its bottom right.
                const glm::vec3 corners[4] = {pos + right * a.x - up * a.y, pos + right * b.x - up * a.y,
                                              pos + right * b.x - up * b.y, pos + right * a.x - up * b.y};
                ctx.quads.Add(ctx.glyphs.texture(), BlendMode::Alpha, QuadProgram::Plain, corners, locals, g.uv, g.color);
            }
            ++stats_.texts;
        } else {
            const ParticleEffect& fx = *static_cast<const ParticleEffect*>(item.ptr);
            const BlendMode blend = fx.settings.additive ? BlendMode::Additive : BlendMode::Alpha;
            const glm::vec2 locals[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
            for (const Particle& p : fx.particles()) {
                if (p.color.w <= 0.002f || p.size <= 0.0f) continue;
                const glm::vec3 c = fx.WorldPosition(p);
                // The dot fades towards its rim: draw it a little larger than its size.
                const float h = p.size * 0.65f;
                // A size of 1 gives a half width of 0.65, so the quad is 1.3 units across. It is
                // built on the camera's axes and so faces the view.
                const glm::vec3 hx = view.right * h, hy = view.up * h;
                const glm::vec3 corners[4] = {c - hx + hy, c + hx + hy, c + hx - hy, c - hx - hy};
                ctx.quads.Add(ctx.atlas.dot().texture, blend, QuadProgram::Plain, corners, locals, ctx.atlas.dot().uv,
                              p.color);
                ++stats_.particles;
            }
        }
    }
    // Runs when the last item was a mesh, so that its vertex array and culling do not leak into
    // whatever is drawn next.
    if (meshMode) {
        gl::BindVertexArray(0);
        gl::Disable(GL_CULL_FACE);
    }
    ctx.quads.Flush();
    // A depth clear obeys this mask, so leaving it off would keep this frame's depth in the next
    // one.
    gl::DepthMask(GL_TRUE);
}

}  // namespace engine
