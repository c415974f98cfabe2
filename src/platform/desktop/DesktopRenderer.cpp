#include "platform/desktop/DesktopRenderer.h"

#include "platform/Engine.h"
#include "platform/desktop/GlApi.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

bool DesktopRenderer::Init(const std::string& fontDir, std::string* error) {
    if (!glyphs_.Init(fontDir, error)) return false;
    if (!quads_.Init(error)) return false;
    if (!scene_.Init(error)) return false;
    if (!ui_.Init(error)) return false;
    return true;
}

void DesktopRenderer::Draw(Engine& engine, int width, int height, long long frame) {
    SpriteLibrary& sprites = engine.system<SpriteLibrary>();
    atlas_.FitDrawable(width, height);
    atlas_.Sync(sprites);
    const ViewState view = ResolveView(engine, width, height);
    const EnvironmentState env = ResolveEnvironment(engine);
    RenderContext ctx{engine, view, env, atlas_, sprites, glyphs_, meshes_, quads_, frame};
    // A frame whose texts overflow the glyph page is drawn again on a page started over (and
    // if need be on a bigger one): no frame is shown with letters missing.
    for (int attempt = 0; attempt < 4; ++attempt) {
        glyphs_.BeginFrame();
        quads_.ResetCounters();
        gl::Viewport(0, 0, width, height);
        gl::DepthMask(GL_TRUE);
        gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // The sky writes every pixel the meshes leave: a software rasteriser need not clear
        // the colours first (a tiling GPU would rather, so it need not load them).
        gl::Clear(software_ ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_.Draw(ctx);
        ui_.Draw(ctx);
        if (!glyphs_.full() || glyphs_.pageSize() >= GlyphAtlas::MaxPageSize) break;
    }
    if (frame % 300 == 0) meshes_.Sweep(frame);
    // After the first frames, a little time per frame finishes what was deferred: pictures
    // not drawn yet and the coarse levels of big meshes.
    if (drawn_++ > 0) {
        atlas_.WarmUp(0.002);
        meshes_.Refine(0.003);
    }
}

void DesktopRenderer::Shutdown() {
    meshes_.Clear();
    atlas_.Clear();
    glyphs_.Shutdown();
}

}  // namespace engine
