// Tops (outfit slot 0): the torso shell on the spine bone, sleeves on the arm bones.
#include <cmath>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

Ring BodyRing(const BodyMetrics& m, float y, float ease) {
    // The switch to the pelvis comes slightly below the joint, so a ring at height 0 still follows
    // the torso.
    if (y >= -0.02f) return TorsoRing(m, y, ease);
    Ring r = PelvisRing(m, y + 0.09f, ease);  // the hips bone sits 0.09 below the spine joint
    // Callers loft in spine space, so the ring must carry y and not the hips height used for the
    // lookup: y = -0.13 is looked up at -0.04 but stays at -0.13.
    r.y = y;
    return r;
}

// Six evenly spaced rings, each fitted to the body at its own height. From -0.12 to 0.32 they are
// 0.088 apart, so the first two (-0.12 and -0.032) follow the pelvis and the rest the torso. The
// skirts build their bodices with this as well, so a change here shows in both slots.
Mesh Bodice(const BodyMetrics& m, float y0, float y1, float ease, const Paint& paint, int segments) {
    std::vector<Ring> rings;
    const int steps = 5;
    for (int i = 0; i <= steps; ++i) {
        const float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps);
        rings.push_back(BodyRing(m, y, ease));
    }
    return Shell(Loft(rings, paint.main, {.segments = segments}), paint);
}

namespace {

// A shell from `y0` over the shoulders to a neckline opening, for tops with sleeves or straps.
Mesh FullTop(const BodyMetrics& m, float y0, float ease, const Paint& paint, float flare = 0.0f) {
    const float t = m.torso;
    std::vector<Ring> rings;
    // Fractions of the way from the hem to just under the shoulder line, closer together at the
    // top. They stop short of 1 because the neck ring added after the loop closes in the
    // shoulders.
    const float ys[] = {0.0f, 0.3f, 0.55f, 0.8f, 0.92f};
    for (float f : ys) {
        const float y = y0 + (t * 0.97f - y0) * f;
        Ring r = BodyRing(m, y, ease);
        // Squaring makes the looseness fade fast: with a flare of 0.01 the hem gains 0.01, the
        // ring at 0.3 gains 0.0049 and the one at 0.8 only 0.0004.
        const float loose = flare * (1.0f - f) * (1.0f - f);  // hems hang loose, shoulders fit
        r.rx += loose;
        r.rz += loose;
        rings.push_back(r);
    }
    // The neckline has a fixed size and does not scale with the body; only half of the ease is
    // added, so loose tops do not gape at the neck. It has to stay the highest ring.
    rings.push_back({t * 1.005f, 0.085f + ease * 0.5f, 0.072f + ease * 0.5f});
    return Shell(Loft(rings, paint.main, {.segments = 26}), paint);
}

// Short or long sleeves on both arms; long ones go on down the forearm.
void Sleeves(PartList& parts, const BodyMetrics& m, float upperLength, float ease, float flare, float puff,
             const Paint& paint, bool longSleeves, float cuffFlare = 0.0f, bool cuff = true) {
    // Upper and lower arm are separate bones, so a long sleeve becomes two parts on each side.
    // flare shapes short sleeves only, and cuffFlare long ones only.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        Mesh s = Shell(Sleeve(m, upperLength, ease, longSleeves ? 0.0f : flare, puff, paint.main), paint);
        // The band takes the radius of the sleeve's open end, ease and flare included, and sits
        // just above that edge.
        if (cuff && !longSleeves) s.Append(Band(-upperLength + 0.008f, m.arm + ease + flare, m.arm + ease + flare, 0.02f, 0.006f, paint.trim));
        parts.push_back({left ? Bone::UpperArmL : Bone::UpperArmR, Share(std::move(s))});
        if (longSleeves) {
            // The lower piece starts 0.035 above its bone's origin, inside the reach of the upper
            // sleeve, so the elbow stays covered where the two parts meet. The cuff below reuses
            // r1 and so follows any cuffFlare.
            const float r0 = m.forearm + ease + 0.006f, r1 = m.forearm * 0.8f + ease + cuffFlare;
            Mesh lower = Shell(LimbTube(0.035f, -m.armLower + 0.01f, r0, r1, paint.main), paint);
            if (cuff) lower.Append(Band(-m.armLower + 0.02f, r1, r1, 0.035f, 0.007f, paint.trim));
            parts.push_back({left ? Bone::LowerArmL : Bone::LowerArmR, Share(std::move(lower))});
        }
    }
}

PartList TShirt(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    Mesh body = FullTop(m, -0.13f, 0.014f, p, 0.01f);
    // The ease of 0.024 is the body's 0.014 plus its hem flare of 0.01, so the trim sits at the
    // width of the loosened hem.
    body.Append(Band(-0.125f, BodyRing(m, -0.125f, 0.024f).rx, BodyRing(m, -0.125f, 0.024f).rz, 0.025f, 0.005f, p.trim));
    // The ring is moved up first and squashed in depth after. The scale leaves y alone, so its
    // height is unchanged, and 0.86 roughly matches the oval of the neck opening.
    body.Append(Torus(0.082f, 0.011f, p.trim, 16, 5), Scale(glm::vec3(1.0f, 1.0f, 0.86f)) * Tr(glm::vec3(0, m.torso * 1.0f, 0)));
    parts.push_back({Bone::Spine, Share(std::move(body))});
    Sleeves(parts, m, 0.11f, 0.012f, 0.01f, 0.004f, p, false);
    return parts;
}

PartList CropTop(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    Mesh body = FullTop(m, 0.13f, 0.01f, p);
    // Slightly more ease than the body's 0.01, so that the ruffle lies outside the hem it covers.
    const Ring hem = BodyRing(m, 0.135f, 0.016f);
    Mesh ruffle = Loft(std::vector<Ring>{{0.1f, hem.rx + 0.012f, hem.rz + 0.012f, hem.dz, 0.0f, 0.08f},
                                         {0.145f, hem.rx, hem.rz, hem.dz, 0.0f, 0.03f}},
                       p.trim, {.segments = 40, .waves = 14});
    // The ruffle is an open sheet that stands away from the body, so its inner side can be seen
    // and needs faces too.
    AddBackfaces(ruffle, 0.003f);
    body.Append(ruffle);
    parts.push_back({Bone::Spine, Share(std::move(body))});
    Sleeves(parts, m, 0.06f, 0.01f, 0.006f, 0.0f, p, false);
    return parts;
}

PartList Blouse(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    Mesh body = FullTop(m, -0.15f, 0.02f, p, 0.02f);
    const float t = m.torso;
    // A frill of fixed size round the neck, widest at its lower edge; like the neck opening, it
    // does not scale with the body.
    Mesh collar = Loft(std::vector<Ring>{{t * 0.96f, 0.11f, 0.095f, 0.0f, 0.0f, 0.09f}, {t * 1.02f, 0.08f, 0.07f, 0.0f, 0.0f, 0.03f}},
                       p.trim, {.segments = 40, .waves = 10});
    AddBackfaces(collar, 0.003f);
    body.Append(collar);
    const Ring front = BodyRing(m, t * 0.5f, 0.02f);
    // The row follows a line from chest to belly. Its lower end gets 0.02 of extra depth against
    // 0.004 at the top, because the hem flare pushes the cloth outwards down there.
    Buttons(body, glm::vec3(0.0f, t * 0.86f, BodyRing(m, t * 0.86f, 0.02f).rz + 0.004f),
            glm::vec3(0.0f, -0.05f, BodyRing(m, -0.05f, 0.02f).rz + 0.02f), 4, 0.01f, p.accent);
    (void)front;
    parts.push_back({Bone::Spine, Share(std::move(body))});
    Sleeves(parts, m, m.armUpper + 0.02f, 0.012f, 0.0f, 0.028f, p, true, 0.014f);
    return parts;
}

// This is also the base top that a runner wears without a pick, so changes to it show there too.
PartList TankTop(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    Mesh body = Bodice(m, -0.12f, t * 0.8f, 0.011f, p);
    // Same height and ease as the bodice's upper end, so the trim band and the front strap ends
    // meet that edge.
    const Ring top = BodyRing(m, t * 0.8f, 0.011f);
    body.Append(Band(t * 0.8f, top.rx, top.rz, 0.018f, 0.004f, p.trim, top.dz));
    for (float sx : {1.0f, -1.0f}) {
        const float x = sx * m.shoulder * 0.62f;
        const std::vector<glm::vec3> strap{{x, t * 0.8f, top.rz * 0.82f + top.dz},
                                           {x, t * 0.97f, TorsoRing(m, t * 0.97f, 0.0f).rz * 0.7f},
                                           {x, t * 1.01f, 0.0f},
                                           {x, t * 0.97f, -TorsoRing(m, t * 0.97f, 0.0f).rz * 0.7f},
                                           {x, t * 0.8f, -top.rz * 0.82f}};
        const float r[] = {0.011f};
        body.Append(Tube(strap, r, p.trim, 4));
    }
    parts.push_back({Bone::Spine, Share(std::move(body))});
    return parts;
}

PartList GownTop(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    Mesh body = Bodice(m, -0.06f, t * 0.74f, 0.01f, p);
    const Ring top = BodyRing(m, t * 0.74f, 0.014f);
    // This ruffle widens upwards, from 0.7 to 0.76 of the torso, and so hides the bodice's open
    // edge at 0.74.
    Mesh ruffle = Loft(std::vector<Ring>{{t * 0.7f, top.rx, top.rz, top.dz, 0.0f, 0.02f},
                                         {t * 0.76f, top.rx + 0.014f, top.rz + 0.014f, top.dz, 0.0f, 0.06f}},
                       p.trim, {.segments = 44, .waves = 16});
    AddBackfaces(ruffle, 0.003f);
    body.Append(ruffle);
    // Gems along the neckline and a bow at the waist.
    for (int i = -3; i <= 3; ++i) {
        // Angles are measured from the front centre, so sin gives x and cos gives depth. Seven
        // gems span -0.96 to 0.96 radians, about 55 degrees to each side.
        const float a = static_cast<float>(i) * 0.32f;
        body.Append(Gem(0.02f, p.accent), Tr(glm::vec3(std::sin(a) * (top.rx + 0.01f), t * 0.72f, std::cos(a) * (top.rz + 0.012f) + top.dz)));
    }
    body.Append(Bow(0.09f, p.trim), Tr(glm::vec3(0.0f, 0.0f, BodyRing(m, 0.0f, 0.02f).rz + 0.01f)));
    parts.push_back({Bone::Spine, Share(std::move(body))});
    // Off-shoulder puffs round the upper arms.
    for (int side = 0; side < 2; ++side) {
        Mesh puff = Ellipsoid(glm::vec3(m.arm + 0.026f, 0.04f, m.arm + 0.026f), p.trim, 10, 6);
        // Lowered from the bone's origin so that the puff sits round the upper arm and leaves the
        // shoulder bare.
        puff = Transformed(puff, Tr(glm::vec3(0.0f, -0.045f, 0.0f)));
        parts.push_back({side == 0 ? Bone::UpperArmL : Bone::UpperArmR, Share(std::move(puff))});
    }
    return parts;
}

PartList Blazer(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    // The longest of the full tops. At -0.2 the hem ring is looked up at -0.11 on the hips bone.
    Mesh body = FullTop(m, -0.2f, 0.022f, p, 0.012f);
    // Square shoulders.
    for (float sx : {1.0f, -1.0f})
        body.Append(Ellipsoid(glm::vec3(0.06f, 0.028f, 0.07f), p.main, 10, 6), Tr(glm::vec3(sx * (m.shoulder - 0.01f), t * 0.95f, 0.0f)));
    // The shirt showing in the V and the lapels over it.
    const float zf = BodyRing(m, t * 0.6f, 0.022f).rz + BodyRing(m, t * 0.6f, 0.0f).dz;
    // The V comes to a point at 0.36 of the torso, and the lapels end just below it at 0.34. The
    // shirt lies 0.001 in front of zf and the lapels 0.008, so the lapels cover its edges.
    const std::vector<glm::vec2> vee{{-0.055f, t * 0.98f}, {0.055f, t * 0.98f}, {0.0f, t * 0.36f}};
    body.Append(Extrude(vee, 0.01f, palette::White), Tr(glm::vec3(0.0f, 0.0f, zf + 0.001f)));
    for (float sx : {1.0f, -1.0f}) {
        const std::vector<glm::vec2> lapel{{sx * 0.055f, t * 0.99f}, {sx * 0.095f, t * 0.8f}, {sx * 0.075f, t * 0.7f},
                                           {sx * 0.0f, t * 0.34f}, {sx * 0.03f, t * 0.7f}};
        // Each lapel is turned about its own origin before it is moved. The sign follows the side,
        // so both outer edges swing forward: at x = 0.095, 6 degrees brings the edge about 0.01
        // further out.
        body.Append(Extrude(lapel, 0.012f, p.trim, 0.003f), Tr(glm::vec3(0.0f, 0.0f, zf + 0.008f)) * Rot(sx * -6.0f, glm::vec3(0, 1, 0)));
    }
    // Both buttons stay below the point of the V, at 0.26 and 0.08 of the torso.
    Buttons(body, glm::vec3(0.0f, t * 0.26f, BodyRing(m, t * 0.26f, 0.022f).rz + 0.006f),
            glm::vec3(0.0f, t * 0.08f, BodyRing(m, t * 0.08f, 0.022f).rz + 0.006f), 2, 0.012f, p.accent);
    // The pocket square sits off centre, where the chest curves away. That is why it uses 0.9 of
    // the depth and is turned 25 degrees to face outwards.
    body.Append(Extrude(std::vector<glm::vec2>{{-0.025f, 0.0f}, {0.025f, 0.0f}, {0.02f, 0.02f}, {0.0f, 0.028f}, {-0.02f, 0.02f}}, 0.008f, p.accent),
                Tr(glm::vec3(0.085f, t * 0.6f, BodyRing(m, t * 0.6f, 0.022f).rz * 0.9f)) * Rot(25.0f, glm::vec3(0, 1, 0)));
    parts.push_back({Bone::Spine, Share(std::move(body))});
    Sleeves(parts, m, m.armUpper + 0.02f, 0.016f, 0.0f, 0.006f, p, true, 0.004f);
    return parts;
}

PartList SportsTop(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    Mesh body = Bodice(m, 0.1f, t * 0.82f, 0.009f, p);
    // Ring and bodice share the ease of 0.009, so the band hugs the cloth just above the lower
    // edge at 0.1.
    const Ring band = BodyRing(m, 0.12f, 0.009f);
    body.Append(Band(0.12f, band.rx, band.rz, 0.04f, 0.007f, p.trim, band.dz));
    for (float sx : {1.0f, -1.0f}) {
        // Racer straps meeting between the shoulder blades.
        const Ring top = BodyRing(m, t * 0.82f, 0.009f);
        // Each strap starts 0.07 from the centre in front and ends only 0.015 from it at the back,
        // so the pair nearly meets. The last point lies on the bodice, well below its edge at
        // 0.82, with a little more ease so that the strap stays on the outside.
        const std::vector<glm::vec3> strap{{sx * 0.07f, t * 0.82f, top.rz * 0.85f + top.dz},
                                           {sx * 0.075f, t * 1.0f, 0.03f},
                                           {sx * 0.06f, t * 0.97f, -TorsoRing(m, t * 0.97f, 0.0f).rz * 0.8f},
                                           {sx * 0.015f, t * 0.7f, -TorsoRing(m, t * 0.7f, 0.012f).rz}};
        const float r[] = {0.016f};
        body.Append(Tube(strap, r, p.trim, 4));
        // Side stripes.
        const std::vector<glm::vec3> stripe{{sx * (band.rx + 0.004f), 0.14f, 0.0f},
                                            {sx * (BodyRing(m, t * 0.6f, 0.012f).rx + 0.002f), t * 0.6f, 0.0f}};
        const float sr[] = {0.008f};
        body.Append(Tube(stripe, sr, p.accent, 4));
    }
    parts.push_back({Bone::Spine, Share(std::move(body))});
    return parts;
}

PartList Hoodie(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    Mesh body = FullTop(m, -0.17f, 0.028f, p, 0.012f);
    const Ring hem = BodyRing(m, -0.16f, 0.034f);
    body.Append(Band(-0.15f, hem.rx, hem.rz, 0.04f, 0.008f, Darken(p.main, 0.12f)));
    // Hood resting on the back, lined in the trim colour.
    Mesh hood = Ellipsoid(glm::vec3(0.13f, 0.075f, 0.085f), p.main, 10, 6);
    // Tilted first, then moved behind the neck. Turning by -20 degrees about x lowers the rear: a
    // point 0.085 back drops by about 0.029.
    body.Append(hood, Tr(glm::vec3(0.0f, t * 1.0f, -0.075f)) * Rot(-20.0f, glm::vec3(1, 0, 0)));
    body.Append(Torus(0.085f, 0.018f, p.trim, 16, 5), Scale(glm::vec3(1.0f, 1.0f, 0.85f)) * Tr(glm::vec3(0, t * 1.0f, 0.0f)));
    // Kangaroo pocket and drawstrings.
    const float zp = BodyRing(m, 0.0f, 0.028f).rz;
    // Set slightly behind the front surface so that the pocket's back edge sinks into the cloth
    // and no gap shows.
    body.Append(RoundedBox(glm::vec3(0.15f, 0.08f, 0.03f), 0.012f, Darken(p.main, 0.1f), 2), Tr(glm::vec3(0.0f, -0.02f, zp - 0.005f)));
    for (float sx : {1.0f, -1.0f}) {
        // One depth, taken at 0.8 of the torso, serves the whole cord, so it hangs straight
        // instead of following the belly. The tip below the cord shares its x and depth and must
        // move with it.
        const float zs = BodyRing(m, t * 0.8f, 0.028f).rz + 0.006f;
        const std::vector<glm::vec3> cord{{sx * 0.035f, t * 0.98f, zs - 0.01f}, {sx * 0.04f, t * 0.85f, zs + 0.004f}, {sx * 0.042f, t * 0.68f, zs + 0.004f}};
        const float cr[] = {0.005f};
        body.Append(Tube(cord, cr, p.trim, 4));
        body.Append(Capsule(0.008f, 0.02f, p.accent, 8, 4), Tr(glm::vec3(sx * 0.042f, t * 0.66f, zs + 0.004f)));
    }
    parts.push_back({Bone::Spine, Share(std::move(body))});
    Sleeves(parts, m, m.armUpper + 0.02f, 0.024f, 0.0f, 0.008f, p, true, 0.004f);
    return parts;
}

PartList Corset(const Paint& p, const BodyMetrics& m) {
    PartList parts;
    const float t = m.torso;
    Mesh body = Bodice(m, -0.1f, t * 0.74f, 0.008f, p);
    // Boning lines and a laced front.
    for (int i = -2; i <= 2; ++i) {
        // The centre line is left free for the lacing; the four bones sit at 0.55 and 1.1 radians
        // to each side.
        if (i == 0) continue;
        const float a = static_cast<float>(i) * 0.55f;
        std::vector<glm::vec3> line;
        for (float y : {-0.09f, t * 0.3f, t * 0.72f}) {
            // The extra ease over the bodice's 0.008 keeps the lines on the outside. Each point
            // uses the ring at its own height, so they bend in and out with the waist.
            const Ring r = BodyRing(m, y, 0.011f);
            line.emplace_back(std::sin(a) * r.rx, y, std::cos(a) * r.rz + r.dz);
        }
        const float lr[] = {0.005f};
        body.Append(Tube(line, lr, p.trim, 4));
    }
    std::vector<glm::vec3> lace;
    for (int k = 0; k <= 10; ++k) {
        // Eleven points from -0.08 up to 0.72 of the torso switch sides at each step, so a single
        // tube draws the whole zigzag. It starts and ends on the negative x side.
        const float y = -0.08f + (t * 0.72f + 0.08f) * static_cast<float>(k) / 10.0f;
        const Ring r = BodyRing(m, y, 0.012f);
        lace.emplace_back((k % 2 ? 1.0f : -1.0f) * 0.022f, y, r.rz + r.dz);
    }
    const float lr[] = {0.005f};
    body.Append(Tube(lace, lr, p.accent, 4));
    const Ring top = BodyRing(m, t * 0.74f, 0.01f);
    // Spans 0.72 to 0.77 of the torso, so it covers the bodice's edge at 0.74, and widens upwards.
    Mesh ruffle = Loft(std::vector<Ring>{{t * 0.72f, top.rx, top.rz, top.dz, 0.0f, 0.02f},
                                         {t * 0.77f, top.rx + 0.012f, top.rz + 0.012f, top.dz, 0.0f, 0.05f}},
                       p.trim, {.segments = 44, .waves = 18});
    AddBackfaces(ruffle, 0.003f);
    body.Append(ruffle);
    parts.push_back({Bone::Spine, Share(std::move(body))});
    return parts;
}

}  // namespace

// Anything not matched becomes a T-shirt without a message. BuildBaseGarments passes "tank_top"
// directly and skips the shape check in BuildGarment, so renaming that string here alone would
// quietly change the base top.
PartList Top(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    if (shape == "crop_top") return CropTop(p, m);
    if (shape == "blouse") return Blouse(p, m);
    if (shape == "tank_top") return TankTop(p, m);
    if (shape == "gown_top") return GownTop(p, m);
    if (shape == "blazer") return Blazer(p, m);
    if (shape == "sports_top") return SportsTop(p, m);
    if (shape == "hoodie") return Hoodie(p, m);
    if (shape == "corset") return Corset(p, m);
    return TShirt(p, m);
}

}  // namespace art::slots
