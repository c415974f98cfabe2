// Preparing meshes for drawing: a long mesh is split into parts that keep every triangle
// exactly once, and a dense part gets coarser levels that keep its size and its colours.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "art/Primitives.h"
#include "platform/desktop/MeshLod.h"

namespace {

using engine::Mesh;
using engine::PreparedMesh;

// A strip of quads along z, `cells` long: a merged stretch of runway decor in miniature.
Mesh Strip(int cells) {
    Mesh m;
    for (int i = 0; i <= cells; ++i)
        for (int x = 0; x <= 1; ++x)
            m.vertices.push_back({{static_cast<float>(x), 0.0f, static_cast<float>(i) * 0.1f}, {0, 1, 0}, {1, 1, 1, 1}, {0, 0}});
    for (int i = 0; i < cells; ++i) {
        const auto a = static_cast<std::uint32_t>(i * 2);
        for (std::uint32_t k : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) m.indices.push_back(k);
    }
    return m;
}

std::multiset<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> Triangles(const std::vector<std::uint32_t>& idx,
                                                                                  std::uint32_t first, std::uint32_t count) {
    std::multiset<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> out;
    for (std::uint32_t i = first; i < first + count; i += 3) out.emplace(idx[i], idx[i + 1], idx[i + 2]);
    return out;
}

TEST(MeshLod, ALongMeshIsSplitIntoPartsThatKeepEveryTriangleOnce) {
    const Mesh m = Strip(8000);  // 16,000 triangles, 800 units long
    const PreparedMesh p = engine::PrepareMesh(m);
    ASSERT_GT(p.parts.size(), 4u);
    std::multiset<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> all;
    for (const engine::MeshPart& part : p.parts) {
        EXPECT_LE(part.lod[0].indexCount / 3, engine::kPartTriangles);
        for (const auto& t : Triangles(p.indices, part.lod[0].firstIndex, part.lod[0].indexCount)) {
            all.insert(t);
            // Every corner lies inside the part's bounding sphere.
            for (std::uint32_t v : {std::get<0>(t), std::get<1>(t), std::get<2>(t)})
                EXPECT_LE(glm::length(p.vertices[v].position - part.centre), part.radius + 1e-3f);
        }
    }
    EXPECT_EQ(all, Triangles(m.indices, 0, static_cast<std::uint32_t>(m.indices.size())));
    // A small mesh, however dense, stays whole: it is culled as one.
    EXPECT_EQ(engine::PrepareMesh(Strip(100)).parts.size(), 1u);
}

TEST(MeshLod, CoarseLevelsHaveFewerTrianglesTheSameSizeAndTheirColours) {
    // A dense ball, its top half pink and bottom half ink: the colours must not blend away.
    Mesh ball = art::Sphere(1.0f, {1.0f, 0.5f, 0.7f, 1.0f}, 64, 48);
    for (engine::Vertex& v : ball.vertices)
        if (v.position.y < 0.0f) v.color = {0.2f, 0.1f, 0.3f, 1.0f};
    const PreparedMesh p = engine::PrepareMesh(ball);
    ASSERT_EQ(p.parts.size(), 1u);
    const engine::MeshPart& part = p.parts[0];
    EXPECT_LT(part.lod[1].indexCount, part.lod[0].indexCount * 2 / 3);
    EXPECT_LT(part.lod[2].indexCount, part.lod[1].indexCount);
    EXPECT_GT(part.lod[2].indexCount, 0u);
    for (int level : {1, 2}) {
        const engine::LodRange& r = part.lod[static_cast<std::size_t>(level)];
        glm::vec3 lo(1e9f), hi(-1e9f);
        bool pink = false, ink = false;
        for (std::uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
            const engine::Vertex& v = p.vertices[p.indices[i]];
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            pink = pink || (v.color.x > 0.9f && v.color.z > 0.6f);
            ink = ink || (v.color.x < 0.3f);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        }
        EXPECT_NEAR(hi.y - lo.y, 2.0f, 0.6f) << "level " << level;
        EXPECT_NEAR(hi.x - lo.x, 2.0f, 0.6f) << "level " << level;
        EXPECT_TRUE(pink && ink) << "level " << level;
    }
    // Few triangles: one level only.
    const PreparedMesh small = engine::PrepareMesh(art::Box({1, 1, 1}, {1, 1, 1, 1}));
    EXPECT_EQ(small.parts[0].lod[1].indexCount, small.parts[0].lod[0].indexCount);
    EXPECT_EQ(engine::ChooseLod(500.0f), 0);
    EXPECT_EQ(engine::ChooseLod(15.0f), 1);
    EXPECT_EQ(engine::ChooseLod(3.0f), 2);
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
