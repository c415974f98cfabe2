/*
 * Checks the flat pictures from the canvas up: anti-aliased fills, the drawn icons and portraits,
 * their registration by name, and the software preview that renders meshes to images. No reference
 * images are stored. Instead the tests measure the share of opaque or differing pixels, and use
 * hashes where pictures must be distinct or repeatable. The thresholds are tied to the sizes and
 * pixel boxes given in the calls, so changing a size means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "art/ArtTestUtil.h"
#include "art/PictureRegistry.h"
#include "art/MeshPreview.h"
#include "art/Pictures.h"
#include "art/Primitives.h"
#include "platform/Engine.h"
#include "platform/render/SpriteLibrary.h"

using namespace art;

TEST(ArtCanvas, FillsWithExactAntiAliasedCoverage) {
    Canvas c(64, 64);
    c.FillCircle({32.0f, 32.0f}, 20.0f, Paint::Solid(palette::White));
    const Image img = c.ToImage();
    float alpha = 0.0f;
    bool partial = false;
    // Walks the alpha bytes only: pixels are four bytes each, with alpha last.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) {
        alpha += static_cast<float>(img.rgba[i]) / 255.0f;
        partial = partial || (img.rgba[i] > 10 && img.rgba[i] < 245);
    }
    // Summed alpha measures the painted area in pixels. A radius of 20 gives pi * 400, about
    // 1256.6, and the sum may be off by 8. Edges rounded to full or empty pixels could still come
    // close, so partial is checked separately.
    EXPECT_NEAR(alpha, std::numbers::pi_v<float> * 400.0f, 400.0f * 0.02f);
    EXPECT_TRUE(partial) << "edges are anti-aliased";
    EXPECT_EQ(img.At(32, 32).w, 1.0f);
    EXPECT_EQ(img.At(1, 1).w, 0.0f);

    // Straight alpha out: a half-covered white edge pixel stays white, only less opaque.
    Canvas half(4, 4);
    half.FillRoundRect({0.0f, 0.0f}, {2.5f, 4.0f}, 0.0f, Paint::Solid(palette::Pink));
    // The rectangle ends at x = 2.5, halfway through pixel column 2, so alpha should be near 0.5.
    // A colour still multiplied by alpha would show about half of the pink's red here.
    const Color edge = half.ToImage().At(2, 1);
    EXPECT_NEAR(edge.x, palette::Pink.x, 0.02f);
    EXPECT_GT(edge.w, 0.2f);
    EXPECT_LT(edge.w, 0.8f);
}

TEST(ArtPictures, EmojiFacesDifferInTheirMouthsAndEyes) {
    const Face faces[] = {Face::Smile, Face::Second, Face::Normal, Face::Cry};
    std::vector<Image> imgs;
    // All faces are drawn at 128 pixels, the size the boxes below are measured in.
    for (Face f : faces) imgs.push_back(EmojiFace(f, 128));
    for (std::size_t a = 0; a < imgs.size(); ++a) {
        EXPECT_GT(arttest::Coverage(imgs[a]), 0.5f);
        for (std::size_t b = a + 1; b < imgs.size(); ++b) {
            // The mouth band (lower middle) and the eye band each tell the faces apart.
            EXPECT_GT(arttest::PixelDifference(imgs[a], imgs[b], 30, 80, 98, 112), 0.05f) << "mouths of faces " << a << " and " << b;
            // The box's far edges are exclusive, so it spans 80 by 38 = 3040 pixels, of which at
            // least 61 must differ. The mouth box above has 68 by 32 = 2176 and needs 109.
            EXPECT_GT(arttest::PixelDifference(imgs[a], imgs[b], 24, 32, 104, 70), 0.02f) << "eyes of faces " << a << " and " << b;
        }
    }
}

TEST(ArtPictures, FixedPicturesAreDrawnAndDistinct) {
    // Shared by every group below, so an icon that repeats a picture of another kind fails too.
    std::set<std::uint64_t> hashes;
    auto check = [&](const Image& img, const std::string& what, float minCoverage = 0.05f) {
        EXPECT_FALSE(img.empty()) << what;
        EXPECT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width * img.height * 4)) << what;
        EXPECT_GT(arttest::Coverage(img), minCoverage) << what;
        // insert reports false in second when the hash is already there, which is how a repeated
        // picture is found.
        EXPECT_TRUE(hashes.insert(arttest::ImageHash(img)).second) << what << " looks like another picture";
    };
    for (int s = 0; s < 8; ++s) check(SlotIcon(s, 96), "slot " + std::to_string(s));
    for (int n = 0; n <= 30; ++n) check(NumberBadge(n, 64), "sign " + std::to_string(n));
    // Particles and interface pictures may be thin or sparse, hence the lower coverage limit.
    for (std::string_view shape : content::kParticleShapes) check(ParticleSprite(shape), "particle " + std::string(shape), 0.02f);
    for (std::string_view name : UiPictureNames()) check(UiPicture(name), "ui/" + std::string(name), 0.02f);
    // An unknown name yields an empty image, not a substitute picture.
    EXPECT_TRUE(UiPicture("spaceship").empty());
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(DigitStrokes(d).empty()) << d;
    EXPECT_TRUE(DigitStrokes(10).empty());
}

TEST(ArtPictures, LookPicturesShowTheirLook) {
    content::GarmentLook top;
    top.slot = 0;
    top.shape = "hoodie";
    top.colors = {Rgb(0x4bb3fd)};
    top.pattern = "dots";
    const Image a = GarmentPicture(top, 96);
    EXPECT_GT(arttest::Coverage(a), 0.15f);
    // Drawing the same look twice must give identical bytes.
    EXPECT_EQ(arttest::ImageHash(a), arttest::ImageHash(GarmentPicture(top, 96))) << "deterministic";
    content::GarmentLook red = top;
    red.colors = {Rgb(0xe8322f)};
    EXPECT_GT(arttest::PixelDifference(a, GarmentPicture(red, 96)), 0.1f) << "the colour shows";

    content::SkinLook skin;
    skin.skinTone = Rgb(0x8d5a3b);
    skin.hairStyle = "afro";
    skin.build = "petite";
    EXPECT_GT(arttest::Coverage(SkinIcon(skin, 96)), 0.7f) << "a portrait on a card";

    std::set<std::uint64_t> moves;
    for (const content::FinishingAttack& attack : content::kFinishingAttacks) {
        content::EffectLook e;
        // Only the attack changes from icon to icon; shape and colours stay the same, so a new
        // hash must come from the attack.
        e.attack = std::string(attack.trigger);
        e.particles.shape = "star";
        e.particles.colors = {palette::Lemon};
        moves.insert(arttest::ImageHash(FinishingMoveIcon(e, 96)));
    }
    // The number is written out, so adding an attack to the list means raising it. Two attacks
    // with the same icon would leave the set one short.
    EXPECT_EQ(moves.size(), 6u) << "each attack has its own icon";

    content::EffectLook hat;
    hat.particles.shape = "heart";
    hat.particles.colors = {};  // no colours: drawn in white
    EXPECT_GT(arttest::Coverage(EffectIcon(hat, 96)), 0.5f);
    for (std::string_view kind : content::kPetKinds) {
        content::PetLook pet;
        pet.kind = std::string(kind);
        pet.color = palette::Peach;
        EXPECT_GT(arttest::Coverage(PetIcon(pet, 96)), 0.5f) << kind;
    }
    const Image sky = SkyPicture(engine::SkyMaterial{}, 8, 64);
    // Exact equality is fine here: when every pixel counts, a number is divided by itself.
    EXPECT_EQ(arttest::Coverage(sky), 1.0f);
    EXPECT_GT(sky.At(4, 60).z, 0.0f);
}

TEST(ArtPictures, RegistersTheFixedSetByName) {
    engine::Engine engine;
    auto& lib = engine.system<engine::SpriteLibrary>();
    RegisterCommonPictures(lib);
    for (const char* name : {"face/smile", "face/second", "face/normal", "face/cry", "face/line", "face/line/cry", "sign/0",
                             "sign/10", "sign/30", "slot/0", "slot/7", "ui/button", "ui/card", "ui/coin", "ui/timebar_fill",
                             "particle/sparkle", "particle/ring"})
        EXPECT_TRUE(lib.Has(name)) << name;
    const engine::SpriteImage* card = lib.Find("ui/card");
    ASSERT_NE(card, nullptr);
    EXPECT_GT(card->options.border.x, 0.0f) << "nine-sliced";
    // The left and right borders together must be narrower than the picture, or no middle would
    // remain to stretch.
    EXPECT_LT(card->options.border.x + card->options.border.z, static_cast<float>(card->width));

    // These names need no content to be drawn, so nullptr is enough. A garment's name does need
    // it, which is why one is among the refused names below.
    EXPECT_TRUE(EnsurePicture(lib, "sign/12", nullptr));
    EXPECT_TRUE(EnsurePicture(lib, "slot/3", nullptr));
    for (const char* bad : {"slot/8", "slot/-1", "sign/x", "sign/100", "face/grin", "garment/0/0/0", ""})
        EXPECT_FALSE(EnsurePicture(lib, bad, nullptr)) << bad;
}

TEST(ArtPreview, PaintsTheSamePictureInBandsAsInOnePass) {
    // A small ball in front of a big one (an outline inside the silhouette too), framed so
    // the big one runs out of the top of the picture: the seams between bands, the outline's
    // reach across them and the cut at the picture's edge must all come out as in one pass.
    const engine::Mesh big = Sphere(1.0f, palette::White, 24, 16);
    const engine::Mesh small = Sphere(0.4f, Rgb(0x3080e0), 16, 12);
    // The items keep pointers to the two balls, so both must outlive the renders.
    const std::vector<PreviewItem> items{{&big, glm::mat4(1.0f), Color(1.0f)},
                                         {&small, glm::translate(glm::mat4(1.0f), glm::vec3(0.3f, -0.2f, 1.2f)), Color(1.0f)}};
    // FitCamera frames both balls whole; moving the target afterwards is what pushes part of the
    // big one out of the picture.
    PreviewCamera cam = FitCamera(items, 10.0f, 5.0f);
    cam.target.y += 0.5f;
    for (const int ss : {1, 2, 3}) {
        PreviewStyle style;
        style.supersample = ss;
        style.outlineWidth = 2.0f;
        // More than the 52 * 3 = 156 rows of the largest supersampled picture, so the reference is
        // painted in a single band.
        style.bandRows = 1000;
        const Image whole = RenderPreview(items, cam, 40, 52, style);
        // Makes sure the reference shows something, since blank pictures would match in any number
        // of bands.
        ASSERT_GT(arttest::Coverage(whole), 0.3f);
        // Uneven splits are included: at supersample 1, 52 rows make seven bands of 7 and a last
        // one of 3.
        for (const int rows : {1, 3, 7}) {
            style.bandRows = rows;
            EXPECT_EQ(RenderPreview(items, cam, 40, 52, style).rgba, whole.rgba) << "supersample " << ss << ", bands of " << rows;
        }
    }
}

TEST(ArtPreview, ShadesLitSurfacesAndOutlinesOnlyTheEdges) {
    const engine::Mesh ball = Sphere(1.0f, palette::White, 32, 24);
    const std::vector<PreviewItem> items{{&ball, glm::mat4(1.0f), Color(1.0f)}};
    const PreviewCamera cam = FitCamera(items, 0.0f, 0.0f, 0.1f);
    const Image img = RenderPreview(items, cam, 64, 64);
    EXPECT_EQ(img.At(1, 1).w, 0.0f) << "background stays transparent";
    const Color centre = img.At(30, 30);
    EXPECT_EQ(centre.w, 1.0f);
    EXPECT_GT(Luma(centre), 0.8f) << "a white ball lit from the front is bright, not outlined";
    // Just inside the silhouette on the left: the outline, darker than the middle.
    int x = 0;
    while (x < 32 && img.At(x, 32).w < 0.99f) ++x;
    // Relative to the centre, so it holds for any brightness: a centre of 0.9 requires an outline
    // below 0.675.
    EXPECT_LT(Luma(img.At(x, 32)), Luma(centre) * 0.75f);

    // Back faces are not drawn, as in the game: a quad seen from behind leaves nothing.
    const engine::Mesh quad = Quad({1.0f, 1.0f}, palette::White);
    const std::vector<PreviewItem> back{{&quad, glm::mat4(1.0f), Color(1.0f)}};
    // The same quad is then seen from the front, which shows that the empty picture comes from
    // culling and not from the quad or its framing.
    EXPECT_EQ(arttest::Coverage(RenderPreview(back, FitCamera(back, 180.0f, 0.0f), 16, 16)), 0.0f);
    EXPECT_GT(arttest::Coverage(RenderPreview(back, FitCamera(back, 0.0f, 0.0f), 16, 16)), 0.5f);
}
