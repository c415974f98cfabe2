// Hair styles (outfit slot 3), all on the head bone: a shell over the scalp that leaves the
// face open, and the locks, tails, buns and braids that make each style read from afar.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The head's half width and depth at a height (head-centre space); hanging hair keeps the
// width it has just under the ears instead of following the jaw inwards.
glm::vec2 HeadSection(const BodyMetrics& m, float y) {
    const glm::vec3 r = HeadRadii(m);
    const float yc = std::max(y, -0.25f * m.headRadius);
    const float f = std::sqrt(std::max(0.0f, 1.0f - (yc * yc) / (r.y * r.y)));
    return glm::vec2(r.x, r.z) * f;
}

struct CapStyle {
    float thickness = 0.022f;  // hair over the scalp
    float lowY = -0.45f;       // lowest edge at the back and sides, in head radii
    float hairline = 0.42f;    // where the forehead starts at the front, in head radii
    float faceDeg = 56.0f;     // half opening of the face, from the front
    float flare = 0.0f;        // ends flicking out at the bottom edge
    float volume = 0.0f;       // extra height and fullness on the crown
    int waves = 0;
    float wave = 0.0f;
};

// A full shell over the head whose front dives under the skin inside the face window, so the
// hairline is a clean curve whatever the style.
Mesh HairCap(const BodyMetrics& m, const CapStyle& st, const Color& c) {
    const float R = m.headRadius;
    const glm::vec3 hr = HeadRadii(m);
    std::vector<Ring> rings;
    // Rings spaced by angle over the skull (so the crown stays round), plus straight rings for
    // hair hanging lower than the jaw.
    std::vector<float> heights;
    const float low = st.lowY * R;
    if (low < -0.9f * hr.y)
        for (int i = 0; i < 3; ++i) heights.push_back(glm::mix(low, -0.9f * hr.y, static_cast<float>(i) / 3.0f));
    const float a0 = std::asin(std::clamp(std::max(low, -0.9f * hr.y) / hr.y, -1.0f, 1.0f));
    const float a1 = glm::radians(84.0f);
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) heights.push_back(hr.y * std::sin(glm::mix(a0, a1, static_cast<float>(i) / static_cast<float>(steps))));
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(heights.size() - 1);
        const float y = heights[i];
        const glm::vec2 sec = HeadSection(m, y);
        const float edge = std::max(0.0f, 1.0f - f * 4.0f);  // 1 at the bottom edge
        const float crown = st.volume * std::max(0.0f, f - 0.4f) / 0.6f;
        Ring r;
        r.y = y + crown * R * 0.4f;
        r.rx = sec.x + st.thickness + st.flare * edge + crown * R * 0.15f;
        r.rz = sec.y + st.thickness + st.flare * edge * 0.8f + crown * R * 0.12f;
        r.wave = st.wave * edge;
        rings.push_back(r);
    }
    rings.push_back({(0.99f + st.volume * 0.45f) * hr.y + st.thickness * 0.7f, 0.0f, 0.0f});
    // Three segments a ripple draw its waves; a plain cap is round at 28.
    Mesh h = Loft(rings, c, {.segments = st.waves > 0 ? std::max(28, st.waves * 3) : 28, .waves = st.waves});
    // Dive into the head inside the face window (front, below the hairline).
    for (auto& v : h.vertices) {
        const glm::vec3 p = v.position;
        const float phi = glm::degrees(std::atan2(p.x, p.z));
        const float inAngle = glm::smoothstep(st.faceDeg + 6.0f, st.faceDeg - 6.0f, std::abs(phi));
        const float inHeight = glm::smoothstep(st.hairline * R + 0.02f, st.hairline * R - 0.03f, p.y);
        const float w = inAngle * inHeight;
        if (w <= 0.0f) continue;
        const glm::vec3 dir = glm::normalize(glm::vec3(p.x / hr.x, p.y / hr.y, p.z / hr.z));
        const glm::vec3 inner = dir * hr * 0.82f;
        v.position = glm::mix(p, inner, w);
    }
    // Inside, only what hangs below the jaw line shows (beside the neck, under the hem).
    AddBackfaces(h, 0.006f, 0.6f, -0.6f * R);
    h = Transformed(h, Tr(HeadCentre(m)));
    h.name = "hair";
    return h;
}

// Hair hanging behind the shoulders, from `lowY` up under the cap (head radii).
Mesh Curtain(const BodyMetrics& m, float lowY, float thickness, float arcDeg, float flare, const Color& c, int waves = 10,
             float wave = 0.05f) {
    const float R = m.headRadius;
    std::vector<Ring> rings;
    const int steps = 7;
    for (int i = 0; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        const float y = (lowY + (-0.1f - lowY) * f) * R;
        const glm::vec2 sec = HeadSection(m, y);
        const float g = 1.0f - f;
        Ring r{y, sec.x + thickness + flare * g, sec.y * 0.9f + thickness + flare * 0.5f * g, -0.02f - 0.05f * g, 0.0f, wave * g};
        rings.push_back(r);
    }
    Mesh h = Loft(rings, c, {.segments = waves * 3, .waves = waves, .arc = glm::radians(arcDeg), .centredAtBack = true});
    AddBackfaces(h, 0.008f, 0.6f);
    h = Transformed(h, Tr(HeadCentre(m)));
    h.name = "hair_curtain";
    return h;
}

// Bangs over the forehead: locks hanging to `lowY` (head radii) across `arcDeg` of the front.
Mesh Bangs(const BodyMetrics& m, float lowY, float arcDeg, const Color& c, int locks = 7, float sweep = 0.0f) {
    const float R = m.headRadius;
    std::vector<Ring> rings;
    for (float y : {lowY, lowY + 0.1f, lowY + 0.25f, 0.75f, 0.9f}) {
        const glm::vec2 s = HeadSection(m, y * R);
        const float lift = y < lowY + 0.05f ? 0.018f : 0.03f;
        rings.push_back({y * R, s.x + lift, s.y + lift, 0.0f, sweep * (0.75f - y) * R, y < lowY + 0.05f ? 0.12f : 0.02f});
    }
    Mesh b = Loft(rings, c, {.segments = locks * 4, .waves = locks, .arc = glm::radians(arcDeg)});
    // Its inside lies on the forehead: no inner side.
    b = Transformed(b, Tr(HeadCentre(m)));
    b.name = "bangs";
    return b;
}

// A lock or tail along a path in head-centre space, thick at the root and pointed at the tip.
Mesh Lock(const std::vector<glm::vec3>& path, float root, float tip, const Color& c, const BodyMetrics& m) {
    std::vector<float> radii;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        radii.push_back(glm::mix(root, tip, t * t) * (1.0f + 0.25f * std::sin(t * kPi)));
    }
    std::vector<glm::vec3> p = path;
    for (auto& q : p) q += HeadCentre(m);
    return Tube(p, radii, c, 8);
}

// A ring of spheres: curls, afro bumps, braid segments.
void Bumps(Mesh& into, const BodyMetrics& m, const glm::vec3& centre, const glm::vec3& radii, float bump, int count,
           float minY, const Color& c, float frontGap) {
    // Fibonacci sphere: even spacing without visible rows.
    const float golden = kPi * (3.0f - std::sqrt(5.0f));
    // Half of each bump is buried in the cap: a low sphere keeps the round outline.
    const Mesh ball = Sphere(bump, c, 6, 4);
    for (int i = 0; i < count; ++i) {
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = golden * static_cast<float>(i);
        const glm::vec3 d(r * std::sin(a), y, r * std::cos(a));
        if (d.y < minY) continue;
        if (d.z > frontGap && d.y < 0.55f) continue;  // keep the face clear
        const float shade = 0.9f + 0.2f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        into.Append(ball, Tr(HeadCentre(m) + centre + d * radii), Color(glm::vec3(shade), 1.0f));
    }
}

Mesh Braid(const BodyMetrics& m, float side, const Color& c, const Color& tie) {
    Mesh braid;
    const float R = m.headRadius;
    const glm::vec3 start(side * R * 0.92f, -0.2f * R, -0.05f);
    const Mesh bead = Ellipsoid(glm::vec3(0.034f, 0.042f, 0.03f), c, 8, 6);
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i);
        const glm::vec3 p = start + glm::vec3(side * 0.008f * t, -0.055f * t, 0.012f * t);
        const float s = 1.0f - 0.04f * t;
        braid.Append(bead, Tr(HeadCentre(m) + p) * Rot(side * (i % 2 ? 18.0f : -18.0f), glm::vec3(0, 0, 1)) *
                               Scale(glm::vec3(s)));
    }
    const glm::vec3 end = start + glm::vec3(side * 0.008f * 9.0f, -0.055f * 9.0f + 0.02f, 0.012f * 9.0f);
    braid.Append(Torus(0.022f, 0.01f, tie, 10, 4), Tr(HeadCentre(m) + end));
    braid.Append(Cone(0.03f, 0.06f, c, 10), Tr(HeadCentre(m) + end) * Rot(180.0f, glm::vec3(1, 0, 0)));
    return braid;
}

PartList One(Mesh&& m) {
    PartList parts;
    parts.push_back({Bone::Head, Share(std::move(m))});
    return parts;
}

}  // namespace

PartList Hair(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    const float R = m.headRadius;
    const Color c = p.main;
    if (shape == "long_straight") {
        Mesh h = HairCap(m, {.thickness = 0.024f, .lowY = -0.7f, .hairline = 0.4f, .faceDeg = 50.0f}, c);
        h.Append(Curtain(m, -2.4f, 0.026f, 215.0f, 0.05f, c));
        // Two locks falling in front of the shoulders frame the face.
        for (float sx : {1.0f, -1.0f}) {
            const std::vector<glm::vec3> lock{{sx * 0.8f * R, 0.1f * R, 0.25f * R}, {sx * 0.95f * R, -0.5f * R, 0.2f * R},
                                              {sx * 1.0f * R, -1.2f * R, 0.15f * R}, {sx * 0.95f * R, -1.8f * R, 0.2f * R}};
            h.Append(Lock(lock, 0.05f, 0.02f, c, m));
        }
        h.Append(Bangs(m, 0.36f, 120.0f, c, 6, 0.25f));
        return One(std::move(h));
    }
    if (shape == "ponytail") {
        Mesh h = HairCap(m, {.thickness = 0.016f, .lowY = -0.5f, .hairline = 0.45f, .faceDeg = 58.0f}, c);
        h.Append(Bangs(m, 0.42f, 110.0f, c, 5, -0.3f));
        const std::vector<glm::vec3> tail{{0.0f, 0.55f * R, -0.85f * R}, {0.0f, 0.55f * R, -1.25f * R}, {0.0f, 0.1f * R, -1.45f * R},
                                          {0.0f, -0.5f * R, -1.4f * R},   {0.0f, -1.1f * R, -1.2f * R}, {0.0f, -1.6f * R, -1.1f * R}};
        h.Append(Lock(tail, 0.085f, 0.02f, c, m));
        h.Append(Torus(0.07f, 0.022f, p.accent, 12, 5), Tr(HeadCentre(m) + glm::vec3(0.0f, 0.58f * R, -0.92f * R)) * Rot(70.0f, glm::vec3(1, 0, 0)));
        return One(std::move(h));
    }
    if (shape == "curly") {
        Mesh h = HairCap(m, {.thickness = 0.05f, .lowY = -1.0f, .hairline = 0.45f, .faceDeg = 54.0f, .flare = 0.05f, .waves = 12, .wave = 0.08f},
                         Darken(c, 0.1f));
        Bumps(h, m, glm::vec3(0.0f, -0.05f * R, -0.08f * R), glm::vec3(1.08f * R, 1.1f * R, 1.02f * R), 0.085f, 64, -0.9f, c, 0.3f);
        h.Append(Bangs(m, 0.42f, 120.0f, c, 8));
        return One(std::move(h));
    }
    if (shape == "bun") {
        Mesh h = HairCap(m, {.thickness = 0.016f, .lowY = -0.45f, .hairline = 0.42f}, c);
        h.Append(Bangs(m, 0.4f, 130.0f, c, 7));
        h.Append(Sphere(0.11f, c, 14, 10), Tr(HeadCentre(m) + glm::vec3(0.0f, 1.07f * R, -0.15f * R)));
        h.Append(Torus(0.088f, 0.02f, p.accent, 14, 5), Tr(HeadCentre(m) + glm::vec3(0.0f, 0.93f * R, -0.12f * R)) * Rot(-12.0f, glm::vec3(1, 0, 0)));
        return One(std::move(h));
    }
    if (shape == "pixie") {
        Mesh h = HairCap(m, {.thickness = 0.018f, .lowY = -0.3f, .hairline = 0.5f, .faceDeg = 60.0f, .volume = 0.15f}, c);
        // A big side-swept fringe of three soft locks.
        for (int i = 0; i < 3; ++i) {
            const float x = (-0.45f + 0.32f * static_cast<float>(i)) * R;
            const glm::vec3 root(x, 0.85f * R, 0.35f * R);
            const std::vector<glm::vec3> tuft{root, root + glm::vec3(0.06f, -0.06f, 0.08f) * R / 0.235f,
                                              root + glm::vec3(0.13f, -0.13f, 0.07f) * R / 0.235f};
            h.Append(Lock(tuft, 0.06f, 0.012f, c, m));
        }
        return One(std::move(h));
    }
    if (shape == "braids") {
        Mesh h = HairCap(m, {.thickness = 0.016f, .lowY = -0.4f, .hairline = 0.5f, .faceDeg = 60.0f}, c);
        // A centre parting: two halves of bangs sweeping apart.
        h.Append(Bangs(m, 0.45f, 70.0f, c, 3, 0.0f), Rot(22.0f, glm::vec3(0, 1, 0)));
        h.Append(Bangs(m, 0.45f, 70.0f, c, 3, 0.0f), Rot(-22.0f, glm::vec3(0, 1, 0)));
        h.Append(Braid(m, 1.0f, c, p.accent));
        h.Append(Braid(m, -1.0f, c, p.accent));
        return One(std::move(h));
    }
    if (shape == "afro") {
        Mesh h = HairCap(m, {.thickness = 0.1f, .lowY = -0.55f, .hairline = 0.5f, .faceDeg = 52.0f, .flare = 0.04f, .volume = 0.5f},
                         Darken(c, 0.08f));
        Bumps(h, m, glm::vec3(0.0f, 0.3f * R, -0.15f * R), glm::vec3(1.42f * R, 1.3f * R, 1.3f * R), 0.1f, 80, -0.45f, c, 0.25f);
        return One(std::move(h));
    }
    if (shape == "updo") {
        Mesh h = HairCap(m, {.thickness = 0.02f, .lowY = -0.45f, .hairline = 0.48f, .volume = 0.35f}, c);
        h.Append(Torus(0.085f, 0.045f, c, 16, 6), Tr(HeadCentre(m) + glm::vec3(0.0f, 1.1f * R, -0.25f * R)) * Rot(-25.0f, glm::vec3(1, 0, 0)));
        h.Append(Gem(0.045f, p.accent), Tr(HeadCentre(m) + glm::vec3(0.4f * R, 1.12f * R, -0.05f * R)));
        for (float sx : {1.0f, -1.0f}) {
            const std::vector<glm::vec3> curl{{sx * 0.82f * R, 0.3f * R, 0.32f * R}, {sx * 0.95f * R, -0.1f * R, 0.36f * R},
                                              {sx * 0.88f * R, -0.5f * R, 0.3f * R}};
            h.Append(Lock(curl, 0.026f, 0.01f, c, m));
        }
        return One(std::move(h));
    }
    if (shape == "side_part") {
        Mesh h = HairCap(m, {.thickness = 0.03f, .lowY = -1.0f, .hairline = 0.45f, .faceDeg = 52.0f, .flare = 0.05f, .waves = 9, .wave = 0.05f}, c);
        // A deep swoop from the parting across one side of the forehead.
        h.Append(Bangs(m, 0.18f, 95.0f, c, 5, 0.6f), Rot(-30.0f, glm::vec3(0, 1, 0)));
        return One(std::move(h));
    }
    // bob
    Mesh h = HairCap(m, {.thickness = 0.04f, .lowY = -0.8f, .hairline = 0.42f, .faceDeg = 55.0f, .flare = 0.035f, .waves = 12, .wave = 0.025f}, c);
    h.Append(Bangs(m, 0.36f, 150.0f, c, 8));
    return One(std::move(h));
}

}  // namespace art::slots
