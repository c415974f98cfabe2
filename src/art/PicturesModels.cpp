// Pictures rendered from the 3D models: garment selector pictures, skin portraits and the
// finishing moves' icons, so every picture matches what the match shows.
#include <algorithm>
#include <cmath>

#include "art/Garments.h"
#include "art/GarmentSlots.h"
#include "art/MeshPreview.h"
#include "art/PictureKit.h"
#include "art/Poses.h"
#include "art/Props.h"

namespace art {

using namespace pic;

namespace {

// Arms a little away from the body, so sleeves and gloves read apart from the torso.
Pose PicturePose() {
    Pose p;
    // Equal and opposite angles keep the pose symmetrical. Only the two upper arms are set; the
    // other bones stay as a new Pose has them.
    p[Bone::UpperArmL] = engine::QuatFromEuler(glm::vec3(0.0f, 0.0f, 16.0f));
    p[Bone::UpperArmR] = engine::QuatFromEuler(glm::vec3(0.0f, 0.0f, -16.0f));
    return p;
}

// Adds the parts that have a mesh and pass `keep`, each placed by its own bone's matrix; without a
// filter all of them pass. The items hold raw mesh pointers, so the PartList behind them must live
// until the render is done.
void Add(std::vector<PreviewItem>& items, const PartList& parts, const std::array<glm::mat4, kBoneCount>& mats,
         bool (*keep)(Bone) = nullptr) {
    for (const BoundMesh& part : parts)
        if (part.mesh && (!keep || keep(part.bone))) items.push_back({part.mesh.get(), mats[static_cast<std::size_t>(Index(part.bone))], Color(1.0f)});
}

content::SkinLook Mannequin() {
    content::SkinLook s;
    s.skinTone = Rgb(0xf7d2b6);
    s.eyeColor = Rgb(0x6a4bc4);
    s.hairColor = Rgb(0x6b3e26);
    s.baseTopColor = palette::White;
    s.build = "average";
    return s;
}

// A render on a transparent picture with a soft shadow under it.
Image Compose(const Image& render, int size, float shadowY = 0.9f) {
    Big b(size);
    // The shadow goes in before the render so that the model covers it. shadowY is a fraction of
    // the height: the default 0.9 puts it at y = 90.
    b.canvas.FillEllipse(b.P(50, shadowY * 100.0f), glm::vec2(30, 4.5f) * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.22f)), 0.0f, 5 * b.u);
    b.canvas.DrawImage(render, glm::vec2(0.0f), glm::vec2(static_cast<float>(size)));
    return b.Done();
}

Image Render(const std::vector<PreviewItem>& items, float yaw, float pitch, int size, float margin = 0.08f) {
    // The camera is fitted to everything in `items`, so an extra part changes the framing of the
    // whole picture.
    const PreviewCamera cam = FitCamera(items, yaw, pitch, margin);
    PreviewStyle style;
    // The outline grows with the picture but does not drop below one pixel: 512 gives 2, while 128
    // would give 0.5 and is raised to 1.
    style.outlineWidth = std::max(1.0f, static_cast<float>(size) / 256.0f);
    return RenderPreview(items, cam, size, size, style);
}

// Hides everything outside a rounded square (portrait cards).
void MaskRounded(Image& img, float radius) {
    // Half the picture size, which is both the centre and the distance from the centre to the
    // edges.
    const glm::vec2 h(static_cast<float>(img.width) * 0.5f, static_cast<float>(img.height) * 0.5f);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // How far the pixel centre lies beyond the inner box whose corners are the centres of
            // the rounding. Taking the absolute value folds the four corners into one.
            const glm::vec2 q = glm::abs(p - h) - (h - glm::vec2(radius));
            // Signed distance to the rounded edge, negative inside and positive outside. In a 100
            // by 100 picture with radius 18, pixel (0, 0) has q = (17.5, 17.5) and d = 24.7 - 18 =
            // 6.7, so it is hidden.
            const float d = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            // A ramp one pixel wide smooths the edge: d = -0.5 keeps everything, 0 keeps half and
            // 0.5 keeps nothing.
            const float keep = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The fourth byte of the pixel is its alpha. Only that is scaled, so the colours stay
            // and transparent pixels remain transparent.
            auto& a = img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4 + 3];
            a = static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * keep));
        }
}

}  // namespace

// Builds the garment on the average body and poses it with the same metrics, so parts and bones
// line up. The slot then decides which parts are shown and from which angle.
Image GarmentPicture(const content::GarmentLook& look, int size) {
    const BodyMetrics m = MetricsForBuild("average");
    const Skeleton sk = MakeSkeleton(m);
    const auto mats = BoneMatrices(sk, PicturePose());
    const PartList garment = BuildGarment(look, m);
    std::vector<PreviewItem> items;
    // Declared out here because the items point into its meshes: inside the case it would be gone
    // before Render runs.
    PartList head;
    float yaw = 14.0f, pitch = 6.0f;
    switch (look.slot) {
        case 1:  // one shoe, from the side
            // `keep` is a plain function pointer, so these lambdas must not capture anything.
            Add(items, garment, mats, [](Bone b) { return b == Bone::FootL || b == Bone::LowerLegL; });
            yaw = 72.0f;
            pitch = 14.0f;
            break;
        case 3:  // on a mannequin head, so the cut and volume read
            for (const BoundMesh& p : BuildBody(Mannequin(), m))
                if (p.bone == Bone::Head) head.push_back(p);
            Add(items, head, mats);
            Add(items, garment, mats);
            yaw = 28.0f;
            break;
        case 5:
            Add(items, garment, mats);
            yaw = 8.0f;
            pitch = 2.0f;
            break;
        case 6:
            Add(items, garment, mats);
            yaw = 0.0f;
            pitch = 22.0f;
            break;
        case 7:  // the left glove
            Add(items, garment, mats, [](Bone b) { return b == Bone::HandL || b == Bone::LowerArmL || b == Bone::UpperArmL; });
            yaw = 55.0f;
            break;
        default: Add(items, garment, mats); break;
    }
    // With no parts there is nothing to fit a camera to, so the render is skipped and an empty
    // image is passed on.
    if (items.empty()) return Compose(Image{}, size);
    return Compose(Render(items, yaw, pitch, size), size);
}

// Unlike garment pictures, the camera here is not fitted to the model. The whole dressed body goes
// in, and the view height crops it to a portrait.
Image SkinIcon(const content::SkinLook& look, int size) {
    const BodyMetrics m = MetricsForBuild(look.build);
    const Skeleton sk = MakeSkeleton(m);
    const auto mats = BoneMatrices(sk, PoseFor("Idle", 0.0f, 0.2f));
    const PartList body = BuildBody(look, m);
    const BaseGarments base = BuildBaseGarments(look, m);
    std::vector<PreviewItem> items;
    // `body` and `base` must stay alive until RenderPreview returns, because the items point at
    // their meshes.
    for (const PartList* parts : {&body, &base.top, &base.bottom, &base.hair, &base.shoes}) Add(items, *parts, mats);
    PreviewCamera cam;
    cam.yawDegrees = 14.0f;
    cam.pitchDegrees = 4.0f;
    // A point 0.55 head radii along the head bone's own y axis, carried through the posed matrix
    // so the camera follows the head.
    cam.target = glm::vec3(mats[static_cast<std::size_t>(Index(Bone::Head))] * glm::vec4(0.0f, m.headRadius * 0.55f, 0.0f, 1.0f));
    // Measured in head radii, so heads fill the same share of the card for each build: a radius of
    // 0.1 gives a view 0.52 high.
    cam.viewHeight = m.headRadius * 5.2f;
    PreviewStyle style;
    style.outlineWidth = std::max(1.0f, static_cast<float>(size) / 256.0f);
    const Image portrait = RenderPreview(items, cam, size, size, style);
    Big b(size);
    const Color back = Lighten(look.baseTopColor, 0.55f);
    b.canvas.FillRoundRect(b.P(0, 0), b.P(100, 100), 18 * b.u, Paint::Linear(b.P(0, 0), Lighten(back, 0.4f), b.P(0, 100), back));
    b.canvas.FillCircle(b.P(50, 44), 40 * b.u, Paint::Radial(b.P(50, 44), 40 * b.u, WithAlpha(palette::White, 0.7f), WithAlpha(palette::White, 0.0f)));
    b.canvas.DrawImage(portrait, glm::vec2(0.0f), glm::vec2(static_cast<float>(size)));
    Image out = b.Done();
    // The card was filled with a corner radius of 18 units, and 0.18 of the size is the same
    // curve. The mask runs last because the portrait is drawn square and would otherwise show in
    // the corners.
    MaskRounded(out, static_cast<float>(size) * 0.18f);
    return out;
}

Image FinishingMoveIcon(const content::EffectLook& look, int size) {
    // The index into kFinishingAttacks steers everything below: 0 and 1 show a shoe, 2 the wand, 3
    // the glove, 4 the hammer and 5 the gun. Reordering that table therefore changes the icons. A
    // trigger that is not found stays at 0, and if two entries match, the later one wins.
    int attack = 0;
    for (int i = 0; i < content::kFinishingAttackCount; ++i)
        if (content::kFinishingAttacks[i].trigger == look.attack) attack = i;
    std::vector<Color> colours = look.particles.colors;
    // colours[0] and the modulo further down need at least one entry.
    if (colours.empty()) colours.push_back(palette::Lemon);

    Big b(size);
    Canvas& c = b.canvas;
    RoundBadge(b, Rgb(0xffb36b), Rgb(0xff5f6d), 46);
    // An impact burst behind the prop, in the hit effect's colours.
    const glm::vec2 hit = attack == 0 ? glm::vec2(50, 74) : attack == 5 ? glm::vec2(26, 40) : glm::vec2(58, 48);
    c.FillPolygon(StarPoints(b.P(hit.x, hit.y), 30 * b.u, 17 * b.u, 9, 0.2f), Paint::Solid(WithAlpha(colours[0], 0.95f)));
    // The points of a nine-pointed star are about 0.7 radians apart, so turning this one 0.3
    // further puts its spikes roughly between those of the coloured star.
    c.FillPolygon(StarPoints(b.P(hit.x, hit.y), 18 * b.u, 10 * b.u, 9, 0.5f), Paint::Solid(palette::White));

    const BodyMetrics m = MetricsForBuild("average");
    engine::Mesh prop;
    glm::mat4 at(1.0f);
    float yaw = 0.0f, pitch = 10.0f;
    if (attack <= 1) {
        kit::Paint shoe;
        shoe.main = attack == 0 ? palette::HotPink : palette::Sky;
        shoe.trim = palette::White;
        shoe.accent = palette::Lemon;
        const PartList parts = slots::Shoes("sneakers", shoe, m);
        // Copies the mesh, since `parts` ends with this block while the render below still needs
        // the prop. It relies on Shoes returning at least one part, with the mesh wanted here
        // first.
        prop = *parts.front().mesh;
        // Hop: the sole stamping down; kick: the toe flying at the target.
        at = attack == 0 ? kit::Rot(-90.0f, glm::vec3(0, 1, 0)) * kit::Rot(15.0f, glm::vec3(1, 0, 0))
                         : kit::Rot(-90.0f, glm::vec3(0, 1, 0)) * kit::Rot(-25.0f, glm::vec3(1, 0, 0));
        pitch = 5.0f;
    } else if (attack == 3) {
        prop = BoxingGlove(false);
        at = kit::Rot(90.0f, glm::vec3(0, 0, 1));
        yaw = 20.0f;
    } else if (attack == 4) {
        prop = Hammer();
        at = kit::Rot(-30.0f, glm::vec3(0, 0, 1));
        yaw = 90.0f;
    } else if (attack == 5) {
        prop = Gun();
        at = kit::Rot(-90.0f, glm::vec3(0, 0, 1));
        yaw = 90.0f;
        pitch = 0.0f;
    }
    // The wand is drawn flat and returns early, so this case does not reach the 3D render and
    // leaves `prop` empty.
    if (attack == 2) {
        // Magic: a wand with a star tip and sparkles.
        c.StrokePolyline(std::vector<glm::vec2>{b.P(28, 78), b.P(56, 44)}, 7 * b.u, Paint::Solid(palette::Ink));
        // The narrower white line leaves 1.25 units of ink on either side as an outline; the star
        // tip gets its outline the same way.
        c.StrokePolyline(std::vector<glm::vec2>{b.P(28, 78), b.P(56, 44)}, 4.5f * b.u, Paint::Solid(palette::White));
        c.FillPolygon(StarPoints(b.P(60, 38), 17 * b.u, 7.5f * b.u, 5), Paint::Solid(palette::Ink));
        c.FillPolygon(StarPoints(b.P(60, 38), 14 * b.u, 6 * b.u, 5), Paint::Solid(palette::Lemon));
        // Steps of 1.25 radians bring five sparkles almost exactly once around the tip, as 5 *
        // 1.25 = 6.25 against a full turn of 6.28.
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 1.25f;
            c.FillPolygon(StarPoints(b.P(60 + std::cos(a) * 24, 38 + std::sin(a) * 20), 5 * b.u, 1.5f * b.u, 4),
                          Paint::Solid(colours[static_cast<std::size_t>(i) % colours.size()]));
        }
        return b.Done();
    }
    // The item points at the local `prop`, which lives until the function returns.
    std::vector<PreviewItem> items{{&prop, at, Color(1.0f)}};
    const Image render = Render(items, yaw, pitch, size, 0.18f);
    if (attack == 0) {
        // The stomp: the shoe coming down on the burst, motion lines above it.
        c.DrawImage(render, b.P(14, 4), b.P(86, 76));
        // Lines at x = 36, 50 and 64, drawn after the render so the shoe cannot hide them.
        for (int i = 0; i < 3; ++i) {
            const float x = 36.0f + 14.0f * static_cast<float>(i);
            c.StrokePolyline(std::vector<glm::vec2>{b.P(x, 12), b.P(x, 24)}, 3 * b.u, Paint::Solid(WithAlpha(palette::White, 0.9f)));
        }
    } else {
        // The other props fill 88 of the 100 units, against 72 for the stomping shoe, which leaves
        // room for the burst under it.
        c.DrawImage(render, b.P(6, 6), b.P(94, 94));
    }
    // Speed lines for the kick and the punch.
    if (attack == 1 || attack == 3)
        for (int i = 0; i < 3; ++i) {
            // Lines at y = 36, 48 and 60 near the left edge, trailing behind the prop.
            const float y = 36.0f + 12.0f * static_cast<float>(i);
            c.StrokePolyline(std::vector<glm::vec2>{b.P(12, y), b.P(26, y)}, 3 * b.u, Paint::Solid(WithAlpha(palette::White, 0.9f)));
        }
    return b.Done();
}

}  // namespace art
