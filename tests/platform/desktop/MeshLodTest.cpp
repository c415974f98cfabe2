// Preparing meshes for drawing: a long mesh is split into parts that keep every triangle
// exactly once, a dense mesh gets coarser levels that keep its size and its colours, parts
// drawn at one level meet without cracks and lie next to each other in the index buffer.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    // Small meshes stay whole, however dense (they are culled as one): few triangles, or a
    // small size.
    EXPECT_EQ(engine::PrepareMesh(Strip(300)).parts.size(), 1u);
    EXPECT_EQ(engine::PrepareMesh(art::Sphere(0.3f, {1, 1, 1, 1}, 48, 32)).parts.size(), 1u);
}

// A flat square of n x n quads, 10 units wide.
Mesh Plane(int n) {
    Mesh m;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            m.vertices.push_back({{10.0f * static_cast<float>(x) / static_cast<float>(n), 0.0f,
                                   10.0f * static_cast<float>(z) / static_cast<float>(n)},
                                  {0, 1, 0},
                                  {0.5f, 0.8f, 0.4f, 1},
                                  {0, 0}});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const auto a = static_cast<std::uint32_t>(z * (n + 1) + x), b = a + 1, c = a + static_cast<std::uint32_t>(n) + 1,
                       d = c + 1;
            for (std::uint32_t k : {a, c, b, b, c, d}) m.indices.push_back(k);
        }
    return m;
}

TEST(MeshLod, PartsAtOneLevelMeetWithoutCracksAndLieInOneRun) {
    const Mesh m = Plane(40);  // 3,200 triangles
    const PreparedMesh p = engine::PrepareMesh(m);
    ASSERT_GT(p.parts.size(), 4u);
    for (std::size_t level = 0; level < 3; ++level) {
        // Level by level, part after part: parts in view side by side go in one call.
        for (std::size_t i = 1; i < p.parts.size(); ++i)
            EXPECT_EQ(p.parts[i - 1].lod[level].firstIndex + p.parts[i - 1].lod[level].indexCount,
                      p.parts[i].lod[level].firstIndex)
                << "level " << level << ", part " << i;
        // Every edge inside the square is shared by two triangles of the level, whichever
        // parts they are in: an edge used once lies on the square's rim.
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
        for (const engine::MeshPart& part : p.parts)
            for (std::uint32_t i = part.lod[level].firstIndex; i < part.lod[level].firstIndex + part.lod[level].indexCount;
                 i += 3)
                for (int k = 0; k < 3; ++k) {
                    std::uint32_t a = p.indices[i + static_cast<std::uint32_t>(k)],
                                  b = p.indices[i + static_cast<std::uint32_t>((k + 1) % 3)];
                    if (a > b) std::swap(a, b);
                    ++uses[{a, b}];
                }
        int rim = 0;
        for (const auto& [edge, count] : uses) {
            if (count != 1) continue;
            const glm::vec3 a = p.vertices[edge.first].position, b = p.vertices[edge.second].position;
            // A merged vertex lies within a cell of the vertices it stands for.
            const float near = std::max(p.cells[level], 0.01f);
            const auto onRim = [near](const glm::vec3& v) {
                return v.x < near || v.x > 10.0f - near || v.z < near || v.z > 10.0f - near;
            };
            EXPECT_TRUE(onRim(a) && onRim(b)) << "a crack at level " << level << " near " << a.x << ", " << a.z;
            ++rim;
        }
        EXPECT_GT(rim, 0);
    }
    EXPECT_GT(p.cells[1], 0.0f);
    EXPECT_LT(p.parts[0].lod[1].indexCount, p.parts[0].lod[0].indexCount);
}

TEST(MeshLod, CoarseLevelsHaveFewerTrianglesTheSameSizeAndTheirColours) {
    // A dense ball, its top half pink and bottom half ink: the colours must not blend away.
    Mesh ball = art::Sphere(1.0f, {1.0f, 0.5f, 0.7f, 1.0f}, 64, 48);
    for (engine::Vertex& v : ball.vertices)
        if (v.position.y < 0.0f) v.color = {0.2f, 0.1f, 0.3f, 1.0f};
    const PreparedMesh p = engine::PrepareMesh(ball);
    const auto count = [&](std::size_t level) {
        std::uint32_t n = 0;
        for (const engine::MeshPart& part : p.parts) n += part.lod[level].indexCount;
        return n;
    };
    EXPECT_LT(count(1), count(0) * 2 / 3);
    EXPECT_LT(count(2), count(1));
    EXPECT_GT(count(2), 0u);
    for (std::size_t level : {1u, 2u}) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        bool pink = false, ink = false;
        for (const engine::MeshPart& part : p.parts)
            for (std::uint32_t i = part.lod[level].firstIndex; i < part.lod[level].firstIndex + part.lod[level].indexCount; ++i) {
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
    EXPECT_EQ(small.cells, engine::LodCells{});
}

TEST(MeshLod, ChoosesTheCoarsestLevelWhoseCellIsAboutAPixel) {
    const engine::LodCells both{0.0f, 0.1f, 0.25f}, firstOnly{0.0f, 0.1f, 0.0f}, none{};
    struct Case {
        const engine::LodCells& cells;
        float pxPerUnit;
        int level;
    } cases[] = {
        {both, 100.0f, 0},                            // a cell of 10 px: full detail
        {both, engine::kLodCellPixels / 0.1f, 1},     // the first level's cell at the limit
        {both, engine::kLodCellPixels / 0.25f, 2},    // the second level's
        {both, 1.0f, 2},                              // far away
        {firstOnly, 1.0f, 1},                         // a level not kept is never chosen
        {none, 0.01f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ChooseLod(c.cells, c.pxPerUnit), c.level) << c.pxPerUnit;
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
