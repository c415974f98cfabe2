/*
 * Scenery is checked through the bounds, triangle counts and normals of the meshes that make it
 * up, since its pieces have to fit together in the world. A SceneryModel has two meshes, body and
 * glow, and tests of whole models have to look at both. The runway tests pin how parts meet end to
 * end and what single props look like. The decor tests go through every kind in the content list,
 * lay them out from a seed, and compare each close model with its far one.
 */
#include <gtest/gtest.h>

#include "art/ArtTestUtil.h"
#include "art/Decor.h"
#include "art/Garments.h"
#include "art/MeshOps.h"
#include "art/Props.h"
#include "art/Runway.h"

using namespace art;

TEST(ArtRunway, PartsTileAlongTheRunway) {
    const SceneryModel part = PlatformPart();
    ASSERT_TRUE(MeshIsValid(part.body));
    ASSERT_TRUE(MeshIsValid(part.glow));
    const glm::vec3 lo = part.body.boundsMin(), hi = part.body.boundsMax();
    // Turned 180 degrees at z = c the part covers c..c + 15: its model runs from 0 to -15.
    EXPECT_NEAR(hi.z, 0.0f, 1e-4f);
    // Together with the front edge at 0 this makes the part exactly one platform long, so parts
    // placed at that spacing meet without a gap.
    EXPECT_NEAR(lo.z, -kPlatformLength, 1e-4f);
    EXPECT_GE(hi.x, kRunwayWidth * 0.5f);
    const glm::vec3 sign = StationSignCentre();
    EXPECT_NEAR(sign.z, -kPlatformLength * 0.5f, 1e-4f);
    EXPECT_GT(sign.y, 2.5f) << "the sign hangs over the runners' heads";

    const SceneryModel end = EndPlatform();
    ASSERT_TRUE(MeshIsValid(end.body));
    // Placed 0.2 up and 3.2 on, the finish starts where the last part ends, flush with it.
    EXPECT_NEAR(end.body.boundsMax().z, 3.2f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(JudgeSeat(i).z, -6.0f) << "judges sit behind the finish";
        EXPECT_TRUE(GarmentShapeKnown(3, JudgeLook(i).hairStyle));
        // The next judge is taken modulo 3, so the pairs are 0-1, 1-2 and 2-0, and all three
        // labels must differ.
        EXPECT_NE(JudgeLook(i).label, JudgeLook((i + 1) % 3).label);
    }
    // Clamping takes 7 to the last judge, 2. Wrapping would give 7 % 3 = 1, whose label was shown
    // above to be different.
    EXPECT_EQ(JudgeLook(7).label, JudgeLook(2).label) << "out-of-range judges are clamped";
    EXPECT_GT(SignedVolume(end.body), 0.0f);
    EXPECT_GE(arttest::WindingAgreement(part.body), 0.99f);
}

TEST(ArtRunway, SignsAndPropsAreSoundAndTextured) {
    for (const engine::Mesh& m : {StationSignBoard(palette::Pink), JudgeSignPaddle(), BoxingGlove(true), BoxingGlove(false), Hammer(),
                                  Gun(), StarMesh(1.0f, palette::Gold), HeartMesh(1.0f, palette::Pink)}) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.indices.empty());
        EXPECT_TRUE(MeshIsValid(m));
        EXPECT_GE(arttest::WindingAgreement(m), 0.97f);
        EXPECT_GT(SignedVolume(m), 0.0f);
    }
    // The board's face spans the whole picture: uvs from 0 to 1 across the disc.
    const engine::Mesh board = StationSignBoard(palette::Pink);
    // The limits start the wrong way round so that the first vertex replaces them. If the filter
    // below let nothing through, lo.x would stay at 1 and the test would fail.
    glm::vec2 lo(1.0f), hi(0.0f);
    // Only vertices that face straight ahead and lie in front of z = 0.02 belong to the picture.
    // The board's other vertices would blur the result.
    for (const auto& v : board.vertices)
        if (v.normal.z > 0.99f && v.position.z > 0.02f) {
            lo = glm::min(lo, v.uv);
            hi = glm::max(hi, v.uv);
        }
    EXPECT_NEAR(lo.x, 0.0f, 0.02f);
    EXPECT_NEAR(hi.y, 1.0f, 0.02f);
}

TEST(ArtDecor, EveryKindHasAModelAndTheLayoutIsSteady) {
    content::EnvironmentLook look;
    for (std::string_view kind : content::kDecorKinds) {
        SCOPED_TRACE(kind);
        for (int variant : {0, 1, 7}) {
            const SceneryModel m = DecorModel(kind, palette::Mint, variant);
            // Either mesh may be empty, but not both: a kind may consist of light alone.
            EXPECT_FALSE(m.body.indices.empty() && m.glow.indices.empty());
            EXPECT_TRUE(MeshIsValid(m.body));
            EXPECT_TRUE(MeshIsValid(m.glow));
            EXPECT_GE(arttest::WindingAgreement(m.body), 0.95f);
        }
        // Each kind is added once, five pieces of it, so the layout below has five times as many
        // pieces as the look has entries.
        look.decor.push_back({std::string(kind), palette::Mint, 5});
    }
    EXPECT_TRUE(DecorModel("volcano", palette::Mint).body.indices.empty());

    const auto a = LayoutDecor(look, 45.0f, 3), b = LayoutDecor(look, 45.0f, 3), c = LayoutDecor(look, 45.0f, 4);
    // A hard stop, because the loop reads b and c with a's indices. The number of pieces has to
    // follow from the look, not from the seed.
    ASSERT_EQ(a.size(), look.decor.size() * 5);
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality is meant: the same look, length and seed must give the same positions to
        // the last bit.
        EXPECT_EQ(a[i].position, b[i].position);
        differs = differs || a[i].position != c[i].position;
        // These two kinds hang above the runway, so they may be over the catwalk itself.
        const bool overhead = a[i].kind == "string_lights" || a[i].kind == "disco_ball";
        if (!overhead) {
            EXPECT_GT(std::abs(a[i].position.x), kRunwayWidth * 0.5f) << a[i].kind << " stands clear of the catwalk";
        }
    }
    EXPECT_TRUE(differs) << "another seed, another layout";

    content::EnvironmentLook tooMany;
    tooMany.decor.push_back({"tree", palette::Grass, 5000});
    tooMany.decor.push_back({"tree", palette::Grass, -3});
    // The 5000 trees are cut to 64 and the negative count adds none, so the total is 64.
    EXPECT_EQ(LayoutDecor(tooMany, 30.0f, 1).size(), 64u) << "counts are clamped to the content's limit";
}

TEST(ArtRunway, BoxFacesKeepOnlyTheFacesAskedFor) {
    struct Case {
        unsigned faces;
        std::size_t triangles;
        glm::vec3 normal;  // every kept face's, when one face is asked for
    };
    // Masks combine bit by bit: the top's 2 triangles and the sides' 4 make 6. Bits beyond the six
    // faces are ignored, so ~0u gives a plain box of 12.
    const Case cases[] = {
        {kFaceTop, 2, {0, 1, 0}},      {kFaceBottom, 2, {0, -1, 0}}, {kFaceLeft, 2, {-1, 0, 0}},
        {kFaceRight, 2, {1, 0, 0}},    {kFaceFront, 2, {0, 0, 1}},   {kFaceBack, 2, {0, 0, -1}},
        {kFaceTop | kFaceSides, 6, {}}, {0u, 0, {}},                 {~0u, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faces);
        const engine::Mesh m = BoxFaces(glm::vec3(2.0f, 1.0f, 3.0f), palette::Mint, c.faces);
        ASSERT_EQ(m.indices.size() / 3, c.triangles);
        // The mask of 0 comes through here as well, so a mesh without triangles must count as
        // valid and correctly wound.
        EXPECT_TRUE(MeshIsValid(m));
        EXPECT_GE(arttest::WindingAgreement(m), 0.999f);
        // A zero normal marks the cases with several faces or none, where no single direction
        // could be expected.
        if (c.normal != glm::vec3(0.0f)) {
            for (const auto& v : m.vertices) EXPECT_EQ(v.normal, c.normal);
        }
    }
    // A bulb lies flat and shows from above; an upright light faces the runners.
    for (const auto& v : EdgeBulb(palette::Lemon).vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
    for (const auto& v : FlatLight(0.1f, palette::Lemon, true).vertices) EXPECT_NEAR(v.normal.z, 1.0f, 1e-5f);
}

// The far models stand in for the close ones as the camera comes near: the same place and
// about the same size, for a fraction of the triangles.
TEST(ArtDecor, FarModelsAreCheapAndTheSizeOfTheCloseOnes) {
    const auto tris = [](const SceneryModel& m) { return (m.body.indices.size() + m.glow.indices.size()) / 3; };
    const auto bounds = [](const SceneryModel& m, glm::vec3& lo, glm::vec3& hi) {
        // The box starts inside out, so the first mesh's bounds replace both corners.
        lo = glm::vec3(1e30f);
        hi = glm::vec3(-1e30f);
        // An empty body or glow is passed over, so that whatever bounds it reports cannot stretch
        // the box.
        for (const engine::Mesh* p : {&m.body, &m.glow})
            if (!p->indices.empty()) {
                lo = glm::min(lo, p->boundsMin());
                hi = glm::max(hi, p->boundsMax());
            }
    };
    for (std::string_view kind : content::kDecorKinds)
        for (int variant : {0, 1, 2}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(variant));
            const SceneryModel close = DecorModel(kind, palette::Mint, variant), far = DecorFarModel(kind, palette::Mint, variant);
            EXPECT_TRUE(MeshIsValid(far.body));
            EXPECT_TRUE(MeshIsValid(far.glow));
            EXPECT_GE(arttest::WindingAgreement(far.body), 0.95f);
            // A skyline block is boxes and flat panes close up already: its far model is the same.
            if (kind != "skyline") {
                // The far model may use half the close one's triangles, or 190 if that is more. A
                // close model of 1000 allows 500, while one of 200 still allows 190, as simple
                // shapes cannot be halved for ever.
                EXPECT_LE(tris(far), std::max<std::size_t>(tris(close) / 2, 190));
            }
            EXPECT_GT(tris(far), 0u);
            glm::vec3 clo, chi, flo, fhi;
            bounds(close, clo, chi);
            bounds(far, flo, fhi);
            // Each sum of corners is twice that box's centre, so half the difference is the
            // distance between the two centres.
            EXPECT_LT(glm::length((clo + chi) - (flo + fhi)) * 0.5f, 0.35f) << "the far model stands where the close one does";
            // The margin grows with the model: one 2 units tall may differ by 0.25 * 2 + 0.1 =
            // 0.6.
            EXPECT_NEAR(fhi.y - flo.y, chi.y - clo.y, 0.25f * (chi.y - clo.y) + 0.1f) << "and is as tall";
        }
    EXPECT_TRUE(DecorFarModel("volcano", palette::Mint).body.indices.empty());
}
