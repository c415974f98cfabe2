/*
 * Meshes are built in memory and measured: validity, enclosed volume, winding and triangle counts
 * stand in for looking at them. The first tests cover the shape builders, including the detail
 * scale that DetailScope sets for every shape built while it is alive. Later ones cover the steps
 * applied to a finished mesh, namely subdivision, painting and backfaces, which change it in
 * place. The last two pin the hash and the validity check, on which the other tests lean.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "art/ArtTestUtil.h"
#include "art/Canvas.h"
#include "art/Loft.h"
#include "art/GarmentKit.h"
#include "art/MeshOps.h"
#include "art/Primitives.h"

using namespace art;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
const Color kC = palette::Pink;
}  // namespace

TEST(ArtPrimitives, ClosedShapesFaceOutwardAndEncloseTheirVolume) {
    struct Case {
        const char* name;
        // A function, not a finished mesh, so each shape is built inside the loop, after its name
        // has been put on the trace.
        std::function<Mesh()> make;
        float volume;     // expected enclosed volume
        float tolerance;  // relative (tessellation makes round shapes a little smaller)
    };
    // Volumes come from the textbook formulas. The unit box rounded by 0.5 is really a sphere of
    // radius 0.5, about 0.524. The capsule's 1.0 is its straight part only: 0.785 for the cylinder
    // plus 0.524 for the two half spheres. The ellipsoid's sizes are radii, and 1 * 2 * 0.5 = 1
    // gives it the unit sphere's volume.
    const Case cases[] = {
        {"box", [] { return Box({1, 2, 3}, kC); }, 6.0f, 1e-4f},
        {"rounded box", [] { return RoundedBox({1, 1, 1}, 0.5f, kC, 8); }, 4.0f / 3.0f * kPi * 0.125f, 0.03f},
        {"sphere", [] { return Sphere(1.0f, kC, 48, 32); }, 4.0f / 3.0f * kPi, 0.02f},
        {"ellipsoid", [] { return Ellipsoid({1, 2, 0.5f}, kC, 48, 32); }, 4.0f / 3.0f * kPi, 0.02f},
        {"capsule", [] { return Capsule(0.5f, 1.0f, kC, 48, 32); }, kPi * 0.25f + 4.0f / 3.0f * kPi * 0.125f, 0.02f},
        {"cylinder", [] { return Cylinder(1.0f, 1.0f, 2.0f, kC, 64); }, 2.0f * kPi, 0.01f},
        {"cone", [] { return Cone(1.0f, 3.0f, kC, 64); }, kPi, 0.01f},
        {"torus", [] { return Torus(2.0f, 0.5f, kC, 64, 32); }, 2.0f * kPi * kPi * 2.0f * 0.25f, 0.02f},
        {"extruded square", [] {
             const std::vector<glm::vec2> sq{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
             return Extrude(sq, 2.0f, kC);
         }, 2.0f, 1e-4f},
        {"extruded clockwise square", [] {
             // The same square listed the other way round must still face outward, so callers need
             // not care about an outline's direction.
             const std::vector<glm::vec2> sq{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
             return Extrude(sq, 2.0f, kC);
         }, 2.0f, 1e-4f},
        {"tube", [] {
             const std::vector<glm::vec3> path{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
             // A single radius serves all three points of the path.
             const float r[] = {0.5f};
             return Tube(path, r, kC, 48);
         }, kPi * 0.25f * 2.0f, 0.01f},
        {"capped loft", [] {
             const Ring rings[] = {{0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}};
             return Loft(rings, kC, {.segments = 64, .capBottom = true, .capTop = true});
         }, kPi, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.make();
        ASSERT_FALSE(m.indices.empty());
        EXPECT_TRUE(MeshIsValid(m));
        // Inward-facing triangles would make the signed volume negative, so this checks direction
        // as well as size. The tolerance is a share of the volume.
        EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * c.tolerance);
        EXPECT_GE(arttest::WindingAgreement(m), 0.999f);
    }
}

TEST(ArtPrimitives, DetailScopeScalesRoundCountsAndKeepsShapesClosed) {
    const auto sphere = [] { return Sphere(1.0f, kC, 24, 16); };
    // Taken before any scope exists, as the yardstick for the counts below.
    const std::size_t full = sphere().indices.size();
    {
        // The scale lasts as long as this object, so it needs a name: an unnamed temporary would
        // end on the same line.
        const DetailScope half(0.5f);
        const Mesh m = sphere();
        // A 12 by 8 grid has 192 triangles at two per cell, but the cells at the two poles need
        // only one, which takes off 24. That leaves 168 triangles, or 504 indices.
        EXPECT_EQ(m.indices.size(), 3u * (12u * 8u * 2u - 2u * 12u)) << "12 segments, 8 rings";
        {
            // If nested scales multiplied, 0.5 * 2 would give just the full count. A count above
            // it shows that the inner scale replaces the outer one.
            const DetailScope inner(2.0f);
            EXPECT_GT(sphere().indices.size(), full) << "the innermost scope wins";
        }
        EXPECT_EQ(sphere().indices.size(), m.indices.size()) << "leaving a scope restores the one around it";
        {
            // Detail() is read before the new scope takes effect, so this is 0.5 * 0.5 = 0.25.
            const DetailScope lower(Detail() * 0.5f);  // relative to the scope around it
            EXPECT_FLOAT_EQ(Detail(), 0.25f);
        }
        EXPECT_FLOAT_EQ(Detail(), 0.5f);
    }
    EXPECT_FLOAT_EQ(Detail(), 1.0f);
    EXPECT_EQ(sphere().indices.size(), full) << "outside every scope the counts are as asked";

    // At a tiny scale every shape still closes, at its least counts.
    const DetailScope tiny(0.01f);
    const std::vector<glm::vec3> path{{0, 0, 0}, {0, 1, 0}};
    const float r[] = {0.5f};
    const Ring rings[] = {{0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.1f}, {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.1f}};
    // These are built while the tiny scale is in force. Scaled plainly, the sphere's 24 segments
    // would be 0.24, so minimum counts must step in.
    const std::pair<const char*, Mesh> shapes[] = {
        {"sphere", sphere()},
        {"capsule", Capsule(0.5f, 1.0f, kC)},
        {"cylinder", Cylinder(1.0f, 0.5f, 2.0f, kC)},
        {"torus", Torus(2.0f, 0.5f, kC)},
        {"rounded box", RoundedBox({1, 1, 1}, 0.2f, kC)},
        {"tube", Tube(path, r, kC)},
        {"rippled loft", Loft(rings, kC, {.segments = 36, .waves = 9, .capBottom = true, .capTop = true})},
    };
    for (const auto& [name, m] : shapes) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(m.indices.empty());
        EXPECT_TRUE(MeshIsValid(m));
        // Only the sign is checked, because shapes this coarse are far from their round volumes.
        EXPECT_GT(SignedVolume(m), 0.0f);
        EXPECT_GE(arttest::WindingAgreement(m), 0.999f);
    }
    // Index 6 is the rippled loft, so its place in the list matters. Nine waves at two segments
    // each make 18 segments, and two triangles per segment give at least 108 indices.
    EXPECT_GE(shapes[6].second.indices.size(), 3u * 2u * 18u) << "ripples keep two segments each";
}

TEST(ArtPrimitives, TriangulatesConcaveOutlinesWithoutOverlap) {
    // A star is concave at every inner point: the triangles must add up to its area exactly.
    const std::vector<glm::vec2> star = StarPoints(glm::vec2(0.0f), 1.0f, 0.4f, 5);
    const std::vector<std::uint32_t> tris = Triangulate(star);
    // A simple outline of n points always splits into n - 2 triangles, so ten points would give 8.
    ASSERT_EQ(tris.size(), (star.size() - 2) * 3);
    float area = 0.0f;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const glm::vec2 a = star[tris[t]], b = star[tris[t + 1]], c = star[tris[t + 2]];
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_GT(std::abs(signedArea), 0.0f);
        // Absolute areas cannot cancel out, so overlapping triangles would push the sum above the
        // outline's own area.
        area += std::abs(signedArea);
    }
    EXPECT_NEAR(area, std::abs(SignedArea(star)), 1e-4f);
    // Two points enclose nothing, and the answer is an empty list.
    EXPECT_TRUE(Triangulate(std::vector<glm::vec2>{{0, 0}, {1, 1}}).empty());
}

TEST(ArtPrimitives, LoftOpeningsStayInPlace) {
    // An open-fronted ring next to a full one: the opening is at the front (+z) unless the
    // arc is centred at the back.
    const Ring rings[] = {{0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, kPi}, {1.0f, 1.0f, 1.0f}};
    for (bool back : {false, true}) {
        const Mesh m = Loft(rings, kC, {.segments = 16, .centredAtBack = back});
        float zSum = 0.0f;
        // The first 17 vertices are the first ring: 16 segments need one more vertex to end on.
        // Their z sum tells which side the half ring lies on.
        for (std::size_t j = 0; j <= 16; ++j) zSum += m.vertices[j].position.z;
        EXPECT_EQ(zSum > 0.0f, !back) << "half ring centred at the " << (back ? "back" : "front");
        EXPECT_TRUE(MeshIsValid(m));
    }
}

TEST(ArtMeshOps, SubdivisionKeepsTheShapeAndPatternsPaintBothColours) {
    Mesh box = Box({1, 1, 1}, kC);
    Subdivide(box, 0.2f, 3);
    // Each round splits a triangle into four, so three rounds turn 12 into 768. All three are
    // needed: the unit edges go 0.5, 0.25, 0.125, and only the last is below 0.2.
    EXPECT_EQ(box.indices.size(), 12u * 3u * 64u);
    // New vertices lie on the flat faces, so the volume must not change.
    EXPECT_NEAR(SignedVolume(box), 1.0f, 1e-4f);
    EXPECT_TRUE(MeshIsValid(box));

    for (std::string_view name : {"solid", "stripes", "dots", "sequins", "floral", "check"}) {
        SCOPED_TRACE(name);
        Pattern p;
        // p has no value until the parse succeeds, so a failure has to stop the test before p is
        // read.
        ASSERT_TRUE(ParsePattern(name, p));
        EXPECT_EQ(PatternName(p), name);
        Mesh m = Cylinder(0.15f, 0.15f, 0.5f, kC, 24, false);
        Subdivide(m, 0.03f, 3);  // vertices closer than the marks, as on a garment
        const kit::Paint paint{.main = palette::White, .trim = palette::Navy, .pattern = p};
        const std::size_t triangles = m.indices.size();
        paint.Apply(m, 0.09f);
        EXPECT_EQ(m.indices.size(), triangles) << "patterns colour vertices, they add no triangles";
        int white = 0, navy = 0;  // vertices nearer one colour or the other
        for (const auto& v : m.vertices) {
            // Colours are compared by nearness, not equality, and without alpha, so blended
            // vertices still count for one side.
            const float toWhite = glm::length(glm::vec3(v.color) - glm::vec3(palette::White));
            const float toNavy = glm::length(glm::vec3(v.color) - glm::vec3(palette::Navy));
            // The conditional yields the counter itself, which is then incremented. A tie goes to
            // navy.
            ++(toWhite < toNavy ? white : navy);
        }
        EXPECT_GT(white, 0);
        if (p == Pattern::Solid) {
            EXPECT_EQ(navy, 0);
        } else {
            EXPECT_GT(navy, 0) << "the pattern's marks show";
        }
    }
    Pattern p;
    EXPECT_FALSE(ParsePattern("plaid", p));
}

TEST(ArtMeshOps, BackfacesGiveOpenShellsAnInside) {
    Mesh skirt = Cylinder(0.3f, 0.5f, 0.4f, kC, 24, false);
    const std::size_t tris = skirt.indices.size();
    AddBackfaces(skirt, 0.01f);
    EXPECT_EQ(skirt.indices.size(), tris * 2);
    EXPECT_GE(arttest::WindingAgreement(skirt), 0.999f);
    // The inner layer faces inward and takes its volume away from the outer one's, leaving only
    // the thin wall. Were the copy placed outside the original, the result would be negative.
    EXPECT_GT(SignedVolume(skirt), 0.0f) << "a thin shell, not an inside-out one";
}

TEST(ArtMeshOps, SameInputSameHash) {
    // Builds from scratch on each call, so equal hashes must come from equal content, not from a
    // shared object.
    auto build = [] {
        Mesh m = Torus(1.0f, 0.2f, kC);
        kit::Paint{.main = palette::Pink, .trim = palette::Gold, .pattern = Pattern::Sequins}.Apply(m);
        return m;
    };
    EXPECT_EQ(MeshHash(build()), MeshHash(build()));
    Mesh other = build();
    // A shift of a thousandth in one vertex must already change the hash.
    other.vertices[3].position.x += 1e-3f;
    EXPECT_NE(MeshHash(other), MeshHash(build()));
}

TEST(ArtMeshOps, ValidityCatchesBadData) {
    Mesh m = Box({1, 1, 1}, kC);
    ASSERT_TRUE(MeshIsValid(m));
    Mesh nan = m;
    // Each copy breaks one thing only, so each rule is shown to work alone. Normals count too, not
    // just positions.
    nan.vertices[0].normal = glm::vec3(std::nanf(""), 0.0f, 0.0f);
    EXPECT_FALSE(MeshIsValid(nan));
    Mesh index = m;
    // An index equal to the vertex count is the first one out of range.
    index.indices.back() = static_cast<std::uint32_t>(m.vertices.size());
    EXPECT_FALSE(MeshIsValid(index));
    Mesh ragged = m;
    // A box has 36 indices, and 35 no longer divide into triangles.
    ragged.indices.pop_back();
    EXPECT_FALSE(MeshIsValid(ragged));
}
