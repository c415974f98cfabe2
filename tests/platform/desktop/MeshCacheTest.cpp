// The mesh cache in a real window: meshes whose colours lie in 0..1 go to the GPU in the
// compact layout, a colour brighter than white keeps the float layout (so it is not clipped
// to white before the material colour scales it), and either draws its colour.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "WindowFixture.h"
#include "art/Primitives.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/MeshCache.h"
#include "platform/render/MeshRenderer.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

class MeshCacheWindow : public desktoptest::WindowTest {};

TEST_F(MeshCacheWindow, CompactWhereColoursAllowAndTheColourDrawnEitherWay) {
    struct Case {
        const char* what;
        glm::vec4 vertexColour;
        glm::vec4 material;
        bool packed;
        Rgb expected;
    };
    const Case cases[] = {
        {"plain red", {0.9f, 0.1f, 0.1f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, true, {230, 26, 26}},
        {"twice as bright, halved", {1.8f, 0.2f, 0.2f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, false, {230, 26, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InWindow([&] {
            engine::Scene& scene = engine_->sceneManager().GetActiveScene();
            engine::GameObject& o = scene.CreateGameObject("Box");
            engine::Mesh mesh = art::Box({3.0f, 3.0f, 3.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            for (engine::Vertex& v : mesh.vertices) v.color = c.vertexColour;
            auto handle = std::make_shared<const engine::Mesh>(std::move(mesh));
            auto& r = o.AddComponent<engine::MeshRenderer>(handle, c.material);
            r.unlit = true;
            Frame();
            const engine::GpuMesh* gpu = frontend_->renderer()->meshes().Get(handle, 1);
            ASSERT_NE(gpu, nullptr);
            EXPECT_EQ(gpu->packed, c.packed);
            EXPECT_EQ(gpu->indexType, static_cast<GLenum>(GL_UNSIGNED_SHORT)) << "a box's indices fit 16 bits";
            const engine::FrameImage frame = Capture();
            const Rgb got = At(frame, Project({0.0f, 0.0f, 0.0f}));
            EXPECT_LE(std::abs(got.r - c.expected.r) + std::abs(got.g - c.expected.g) + std::abs(got.b - c.expected.b), 12)
                << "box " << Show(got) << ", expected " << Show(c.expected);
        });
    }
}

}  // namespace
#endif
