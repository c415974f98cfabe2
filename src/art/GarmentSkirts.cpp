// Skirts and dresses (outfit slot 2): the skirt on the hips bone, a bodice on the spine bone.
// Skirts bring a plain camisole of their trim colour, because a pick in this slot takes the
// base top off.
#include <algorithm>
#include <cmath>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

constexpr float kWaist = 0.11f;  // hips-bone height of the waistline

// A skirt from the waist down to `hem`, its hem `flare` wider than the hips, with `waves`
// pleats or ruffles of depth `wave` growing towards the hem.
Mesh SkirtShell(const BodyMetrics& m, float hem, float flare, int waves, float wave, const Paint& p, float ease = 0.012f) {
    // Seven rings in six equal steps, stacked from the hem up. Each ring is a body oval first and
    // gets its flare and pleats added after.
    std::vector<Ring> rings;
    const int steps = 6;
    // Heights at or below -0.05 reuse this one oval, so the cloth hangs from the hips and takes
    // its spread from the flare alone.
    const Ring hip = PelvisRing(m, -0.05f, ease);
    for (int i = 0; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);  // 0 at the hem, 1 at the waist
        const float y = hem + (kWaist - hem) * f;
        Ring r = y > -0.05f ? PelvisRing(m, y, ease) : hip;
        const float g = 1.0f - f;
        // The last factor works out as min(1, 1.6 * g), which holds the flare back near the waist
        // so the cloth leaves the body gently. Halfway down, g is 0.5: 0.5^1.3 is about 0.41,
        // times 0.8 gives about a third of the flare; at the hem it is the full flare, at the
        // waist zero. The 1e-3 floor keeps a hem at waist height from dividing by zero.
        const float out = flare * std::pow(g, 1.3f) * std::min(1.0f, (kWaist - y) / std::max(kWaist - hem, 1e-3f) * 1.6f);
        // The reused hip ring needs its own height here, or the lower rings would not move down
        // with y.
        r.y = y;
        r.rx += out;
        r.rz += out * 0.9f;
        r.wave = wave * g;
        rings.push_back(r);
    }
    // Asks for at least three segments per wave so the pleats keep their shape: 14 waves ask for
    // 42, while a plain skirt with 0 waves gets 28.
    Mesh s = Shell(Loft(rings, p.main, {.segments = std::max(28, waves * 3), .waves = waves}), p, 0.1f);
    // The inside shows under the hem, never near the waist.
    AddBackfaces(s, 0.004f, 0.7f, hem + (kWaist - hem) * 0.45f);
    return s;
}

// The larger default ease (0.016 against the shell's 0.012) puts the band just outside the cloth
// it covers.
Mesh Waistband(const BodyMetrics& m, const Color& c, float ease = 0.016f) {
    const Ring r = PelvisRing(m, kWaist - 0.01f, ease);
    return Band(kWaist - 0.01f, r.rx, r.rz, 0.028f, 0.006f, c);
}

// Straps from the bodice's top over the shoulders.
void Straps(Mesh& into, const BodyMetrics& m, float yTop, float ease, float width, const Color& c) {
    const float t = m.torso;
    // Pass the same height and ease as the bodice was built with, so that the strap ends meet its
    // top edge.
    const Ring top = BodyRing(m, yTop, ease);
    for (float sx : {1.0f, -1.0f}) {
        const float x = sx * m.shoulder * 0.6f;
        // The path runs from the front edge over the shoulder to the back. The ends use 0.85 of
        // the ring's depth because an oval is shallower away from its centre line.
        const std::vector<glm::vec3> strap{{x, yTop, top.rz * 0.85f + top.dz},
                                           {x, t * 0.97f, TorsoRing(m, t * 0.97f, 0.0f).rz * 0.72f},
                                           {x, t * 1.01f, 0.0f},
                                           {x, t * 0.97f, -TorsoRing(m, t * 0.97f, 0.0f).rz * 0.72f},
                                           {x, yTop, -top.rz * 0.85f}};
        const float r[] = {width};
        into.Append(Tube(strap, r, c, 4));
    }
}

// Spine height -0.03 is 0.06 on the hips bone, 0.05 under the skirt's waistline, so the two pieces
// overlap. Only the main colour is set on the fresh paint, so the skirt's own pattern is not
// carried over.
Mesh Camisole(const BodyMetrics& m, const Color& c) {
    Paint plain;
    plain.main = c;
    Mesh body = Bodice(m, -0.03f, m.torso * 0.8f, 0.009f, plain);
    Straps(body, m, m.torso * 0.8f, 0.009f, 0.009f, c);
    return body;
}

// y is the upper, attached edge; the frill drops by height and spreads by 0.6 of it, so a height
// of 0.06 widens the lower edge by 0.036.
Mesh Ruffle(float y, float rx, float rz, float height, int waves, const Color& c) {
    Mesh r = Loft(std::vector<Ring>{{y - height, rx + height * 0.6f, rz + height * 0.6f, 0.0f, 0.0f, 0.08f},
                                    {y, rx, rz, 0.0f, 0.0f, 0.03f}},
                  c, {.segments = waves * 3, .waves = waves});
    AddBackfaces(r, 0.003f);
    return r;
}

// The two meshes live in different spaces: the skirt must be built in hips space and the top in
// spine space, whose origin lies 0.09 higher.
PartList WithTop(Mesh skirt, Mesh top) {
    PartList parts;
    parts.push_back({Bone::Hips, Share(std::move(skirt))});
    parts.push_back({Bone::Spine, Share(std::move(top))});
    return parts;
}

}  // namespace

// Each branch returns its own pair of parts, and a shape that matches none of them ends up as the
// mini skirt.
PartList Skirt(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    const float t = m.torso;
    const float ankle = -0.04f - m.legUpper - m.legLower;  // hips-bone height of the ankles
    const float knee = -0.04f - m.legUpper;
    if (shape == "pleated_skirt") {
        Mesh s = SkirtShell(m, knee + 0.02f, 0.12f, 14, 0.08f, p);
        s.Append(Waistband(m, p.trim));
        return WithTop(std::move(s), Camisole(m, p.trim));
    }
    if (shape == "long_skirt") {
        Mesh s = SkirtShell(m, ankle + 0.08f, 0.17f, 8, 0.03f, p);
        // The shell flares by 0.17 sideways and 0.153 in depth at its hem, so these offsets start
        // the ruffle close to the cloth. It runs from 0.10 down to 0.04 above the ankle, across
        // the shell's edge at 0.08.
        const Ring hem = PelvisRing(m, -0.05f, 0.012f);
        s.Append(Ruffle(ankle + 0.1f, hem.rx + 0.16f, hem.rz + 0.15f, 0.06f, 18, p.trim));
        s.Append(Waistband(m, p.trim));
        return WithTop(std::move(s), Camisole(m, p.trim));
    }
    if (shape == "ball_gown") {
        Mesh s = SkirtShell(m, ankle - 0.05f, 0.38f, 10, 0.035f, p);
        // A copy, because the bodice below still needs the gown's own colour and pattern.
        Paint over = p;
        over.main = p.trim;
        over.pattern = Pattern::Solid;
        Mesh tier = SkirtShell(m, -0.3f, 0.17f, 9, 0.13f, over, 0.02f);
        s.Append(tier);
        s.Append(Waistband(m, p.accent, 0.02f));
        Mesh bodice = Bodice(m, -0.06f, t * 0.74f, 0.01f, p);
        const Ring top = BodyRing(m, t * 0.74f, 0.012f);
        bodice.Append(Ruffle(t * 0.76f, top.rx, top.rz, 0.035f, 16, p.trim));
        bodice.Append(Gem(0.035f, p.accent), Tr(glm::vec3(0.0f, t * 0.66f, BodyRing(m, t * 0.66f, 0.01f).rz + BodyRing(m, t * 0.66f, 0.0f).dz + 0.01f)));
        return WithTop(std::move(s), std::move(bodice));
    }
    if (shape == "cocktail_dress") {
        Mesh s = SkirtShell(m, -0.31f, 0.13f, 12, 0.09f, p);
        Mesh bodice = Bodice(m, -0.06f, t * 0.78f, 0.01f, p);
        Straps(bodice, m, t * 0.78f, 0.01f, 0.012f, p.main);
        bodice.Append(Bow(0.1f, p.trim), Tr(glm::vec3(0.07f, 0.01f, BodyRing(m, 0.0f, 0.02f).rz + 0.01f)) * Rot(-12.0f, glm::vec3(0, 1, 0)));
        const Ring w = BodyRing(m, 0.0f, 0.014f);
        bodice.Append(Band(0.0f, w.rx, w.rz, 0.03f, 0.006f, p.trim));
        return WithTop(std::move(s), std::move(bodice));
    }
    if (shape == "sundress") {
        Mesh s = SkirtShell(m, knee - 0.03f, 0.16f, 9, 0.05f, p);
        Mesh bodice = Bodice(m, -0.06f, t * 0.8f, 0.011f, p);
        Straps(bodice, m, t * 0.8f, 0.011f, 0.008f, p.trim);
        const Ring w = BodyRing(m, 0.0f, 0.014f);
        bodice.Append(Band(0.0f, w.rx, w.rz, 0.028f, 0.006f, p.trim));
        bodice.Append(Flower(0.06f, p.trim, p.accent), Tr(glm::vec3(-0.07f, 0.0f, w.rz + 0.012f)));
        return WithTop(std::move(s), std::move(bodice));
    }
    if (shape == "tutu") {
        Mesh s;
        const Ring hip = PelvisRing(m, 0.0f, 0.01f);
        for (int layer = 0; layer < 3; ++layer) {
            // The layers sit at 0.02, -0.015 and -0.05 and reach out 0.2, 0.175 and 0.15, so the
            // top one is the widest.
            const float y = 0.02f - static_cast<float>(layer) * 0.035f;
            const float out = 0.2f - static_cast<float>(layer) * 0.025f;
            Mesh tulle = Loft(std::vector<Ring>{{y - 0.05f, hip.rx + out, hip.rz + out, 0.0f, 0.0f, 0.1f},
                                                {y, hip.rx + 0.01f, hip.rz + 0.01f, 0.0f, 0.0f, 0.0f}},
                              layer % 2 ? p.trim : p.main, {.segments = 48, .waves = 16});
            AddBackfaces(tulle, 0.003f, 0.85f);
            s.Append(tulle);
        }
        s.Append(Waistband(m, p.accent));
        Paint leo = p;
        Mesh bodice = Bodice(m, -0.06f, t * 0.8f, 0.008f, leo);
        Straps(bodice, m, t * 0.8f, 0.008f, 0.01f, p.main);
        return WithTop(std::move(s), std::move(bodice));
    }
    if (shape == "pencil_skirt") {
        std::vector<Ring> rings;
        const float hem = knee + 0.01f;
        // The heights must rise, which holds only while hem * 0.7 is below -0.19, that is, with a
        // hem below about -0.271.
        for (float y : {hem, hem * 0.7f, -0.19f, -0.12f, -0.05f, 0.04f, kWaist}) {
            Ring r = y > -0.12f ? PelvisRing(m, y, 0.012f) : PelvisRing(m, -0.12f, 0.012f);
            // Narrows from nothing at -0.12 to the full amount at the hem. With a hem at -0.4, the
            // ring at -0.28 has a taper of 0.16 / 0.28, about 0.57, and loses about 0.011 of rx.
            const float taper = y < -0.12f ? (y - -0.12f) / (hem - -0.12f) : 0.0f;
            r.rx -= 0.02f * taper;
            r.rz -= 0.01f * taper;
            r.y = y;
            rings.push_back(r);
        }
        Mesh s = Shell(Loft(rings, p.main, {.segments = 28}), p, 0.1f);
        AddBackfaces(s, 0.004f, 0.7f, hem * 0.7f);
        Mesh belt = Waistband(m, p.trim);
        belt.Append(RoundedBox(glm::vec3(0.04f, 0.03f, 0.012f), 0.004f, p.accent, 2),
                    Tr(glm::vec3(0.0f, kWaist - 0.01f, PelvisRing(m, kWaist, 0.02f).rz + 0.006f)));
        s.Append(belt);
        return WithTop(std::move(s), Camisole(m, p.trim));
    }
    // mini_skirt
    Mesh s = SkirtShell(m, -0.27f, 0.08f, 0, 0.0f, p);
    s.Append(Waistband(m, p.trim));
    return WithTop(std::move(s), Camisole(m, p.trim));
}

}  // namespace art::slots
