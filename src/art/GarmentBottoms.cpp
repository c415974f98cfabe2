// Bottoms (outfit slot 4): the seat on the hips bone and a tube per leg segment.
#include <cmath>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

// Turns a shape name into meshes bound to bones: a seat on the hips and one tube for each leg
// segment the shape covers. `Bottom` first settles a `Cut`, the seat's ease and the cuffs, then
// builds the seat with its waistband, lets `Legs` append the tubes, and last adds pockets, stripes
// and seams to those tubes. That last pass works out its radii from the same body metrics and ease
// as `Legs`, so a change to the leg widths must be made in both. Heights are in each bone's own
// space, downwards being negative.
constexpr float kWaist = 0.11f;

// The defaults describe a full-length leg that follows the body, so a shape names only what
// differs. Designated initialisers must follow the order of the fields, so reordering them breaks
// the shapes in `Bottom`.
struct Cut {
    float ease = 0.012f;       // over thigh and calf
    float straight = 0.0f;     // 0 follows the leg, 1 keeps the thigh's width down to the hem
    // Zero or less means the whole thigh, and `Legs` then runs the tube a little past the knee.
    float upperEnd = -1.0f;    // fraction of the thigh covered (1 = to the knee); shorts stop early
    bool lower = true;         // covers the calf
    // Above 0.03 `Legs` also changes the build of the calf, from a plain taper to a fitted knee
    // with a flare.
    float hemFlare = 0.0f;     // extra width at the ankle
    float hemLift = 0.03f;     // hem above the ankle joint
};

Mesh Seat(const BodyMetrics& m, float ease, const Paint& p) {
    // The first ring has no radius, so the loft closes to a point between the legs; the others
    // climb from there to the waist.
    std::vector<Ring> rings{{-0.205f, 0.0f, 0.0f}};
    for (float y : {-0.195f, -0.16f, -0.12f, -0.05f, 0.03f, kWaist}) rings.push_back(PelvisRing(m, y, ease));
    return Shell(Loft(rings, p.main, {.segments = 26}), p, 0.1f);
}

void Legs(PartList& parts, const BodyMetrics& m, const Cut& c, const Paint& p, bool cuffs, const Color& cuffColor) {
    const float thighR = m.thigh + c.ease;
    // Blends from the leg's own width towards the thigh's. The ankle then blends towards this knee
    // width, so `straight` carries down the leg. With a thigh of 0.08, a calf of 0.05 and the
    // trousers' ease of 0.02 and 0.75 straight, the thigh is 0.1, the knee about 0.094 and the
    // ankle about 0.083.
    const float kneeR = glm::mix(m.calf * 1.1f + c.ease, thighR, c.straight);
    const float ankleR = glm::mix(m.calf * 0.62f + c.ease, kneeR, c.straight) + c.hemFlare;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // A full-length thigh goes 0.03 past the knee, while the calf tube starts 0.04 above it.
        // The overlap keeps the knee covered when the two bones bend.
        const float upperLen = c.upperEnd > 0.0f ? m.legUpper * c.upperEnd : m.legUpper + 0.03f;
        // A short leg ends where the thigh is still tapering, so its width is read at the same
        // fraction: at 0.42 it is 42 percent of the way from thigh to knee, plus a little to stand
        // off the skin.
        const float endR = c.upperEnd > 0.0f ? glm::mix(thighR, kneeR, c.upperEnd) + 0.006f : kneeR;
        Mesh upper = Shell(LimbTube(0.03f, -upperLen, thighR, endR, p.main, 18), p, 0.1f);
        // Only a leg that stops early gets its cuff here; a full-length one gets it at the ankle.
        if (cuffs && c.upperEnd > 0.0f) upper.Append(Band(-upperLen + 0.012f, endR, endR, 0.026f, 0.006f, cuffColor));
        parts.push_back({left ? Bone::UpperLegL : Bone::UpperLegR, Share(std::move(upper))});
        if (!c.lower) continue;
        const float hem = -m.legLower + c.hemLift;
        Mesh lower;
        if (c.hemFlare > 0.03f) {  // bell bottoms: fitted to the knee, then the flare
            // From the hem up. The middle ring, 55 percent of the way down the calf, is only 5
            // percent wider than the knee, so nearly all the widening happens below it.
            const Ring rings[] = {{hem, ankleR, ankleR}, {hem * 0.55f, kneeR * 1.05f, kneeR * 1.05f}, {0.04f, kneeR, kneeR}};
            lower = Shell(Loft(rings, p.main, {.segments = 22}), p, 0.1f);
        } else {
            lower = Shell(LimbTube(0.04f, hem, kneeR, ankleR, p.main, 18), p, 0.1f);
        }
        if (cuffs) lower.Append(Band(hem + 0.016f, ankleR, ankleR, 0.034f, 0.007f, cuffColor));
        parts.push_back({left ? Bone::LowerLegL : Bone::LowerLegR, Share(std::move(lower))});
    }
}

Mesh Waistband(const BodyMetrics& m, float ease, const Color& c, float height = 0.03f) {
    // The ring is measured at the band's own height, and its width and depth are kept apart so the
    // band follows the oval of the hips.
    const Ring r = PelvisRing(m, kWaist - 0.012f, ease);
    return Band(kWaist - 0.012f, r.rx, r.rz, height, 0.006f, c);
}

// A side stripe running down a leg tube (leg space, the outer side is +x for the left leg).
Mesh SideStripe(float side, float y0, float y1, float r0, float r1, const Color& c) {
    // The path runs 0.003 outside the cloth while the stripe's radius is 0.007, so it is partly
    // sunk in and shows as a low ridge.
    const std::vector<glm::vec3> path{{side * (r0 + 0.003f), y0, 0.0f}, {side * (r1 + 0.003f), y1, 0.0f}};
    const float w[] = {0.007f};
    return Tube(path, w, c, 6);
}

}  // namespace

PartList Bottom(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    PartList parts;
    float seatEase = 0.014f;
    Cut cut;
    bool cuffs = false;
    Color cuffColor = p.trim;
    if (shape == "shorts") {
        cut = {.ease = 0.016f, .straight = 0.3f, .upperEnd = 0.42f, .lower = false};
        cuffs = true;
    } else if (shape == "leggings") {
        cut = {.ease = 0.006f};
        seatEase = 0.008f;
    } else if (shape == "trousers") {
        cut = {.ease = 0.02f, .straight = 0.75f, .hemLift = 0.015f};
        seatEase = 0.018f;
    } else if (shape == "cargo_pants") {
        cut = {.ease = 0.032f, .straight = 0.6f, .hemLift = 0.04f};
        seatEase = 0.024f;
        cuffs = true;
        cuffColor = Darken(p.main, 0.15f);
    } else if (shape == "joggers") {
        cut = {.ease = 0.024f, .straight = 0.2f, .hemLift = 0.035f};
        seatEase = 0.02f;
        cuffs = true;
    } else if (shape == "flares") {
        cut = {.ease = 0.008f, .hemFlare = 0.07f, .hemLift = 0.0f};
        seatEase = 0.01f;
    } else {  // jeans
        // Any unknown name also lands here and gets this cut and its cuffs, but not the belt or
        // the gold seams, which test for the name itself.
        cut = {.ease = 0.013f, .straight = 0.25f, .hemLift = 0.035f};
        cuffs = true;
        cuffColor = Lighten(p.main, 0.3f);
    }
    Mesh seat = Seat(m, seatEase, p);
    if (shape == "jeans" || shape == "trousers" || shape == "cargo_pants") {
        // The extra 0.002 of ease lifts the belt off the seat, so the two surfaces do not
        // coincide.
        Mesh belt = Waistband(m, seatEase + 0.002f, shape == "jeans" ? Darken(p.main, 0.15f) : p.trim);
        belt.Append(RoundedBox(glm::vec3(0.045f, 0.032f, 0.012f), 0.005f, shape == "jeans" ? palette::Gold : p.accent, 2),
                    Tr(glm::vec3(0.0f, kWaist - 0.012f, PelvisRing(m, kWaist, seatEase + 0.01f).rz + 0.004f)));
        seat.Append(belt);
    } else if (shape == "joggers" || shape == "leggings") {
        seat.Append(Waistband(m, seatEase + 0.002f, p.trim, 0.04f));
        if (shape == "joggers")
            for (float sx : {1.0f, -1.0f}) {
                // Each end of the cord takes its depth from the hips at its own height, so the
                // cord follows the belly instead of cutting through it.
                const std::vector<glm::vec3> cord{{sx * 0.012f, kWaist - 0.02f, PelvisRing(m, kWaist, seatEase).rz + 0.008f},
                                                  {sx * 0.02f, kWaist - 0.09f, PelvisRing(m, kWaist - 0.09f, seatEase).rz + 0.01f}};
                const float r[] = {0.005f};
                seat.Append(Tube(cord, r, p.accent, 4));
            }
    } else {
        seat.Append(Waistband(m, seatEase + 0.002f, p.trim));
    }
    parts.push_back({Bone::Hips, Share(std::move(seat))});
    Legs(parts, m, cut, p, cuffs, cuffColor);

    // Style marks on the legs: pockets, stripes, creases.
    for (BoundMesh& part : parts) {
        const bool upper = part.bone == Bone::UpperLegL || part.bone == Bone::UpperLegR;
        const bool lowerLeg = part.bone == Bone::LowerLegL || part.bone == Bone::LowerLegR;
        const float side = (part.bone == Bone::UpperLegL || part.bone == Bone::LowerLegL) ? 1.0f : -1.0f;
        // The seat is in the same list and takes no leg marks.
        if (!upper && !lowerLeg) continue;
        // The mesh is held through a shared handle, so the marks go on a copy, which then replaces
        // it in the part.
        Mesh extra = *part.mesh;
        const float r = upper ? m.thigh + cut.ease : m.calf + cut.ease;
        if (shape == "cargo_pants" && upper)
            extra.Append(RoundedBox(glm::vec3(0.03f, 0.09f, 0.075f), 0.01f, Darken(p.main, 0.12f), 2),
                         Tr(glm::vec3(side * (r + 0.008f), -m.legUpper * 0.5f, 0.0f)));
        if (shape == "joggers" || shape == "leggings") {
            // The stripe ends at the knee on the thigh and 0.05 above the ankle joint on the calf,
            // so it stays clear of the end of the leg.
            const float y1 = upper ? -m.legUpper : -m.legLower + 0.05f;
            extra.Append(SideStripe(side, upper ? 0.05f : 0.03f, y1, r, upper ? m.calf * 1.1f + cut.ease : m.calf * 0.62f + cut.ease,
                                    shape == "joggers" ? p.trim : p.accent));
        }
        if (shape == "trousers") {
            // The crease runs down the front, +z, at a constant depth, where the side stripe
            // follows the taper.
            const std::vector<glm::vec3> crease{{0.0f, 0.03f, r + 0.002f}, {0.0f, upper ? -m.legUpper : -m.legLower + 0.03f, r + 0.002f}};
            const float w[] = {0.003f};
            extra.Append(Tube(crease, w, Darken(p.main, 0.2f), 4));
        }
        if (shape == "jeans" && upper) {
            const std::vector<glm::vec3> seam{{side * (r + 0.002f), 0.03f, 0.0f}, {side * (m.calf * 1.1f + cut.ease), -m.legUpper, 0.0f}};
            const float w[] = {0.0035f};
            extra.Append(Tube(seam, w, palette::Gold, 4));
        }
        part.mesh = Share(std::move(extra));
    }
    return parts;
}

}  // namespace art::slots
