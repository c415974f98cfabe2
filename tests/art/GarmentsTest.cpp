/*
 * Builds garments, bodies and base garments from made-up looks and checks that the meshes are
 * sound, distinct and robust against faulty input. Look() and Skin() fix the colours and the other
 * fields, so two results differ only by what a test varies. Models are compared in two ways:
 * Hash() finds any change in the parts, while Thumbnail() renders them small to judge whether a
 * player would see the difference.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/ArtTestUtil.h"
#include "art/Garments.h"
#include "art/MeshOps.h"
#include "art/MeshPreview.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using namespace art;

namespace {

// Slot, shape and pattern are taken unchecked, which lets the tests for faulty looks pass in
// values that do not exist.
content::GarmentLook Look(int slot, std::string_view shape, std::string pattern = "solid") {
    content::GarmentLook l;
    l.slot = slot;
    l.shape = std::string(shape);
    l.colors = {Rgb(0xff5fa2), Rgb(0x1d3557), Rgb(0xffd23f)};
    l.pattern = std::move(pattern);
    l.label = std::string(shape);
    return l;
}

content::SkinLook Skin(std::string build = "average") {
    content::SkinLook s;
    s.label = "test";
    s.skinTone = Rgb(0xf6c9a8);
    s.hairStyle = "bob";
    s.hairColor = Rgb(0x6b3e26);
    s.eyeColor = Rgb(0x3d7bd9);
    s.baseTopColor = Rgb(0xff7eb6);
    s.baseBottomColor = Rgb(0x7cc8ff);
    s.baseShoesColor = palette::White;
    s.build = std::move(build);
    return s;
}

// Depends on the order of the parts and on their bones, not just on the meshes. Mesh hashes 5 and
// 7 on bones 1 and 2 give 6, then 6 * 31 + 7 + 2 = 195; swapped they give 9, then 9 * 31 + 5 + 1 =
// 285. Overflow wraps, as the type is unsigned, and an empty list gives 0.
std::uint64_t Hash(const PartList& parts) {
    std::uint64_t h = 0;
    for (const BoundMesh& p : parts) h = h * 31u + MeshHash(*p.mesh) + static_cast<std::uint64_t>(Index(p.bone));
    return h;
}

// The garment alone at phone size (a selector cell is about this big on a phone screen).
Image Thumbnail(const PartList& parts, const Skeleton& sk) {
    // The parts are modelled relative to their bones, so each needs its bone's matrix to land in
    // the right place on the figure.
    const auto mats = BoneMatrices(sk, Pose());
    std::vector<PreviewItem> items;
    // The items point into the meshes of parts, which must stay alive until RenderPreview returns.
    for (const BoundMesh& p : parts) items.push_back({p.mesh.get(), mats[static_cast<std::size_t>(Index(p.bone))], Color(1.0f)});
    // The camera is fixed rather than fitted to the garment. All thumbnails are framed alike,
    // which is what allows comparing them pixel by pixel.
    PreviewCamera cam;
    cam.yawDegrees = 15.0f;
    cam.pitchDegrees = 5.0f;
    cam.target = glm::vec3(0.0f, 0.95f, 0.0f);
    cam.viewHeight = 2.0f;
    PreviewStyle style;
    style.outline = false;
    style.supersample = 1;
    return RenderPreview(items, cam, 48, 96, style);
}

}  // namespace

TEST(ArtGarments, EveryShapeOfEverySlotBuildsSoundMeshesOnRealBones) {
    const BodyMetrics m = MetricsForBuild("average");
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        for (std::string_view shape : content::GarmentShapes(slot)) {
            for (std::string_view pattern : content::kGarmentPatterns) {
                SCOPED_TRACE(std::string(content::SlotName(slot)) + " " + std::string(shape) + " " + std::string(pattern));
                const PartList parts = BuildGarment(Look(slot, shape, std::string(pattern)), m);
                ASSERT_FALSE(parts.empty());
                for (const BoundMesh& p : parts) {
                    // Stops the test on a missing mesh, since the checks below dereference it.
                    ASSERT_TRUE(p.mesh);
                    EXPECT_GE(Index(p.bone), 0);
                    EXPECT_LT(Index(p.bone), kBoneCount);
                    EXPECT_FALSE(p.mesh->indices.empty());
                    EXPECT_TRUE(MeshIsValid(*p.mesh));
                    // Culling is by winding: nearly every triangle must face the way its normals do,
                    // and no piece may be turned inside out.
                    EXPECT_GE(arttest::WindingAgreement(*p.mesh), 0.97f) << p.mesh->name;
                    // Catches what the winding check cannot: a closed piece whose triangles and
                    // normals are both flipped agrees with itself, but its signed volume is
                    // negative.
                    EXPECT_GT(SignedVolume(*p.mesh), 0.0f) << p.mesh->name;
                }
            }
        }
    }
}

TEST(ArtGarments, EveryShapeHasItsOwnModelAndPatternsChangeIt) {
    const BodyMetrics m = MetricsForBuild("average");
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        // A fresh map for each slot, so only shapes of the same slot are held against each other.
        std::map<std::uint64_t, std::string_view> seen;
        for (std::string_view shape : content::GarmentShapes(slot)) {
            const std::uint64_t h = Hash(BuildGarment(Look(slot, shape), m));
            // emplace does not overwrite, so on a clash the iterator still points at the earlier
            // shape and the message can name both.
            const auto [it, fresh] = seen.emplace(h, shape);
            EXPECT_TRUE(fresh) << content::SlotName(slot) << ": \"" << shape << "\" draws the same model as \"" << it->second << "\"";
            // Without repeatable hashes the distinctness check above would prove nothing, as any
            // two builds would differ.
            EXPECT_EQ(h, Hash(BuildGarment(Look(slot, shape), m))) << "the same look builds the same model";
        }
    }
    // A pattern shows on the main fabric (tops, skirts, bottoms).
    for (int slot : {0, 2, 4})
        EXPECT_NE(Hash(BuildGarment(Look(slot, content::GarmentShapes(slot)[0], "stripes"), m)),
                  Hash(BuildGarment(Look(slot, content::GarmentShapes(slot)[0], "solid"), m)));
}

TEST(ArtGarments, ShapesOfASlotDifferAtAGlance) {
    // At phone size and in the same colours, any two shapes of a slot must differ in a good
    // part of the thumbnail's pixels, or a player cannot tell the station's options apart.
    const BodyMetrics m = MetricsForBuild("average");
    const Skeleton sk = MakeSkeleton(m);
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        const auto shapes = content::GarmentShapes(slot);
        std::vector<Image> thumbs;
        for (std::string_view shape : shapes) thumbs.push_back(Thumbnail(BuildGarment(Look(slot, shape), m), sk));
        // Starting b after a compares each pair once and never a thumbnail with itself.
        for (std::size_t a = 0; a < thumbs.size(); ++a) {
            for (std::size_t b = a + 1; b < thumbs.size(); ++b) {
                // The limit scales with the larger garment of the pair, so small items are not
                // asked for more change than they have pixels. If the larger covers 0.2 of the 48
                // by 96 thumbnail, over 0.02 must differ, or 93 of 4608 pixels. Two blank
                // thumbnails fail as well, as 0 is not greater than 0.
                const float covered = std::max(arttest::Coverage(thumbs[a]), arttest::Coverage(thumbs[b]));
                EXPECT_GT(arttest::PixelDifference(thumbs[a], thumbs[b]), covered * 0.1f)
                    << content::SlotName(slot) << ": " << shapes[a] << " vs " << shapes[b];
            }
        }
    }
}

TEST(ArtGarments, FaultyLooksAreReportedAndStillDrawn) {
    engine::Engine engine;
    engine::LogCapture log;
    const BodyMetrics m = MetricsForBuild("average");
    content::GarmentLook wrong = Look(0, "poncho");
    const PartList fallback = BuildGarment(wrong, m);
    // An unknown shape falls back to the first shape of its slot, giving exactly the same model.
    EXPECT_EQ(Hash(fallback), Hash(BuildGarment(Look(0, content::GarmentShapes(0)[0]), m)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "poncho"), 1);

    // A slot out of range has no shape to fall back on, so the result is empty. Each of the two
    // calls logs one error, hence the count of 2.
    EXPECT_TRUE(BuildGarment(Look(8, "tshirt"), m).empty());
    EXPECT_TRUE(BuildGarment(Look(-1, "tshirt"), m).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside 0..7"), 2);

    // One colour, or none, still gives trims and an unknown pattern draws plain.
    content::GarmentLook plain = Look(0, "blazer", "tartan");
    plain.colors = {Rgb(0x222222)};
    EXPECT_FALSE(BuildGarment(plain, m).empty());
    plain.colors.clear();
    EXPECT_FALSE(BuildGarment(plain, m).empty());
}

TEST(ArtGarments, EveryBuildDressesAndItsBaseGarmentsCoverTheBody) {
    for (std::string_view build : content::kBodyBuilds) {
        SCOPED_TRACE(build);
        const content::SkinLook skin = Skin(std::string(build));
        const BodyMetrics m = MetricsForBuild(build);
        const PartList body = BuildBody(skin, m);
        // A set, so several parts on one bone count once.
        std::set<Bone> bones;
        for (const BoundMesh& p : body) {
            bones.insert(p.bone);
            EXPECT_TRUE(MeshIsValid(*p.mesh));
            EXPECT_GE(arttest::WindingAgreement(*p.mesh), 0.97f) << p.mesh->name;
        }
        EXPECT_EQ(bones.size(), static_cast<std::size_t>(kBoneCount - 1)) << "a part on every bone but the root";
        const BaseGarments base = BuildBaseGarments(skin, m);
        for (const PartList* parts : {&base.top, &base.bottom, &base.hair, &base.shoes}) EXPECT_FALSE(parts->empty());
    }
    // The skin's hair style is its base hair.
    content::SkinLook afro = Skin();
    afro.hairStyle = "afro";
    const BodyMetrics m = MetricsForBuild("average");
    // The two skins differ in nothing but the hair style, so a change in the hash must come from
    // it.
    EXPECT_NE(Hash(BuildBaseGarments(afro, m).hair), Hash(BuildBaseGarments(Skin(), m).hair));
}
