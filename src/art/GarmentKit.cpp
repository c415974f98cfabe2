/*
 * Turns a garment look into resolved colours, lofts body-hugging surfaces and small trims from
 * them, and paints patterns straight into vertex colours. A builder usually resolves a look with
 * PaintFor, makes a mesh from rings or primitives, then passes it through Shell, which runs
 * Paint::Apply. TorsoRing and PelvisRing both go through Sample, so clothing fitted to either
 * follows the same kind of smooth profile. Nothing is shared between calls: meshes are returned by
 * value, except in Apply and Buttons, which change the mesh they are given.
 */
#include "art/GarmentKit.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace art::kit {

namespace {

// Positions are snapped to cells of 1/400 unit before hashing, so vertices in the same cell get
// the same value and a repaint gives the same result. Negative cells wrap when cast to unsigned,
// which is well defined. The result lies in 0..1.
float Hash3(const glm::vec3& p) {
    const glm::ivec3 q(glm::floor(p * 400.0f));
    std::uint32_t h = static_cast<std::uint32_t>(q.x) * 73856093u ^ static_cast<std::uint32_t>(q.y) * 19349663u ^
                      static_cast<std::uint32_t>(q.z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// 0..1 share of a mark from a signed distance (negative inside), softened over `soft`.
float Mark(float d, float soft) { return std::clamp(0.5f - d / soft, 0.0f, 1.0f); }

}  // namespace

// Patterns are colours at the garment's own vertices, never extra triangles: a runner is a few
// hundred pixels tall, so marks a little softer than the fabric's rings read the same and
// cost nothing. Periods are kept above the vertex spacing of a garment, or they would alias.
Mesh& Paint::Apply(Mesh& mesh, float scale) const {
    // The floor keeps the divisions below away from zero. The default 0.085 becomes a period of
    // 0.119.
    scale = std::max(scale, 0.01f) * 1.4f;
    const float soft = scale * 0.35f;
    const Color centre = Luma(trim) > 0.6f ? palette::Gold : palette::White;
    for (auto& v : mesh.vertices) {
        const glm::vec3& p = v.position;
        // Around the bone's axis: arc length keeps marks round on sleeves and bodices alike.
        const float radial = glm::length(glm::vec2(p.x, p.z));
        // The angle is 0 at +Z, so its jump from +pi to -pi falls at the back. The 0.05 floor
        // stops the arc length collapsing for vertices close to the axis.
        const glm::vec2 cyl(std::atan2(p.x, p.z) * std::max(radial, 0.05f), p.y);
        float t = 0.0f;
        switch (pattern) {
            case Pattern::Solid: break;
            case Pattern::Stripes: {
                // fmod keeps the sign of its input, so the added 1 and second fmod bring heights
                // below the origin into 0..1: -0.25 becomes 0.75.
                const float f = std::fmod(std::fmod(p.y / scale, 1.0f) + 1.0f, 1.0f);
                t = Mark(std::abs(f - 0.5f) * scale - scale * 0.22f, soft);
                break;
            }
            case Pattern::Check: {
                const glm::vec2 c = glm::floor(cyl / (scale * 0.8f));
                // Parity of the cell sum alternates the colours, and the & 1 also works for
                // negative cells. Checks use no soft edge.
                t = (static_cast<int>(c.x + c.y) & 1) ? 1.0f : 0.0f;
                break;
            }
            case Pattern::Dots: {
                glm::vec2 q = cyl / scale;
                // Odd rows shift by half a cell, so the dots sit staggered like bricks.
                if (static_cast<int>(std::floor(q.y)) & 1) q.x += 0.5f;
                const glm::vec2 f = q - glm::floor(q) - glm::vec2(0.5f);
                t = Mark(glm::length(f) * scale - scale * 0.28f, soft);
                break;
            }
            case Pattern::Floral: {
                glm::vec2 q = cyl / (scale * 1.3f);
                if (static_cast<int>(std::floor(q.y)) & 1) q.x += 0.5f;
                const glm::vec2 f = q - glm::floor(q) - glm::vec2(0.5f);
                // The continue moves on to the next vertex, skipping the main/trim mix after the
                // switch that would overwrite the heart.
                if (glm::length(f) < 0.14f) {  // a bright heart in every flower
                    v.color = centre;
                    continue;
                }
                const float r = glm::length(f) * 1.2f;
                // The petal edge swings between 0.16 and 0.48 five times round. As r is stretched
                // by 1.2, that is about 0.13 to 0.4 of a cell, so the gaps between petals close
                // just inside the 0.14 heart.
                const float petals = 0.32f + 0.16f * std::cos(5.0f * std::atan2(f.y, f.x));
                t = Mark((r - petals) * scale, soft);
                break;
            }
            case Pattern::Sequins: {
                // Scattered bright scales over a shimmering base: one per vertex, like a facet.
                const float h = Hash3(p);
                t = h > 0.7f ? 1.0f : 0.0f;
                // Hashing a shifted position gives a second value, so the base's brightness, 0.75
                // to 1.25, is not tied to the one that chose the scales.
                const float shimmer = 0.75f + 0.5f * Hash3(p + glm::vec3(3.1f));
                const Color c = glm::mix(main, trim, t);
                v.color = Color(glm::min(glm::vec3(c) * (t > 0.0f ? 1.15f : shimmer), glm::vec3(1.0f)), main.w);
                continue;
            }
        }
        v.color = glm::mix(main, trim, t);
    }
    ++mesh.version;
    return mesh;
}

// Painting comes before the backfaces, so the pattern is worked out from the outer surface's
// positions alone.
Mesh Shell(Mesh mesh, const Paint& paint, float scale, bool backfaces) {
    paint.Apply(mesh, scale);
    if (backfaces) AddBackfaces(mesh, 0.004f);
    return mesh;
}

Paint PaintFor(const content::GarmentLook& look) {
    Paint p;
    p.main = look.colors.empty() ? palette::Pink : look.colors[0];
    // A single colour gets a trim of its own shade, so seams and patterns still read.
    p.trim = look.colors.size() > 1 ? look.colors[1] : (Luma(p.main) > 0.55f ? Darken(p.main, 0.3f) : Lighten(p.main, 0.45f));
    // Fallbacks build on each other: the accent is chosen against the resolved trim, which may
    // itself come from the main colour, so this order matters.
    p.accent = look.colors.size() > 2 ? look.colors[2] : (Luma(p.trim) > 0.7f ? palette::Gold : palette::White);
    if (!ParsePattern(look.pattern, p.pattern)) p.pattern = Pattern::Solid;
    return p;
}

// These compose right to left: Tr(...) * Rot(...) turns a part about its own origin first and then
// moves it.
glm::mat4 Tr(const glm::vec3& t) { return glm::translate(glm::mat4(1.0f), t); }
glm::mat4 Rot(float degrees, const glm::vec3& axis) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis); }
glm::mat4 Scale(const glm::vec3& s) { return glm::scale(glm::mat4(1.0f), s); }

namespace {
// One profile station: height, half-widths across (x) and front to back (y), and a shift along Z.
struct Key {
    float y;
    glm::vec2 r;
    float dz;
};
// Needs at least one key, in rising height. Heights outside the range hold the end key's size.
// Between keys smoothstep flattens the profile at each key: a quarter of the way up a span blends
// 0.156, halfway 0.5. Ease is added after blending, so it widens both half-widths equally at every
// height.
Ring Sample(const std::vector<Key>& keys, float y, float ease) {
    if (y <= keys.front().y) return {y, keys.front().r.x + ease, keys.front().r.y + ease, keys.front().dz};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (y > keys[i + 1].y) continue;
        const float t = (y - keys[i].y) / std::max(keys[i + 1].y - keys[i].y, 1e-6f);
        const float s = t * t * (3.0f - 2.0f * t);
        const glm::vec2 r = glm::mix(keys[i].r, keys[i + 1].r, s);
        return {y, r.x + ease, r.y + ease, glm::mix(keys[i].dz, keys[i + 1].dz, s)};
    }
    return {y, keys.back().r.x + ease, keys.back().r.y + ease, keys.back().dz};
}
}  // namespace

// Keys above the waist scale with torso length, which must be positive to keep them rising. The
// shoulder width includes part of the arm so cloth reaches over the joint. The neck key has a
// fixed size; MakeDrape's highest point, at 0.985 of the torso, falls halfway between it and the
// key below.
Ring TorsoRing(const BodyMetrics& m, float y, float ease) {
    const float t = m.torso, sw = m.shoulder + m.arm * 0.55f;
    const std::vector<Key> keys{
        {-0.07f, m.waist * 1.05f, 0.0f},
        {0.0f, m.waist, 0.0f},
        {t * 0.4f, {m.chest.x * 0.96f, m.chest.y + m.bust * 0.6f}, m.bust * 0.4f},
        {t * 0.62f, {m.chest.x, m.chest.y + m.bust}, m.bust * 0.5f},
        {t * 0.82f, {sw * 0.92f, m.chest.y * 0.92f}, 0.0f},
        {t * 0.95f, {sw * 0.8f, m.chest.y * 0.8f}, 0.0f},
        {t * 1.02f, {0.075f, 0.06f}, 0.0f},
    };
    return Sample(keys, y, ease);
}

// Heights here are fixed distances, unlike the torso's. The top key is the plain waist, the same
// size TorsoRing has at its zero, and the lowest one widens to take in the thighs.
Ring PelvisRing(const BodyMetrics& m, float y, float ease) {
    const std::vector<Key> keys{
        {-0.19f, {m.hip + m.thigh * 0.9f, m.pelvis.y * 0.72f}, 0.0f},
        {-0.13f, m.pelvis * 0.93f, 0.0f},
        {-0.05f, m.pelvis, 0.0f},
        {0.05f, m.waist * glm::vec2(1.08f, 1.06f), 0.0f},
        {0.12f, m.waist, 0.0f},
    };
    return Sample(keys, y, ease);
}

// Rings run from the open cuff up to a zero-radius ring that closes the shoulder, so `length` must
// be positive to keep them in order. Flare fades from full at the cuff to 40% at 0.6 of the
// length, while puff grows the other way and also lifts the cap: a puff of 0.02 puts the top at
// 0.067.
Mesh Sleeve(const BodyMetrics& m, float length, float ease, float flare, float puff, const Color& c) {
    const float r = m.arm + ease;
    std::vector<Ring> rings;
    rings.push_back({-length, r + flare, r + flare});
    rings.push_back({-length * 0.6f, r + flare * 0.4f + puff * 0.3f, r + flare * 0.4f + puff * 0.3f});
    rings.push_back({-length * 0.15f, r + puff, r + puff});
    rings.push_back({0.03f, (r + puff) * 0.92f, (r + puff) * 0.92f});
    rings.push_back({0.045f + puff * 0.5f, (r + puff) * 0.6f, (r + puff) * 0.62f});
    rings.push_back({0.055f + puff * 0.6f, 0.0f, 0.0f});
    Mesh s = Loft(rings, c, {.segments = 16});
    s.name = "sleeve";
    return s;
}

Mesh LimbTube(float y0, float y1, float r0, float r1, const Color& c, int segments, bool capped) {
    // The lower end y1 comes first so the rings rise, as in the other lofts. The middle ring gives
    // Paint::Apply an extra row of vertices to colour.
    const Ring rings[] = {{y1, r1, r1}, {(y0 + y1) * 0.5f, (r0 + r1) * 0.5f, (r0 + r1) * 0.5f}, {y0, r0, r0}};
    Mesh t = Loft(rings, c, {.segments = segments, .capBottom = capped, .capTop = capped});
    t.name = "limb_tube";
    return t;
}

// The radii are the inner size and thickness goes outwards: the choker's 0.046 becomes 0.052 at
// its widest. Each edge slopes over half the thickness, so height should be at least the thickness
// or the middle rings cross.
Mesh Band(float y, float rx, float rz, float height, float thickness, const Color& c, float dz) {
    const float h = height * 0.5f;
    const Ring rings[] = {
        {y - h, rx, rz, dz},
        {y - h, rx, rz, dz},
        {y - h + thickness * 0.5f, rx + thickness, rz + thickness, dz},
        {y + h - thickness * 0.5f, rx + thickness, rz + thickness, dz},
        {y + h, rx, rz, dz},
        {y + h, rx, rz, dz},
    };
    Mesh b = Loft(rings, c, {.segments = 24});
    b.name = "band";
    return b;
}

Mesh Bow(float size, const Color& c) {
    Mesh bow;
    bow.name = "bow";
    const float s = size * 0.5f;
    // The sign mirrors both offset and tilt, so the loops overlap slightly at the centre and the
    // tails splay outwards. Tails sit a little behind and the knot a little in front.
    for (float sx : {1.0f, -1.0f}) {
        Mesh loop = Ellipsoid(glm::vec3(s * 0.55f, s * 0.38f, s * 0.22f), c, 8, 5);
        bow.Append(loop, Tr(glm::vec3(sx * s * 0.5f, 0.0f, 0.0f)) * Rot(sx * 12.0f, glm::vec3(0, 0, 1)));
        Mesh tail = Ellipsoid(glm::vec3(s * 0.16f, s * 0.42f, s * 0.1f), Darken(c, 0.08f), 8, 5);
        bow.Append(tail, Tr(glm::vec3(sx * s * 0.22f, -s * 0.45f, -0.004f)) * Rot(sx * 22.0f, glm::vec3(0, 0, 1)));
    }
    bow.Append(Sphere(s * 0.2f, Darken(c, 0.12f), 6, 4), Tr(glm::vec3(0.0f, 0.0f, s * 0.08f)));
    return bow;
}

void Buttons(Mesh& into, const glm::vec3& top, const glm::vec3& bottom, int count, float radius, const Color& c) {
    const Mesh button = Ellipsoid(glm::vec3(radius, radius, radius * 0.5f), c, 8, 5);
    for (int i = 0; i < count; ++i) {
        // Both ends get a button: four fall at 0, 1/3, 2/3 and 1. A single one goes at `top`,
        // avoiding a division by zero, and a count of zero adds nothing.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        into.Append(button, Tr(glm::mix(top, bottom, t)));
    }
}

Mesh Flower(float size, const Color& petals, const Color& centre) {
    Mesh f;
    f.name = "flower";
    const float r = size * 0.5f;
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
        // Flowers are a few pixels across wherever they are worn or planted: low-poly petals.
        Mesh petal = Ellipsoid(glm::vec3(r * 0.34f, r * 0.5f, r * 0.16f), petals, 5, 3);
        // The petal is moved out first and then turned about the centre, in steps of 72 degrees.
        // It spans from the centre to r, making the flower about `size` across.
        f.Append(petal, Rot(glm::degrees(a), glm::vec3(0, 0, 1)) * Tr(glm::vec3(0.0f, r * 0.5f, 0.0f)));
    }
    f.Append(Sphere(r * 0.28f, centre, 5, 3), Tr(glm::vec3(0.0f, 0.0f, r * 0.1f)));
    return f;
}

Mesh Gem(float size, const Color& c) {
    Mesh g = Sphere(size * 0.5f, c, 6, 4);  // few facets: it catches the light like a cut stone
    // The highlight's centre lies about 0.40 of the size from the middle, so with its 0.16 radius
    // it pokes through the 0.5 surface at the upper front and stays visible.
    g.Append(Sphere(size * 0.16f, Lighten(c, 0.7f), 6, 4), Tr(glm::vec3(size * 0.12f, size * 0.14f, size * 0.36f)));
    g.name = "gem";
    return g;
}

}  // namespace art::kit
