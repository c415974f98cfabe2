/*
 * Builds vertex and index lists for basic solids and flat shapes. The round solids are outlines
 * turned about the Y axis by one lathe routine, boxes are six gridded faces, and flat or extruded
 * outlines are filled by an ear-clipping triangulator. Tori, planes and tubes lay out their own
 * grids. Triangles wind counter-clockwise seen from the side their normals face. Segment counts of
 * curved parts are scaled by a per-thread detail factor, so a DetailScope must be alive while the
 * mesh is built.
 */
#include "art/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "platform/Assert.h"

namespace art {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Always appends and never merges equal positions. The shapes rely on this where one point needs
// several normals or texture coordinates, as at seams and hard edges.
std::uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const Color& c, const glm::vec2& uv) {
    engine::Vertex v;
    v.position = p;
    v.normal = n;
    v.color = c;
    v.uv = uv;
    m.vertices.push_back(v);
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
}

// The fallback keeps a zero-length vector from becoming NaN in a normal.
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > 1e-8f ? v / len : fallback;
}

// Outward normal of a profile segment going from a to b, in (radius, y).
glm::vec2 SegmentNormal(const glm::vec2& a, const glm::vec2& b) {
    // Turns the direction a quarter clockwise, so a profile running upwards gets a normal away
    // from the axis: (1, 0) to (1, 2) gives (1, 0).
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-8f) return glm::vec2(0.0f);
    return glm::vec2(d.y, -d.x) / len;
}

thread_local float tDetail = 1.0f;  // the innermost DetailScope's factor, per building thread

}  // namespace

// Replaces the current factor rather than multiplying it: a scope of 0.5 inside one of 2 gives
// 0.5. Scopes must end in reverse order on the thread that opened them, since each restores the
// value it found.
DetailScope::DetailScope(float scale) : previous_(tDetail) {
    ENGINE_ASSERT(scale > 0.0f, "a detail scale must be positive (1 keeps the counts as they are)");
    tDetail = scale;
}
DetailScope::~DetailScope() { tDetail = previous_; }

float Detail() { return tDetail; }

// Halves round away from zero and the result never drops under the minimum: at 0.5, a count of 5
// becomes 3, and a count of 4 with a minimum of 3 stays at 3.
int DetailCount(int count, int least) {
    if (tDetail == 1.0f) return std::max(count, least);
    return std::max(least, static_cast<int>(std::lround(static_cast<float>(count) * tDetail)));
}

// Sums the cross products of neighbouring corners, the last one wrapping to the first.
// Counter-clockwise outlines come out positive, clockwise ones negative, and an empty one gives 0.
float SignedArea(std::span<const glm::vec2> outline) {
    float a = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& p = outline[i];
        const glm::vec2& q = outline[(i + 1) % outline.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

// Cuts off one convex corner at a time until three corners remain. The result indexes the caller's
// outline and is counter-clockwise whichever way the outline runs; fewer than three points give no
// triangles.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> outline) {
    std::vector<std::uint32_t> out;
    const std::size_t n = outline.size();
    if (n < 3) return out;
    std::vector<std::uint32_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(i);
    // Only the index ring is reversed, so the corner tests can assume counter-clockwise order
    // while the indices still fit the caller's points.
    if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());

    // Twice the signed area of a, b, c: positive for a left turn, zero when they lie on a line.
    auto cross = [](const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // Holds only for counter-clockwise triangles. Points on an edge count as inside, so a corner
    // lying on the cut line also blocks the ear.
    auto inside = [&](const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
        return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
    };
    while (ring.size() > 3) {
        bool clipped = false;
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m; ++i) {
            const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner: not an ear
            bool blocked = false;
            for (std::uint32_t k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                const glm::vec2& p = outline[k];
                // A point that occurs twice in the outline must not block the ear built on its
                // twin.
                if (p == a || p == b || p == c) continue;
                if (inside(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            // The erase shifts the ring and makes m and i stale, so the scan breaks off and starts
            // again on the shorter ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Degenerate outline (self-touching or all flat): drop a corner so the loop ends.
            ring.erase(ring.begin());
        }
    }
    // The last three corners may be flat, or reversed in a degenerate outline; then they add no
    // triangle.
    if (ring.size() == 3 && cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0.0f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// With no radius each axis has just two grid values, so the segment count has no effect: 4
// vertices on each of 6 faces, 24 vertices and 12 triangles.
Mesh Box(const glm::vec3& size, const Color& color) { return RoundedBox(size, 0.0f, color, 1); }

// Lays a flat grid on each face, then pulls the points near the edges onto the rounding.
// Neighbouring faces reach the same edge curve with their own vertices.
Mesh RoundedBox(const glm::vec3& size, float radius, const Color& color, int segments) {
    Mesh m;
    m.name = "box";
    const glm::vec3 h = size * 0.5f;
    // The radius cannot exceed the smallest half extent: a size of (2, 1, 4) with radius 0.8 uses
    // 0.5.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    segments = DetailCount(segments, 1);
    auto axisValues = [&](float half) {
        std::vector<float> v;
        if (radius <= 0.0f) return std::vector<float>{-half, half};
        for (int k = 0; k <= segments; ++k) {
            const float a = (static_cast<float>(k) / static_cast<float>(segments)) * std::numbers::pi_v<float> * 0.5f;
            // Grid lines crowd into the two rounded margins and leave the flat middle as one cell.
            // For half = 1, radius 0.2 and 2 segments the values are -1, -0.941, -0.8, 0.8, 0.941
            // and 1.
            v.push_back(-half + radius * (1.0f - std::cos(a)));
        }
        for (int k = 0; k <= segments; ++k) {
            const float a = (static_cast<float>(k) / static_cast<float>(segments)) * std::numbers::pi_v<float> * 0.5f;
            const float x = half - radius + radius * std::sin(a);
            // When the radius equals the half extent, both margins meet at 0; the repeated value
            // would make a strip of zero width.
            if (std::abs(x - v.back()) > 1e-6f) v.push_back(x);
        }
        return v;
    };
    const glm::vec3 inner = h - glm::vec3(radius);
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the axes in cyclic order makes u cross v point along +axis on all three, which
        // the winding choice below depends on.
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float> us = axisValues(h[ua]), vs = axisValues(h[va]);
        for (int sign = -1; sign <= 1; sign += 2) {
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            for (std::size_t j = 0; j < vs.size(); ++j)
                for (std::size_t i = 0; i < us.size(); ++i) {
                    glm::vec3 p(0.0f);
                    p[axis] = static_cast<float>(sign) * h[axis];
                    p[ua] = us[i];
                    p[va] = vs[j];
                    glm::vec3 faceN(0.0f);
                    faceN[axis] = static_cast<float>(sign);
                    glm::vec3 pos = p, n = faceN;
                    if (radius > 0.0f) {
                        // The nearest point of the box shrunk by the radius. Pushing out from it
                        // rounds edges and corners alike: for a half size of 1 and radius 0.2, (1,
                        // 1, 0) has core (0.8, 0.8, 0) and moves to (0.941, 0.941, 0). In the flat
                        // middle the point stays put.
                        const glm::vec3 core = glm::clamp(p, -inner, inner);
                        n = SafeNormalize(p - core, faceN);
                        pos = core + n * radius;
                    }
                    // Taken from the flat grid before rounding, so each face spans exactly 0 to 1.
                    const glm::vec2 uv((us[i] + h[ua]) / (2.0f * h[ua]), (vs[j] + h[va]) / (2.0f * h[va]));
                    AddVertex(m, pos, n, color, uv);
                }
            const auto w = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (std::uint32_t i = 0; i + 1 < w; ++i) {
                    const std::uint32_t a = base + j * w + i, b = a + 1, c = a + 1 + w, d = a + w;
                    // The grid runs the same way on both faces of an axis, so the negative side
                    // needs the opposite winding to face outwards.
                    if (sign > 0) {
                        AddTriangle(m, a, b, c);
                        AddTriangle(m, a, c, d);
                    } else {
                        AddTriangle(m, a, c, b);
                        AddTriangle(m, a, d, c);
                    }
                }
        }
    }
    return m;
}

// Turns a (radius, y) profile about the Y axis, with separate scales for X and Z. The profile must
// run so that its right-hand side is the outside, bottom to top for an outer wall; reversed, both
// normals and winding face inwards.
Mesh LatheElliptic(std::span<const glm::vec2> profile, const glm::vec2& scale, const Color& color, int segments) {
    Mesh m;
    m.name = "lathe";
    const std::size_t n = profile.size();
    ENGINE_ASSERT(n >= 2, "a lathe profile needs at least two points");
    segments = DetailCount(segments, 3);
    std::vector<glm::vec2> normals(n);
    std::vector<float> arc(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // A point listed twice marks a hard edge: the first copy takes the normal of the segment
        // before it, the second that of the segment after. A single point gets the average of both
        // and shades smoothly.
        const bool dupPrev = i > 0 && profile[i] == profile[i - 1];
        const bool dupNext = i + 1 < n && profile[i] == profile[i + 1];
        glm::vec2 sum(0.0f);
        if (i > 0 && !dupPrev) sum += SegmentNormal(profile[i - 1], profile[i]);
        if (i + 1 < n && !dupNext) sum += SegmentNormal(profile[i], profile[i + 1]);
        if (dupPrev && i + 1 < n) sum = SegmentNormal(profile[i], profile[i + 1]);
        if (dupNext && i > 0) sum = SegmentNormal(profile[i - 1], profile[i]);
        const float len = glm::length(sum);
        normals[i] = len > 1e-8f ? sum / len : glm::vec2(0.0f, 1.0f);
        // All vertices of a ring on the axis share one position, so their normal is set straight
        // up or down; a sideways part would differ from column to column.
        if (profile[i].x <= 1e-6f) normals[i] = glm::vec2(0.0f, normals[i].y >= 0.0f ? 1.0f : -1.0f);
        if (i > 0) arc[i] = arc[i - 1] + glm::length(profile[i] - profile[i - 1]);
    }
    // The v coordinate follows the length along the profile, so unevenly spaced points do not
    // stretch it. The floor avoids dividing by zero when all points coincide.
    const float total = std::max(arc.back(), 1e-6f);
    // One column more than there are segments: the last lies on the first but has u = 1 instead of
    // 0, so the texture does not run backwards across the seam.
    const auto ringSize = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const float r = std::max(0.0f, profile[i].x);
        for (int j = 0; j <= segments; ++j) {
            const float t = kTau * static_cast<float>(j) / static_cast<float>(segments);
            const float s = std::sin(t), c = std::cos(t);
            const glm::vec3 p(r * s * scale.x, profile[i].y, r * c * scale.y);
            // Normals are divided by the scale that positions are multiplied by, which keeps them
            // perpendicular to the stretched surface. With scale (2, 1), a sideways normal at 45
            // degrees becomes (0.354, 0, 0.707) before normalizing and leans towards Z.
            const glm::vec3 nn = SafeNormalize(
                glm::vec3(normals[i].x * s / scale.x, normals[i].y, normals[i].x * c / scale.y), glm::vec3(0, 1, 0));
            AddVertex(m, p, nn, color, glm::vec2(static_cast<float>(j) / static_cast<float>(segments), arc[i] / total));
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The two copies at a hard edge span no area, so no band joins them.
        if (profile[i] == profile[i + 1]) continue;
        // On the axis a ring shrinks to a point, so one triangle of each cell has no area. Leaving
        // it out gives a plain fan at the pole.
        const bool poleLow = profile[i].x <= 1e-6f, poleHigh = profile[i + 1].x <= 1e-6f;
        for (std::uint32_t j = 0; j < ringSize - 1; ++j) {
            const std::uint32_t a = static_cast<std::uint32_t>(i) * ringSize + j, b = a + 1, c = b + ringSize,
                                d = a + ringSize;
            if (!poleLow) AddTriangle(m, a, b, c);
            if (!poleHigh) AddTriangle(m, a, c, d);
        }
    }
    return m;
}

Mesh Lathe(std::span<const glm::vec2> profile, const Color& color, int segments) {
    return LatheElliptic(profile, glm::vec2(1.0f), color, segments);
}

Mesh Sphere(float radius, const Color& color, int segments, int rings) {
    rings = DetailCount(rings, 2);
    std::vector<glm::vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        const float a = -std::numbers::pi_v<float> * 0.5f +
                        std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(rings);
        // The poles get an exact 0, because a float cosine of 90 degrees leaves a small remainder.
        profile.emplace_back(k == 0 || k == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a));
    }
    Mesh m = Lathe(profile, color, segments);
    // The lathe averages segment normals; on a sphere centred at the origin the direction to the
    // vertex is the exact one.
    for (auto& v : m.vertices) v.normal = SafeNormalize(v.position, glm::vec3(0, 1, 0));
    m.name = "sphere";
    return m;
}

Mesh Ellipsoid(const glm::vec3& radii, const Color& color, int segments, int rings) {
    // The counts go on unscaled, since Sphere already applies the detail factor; doing it here too
    // would count it twice.
    Mesh unit = Sphere(1.0f, color, segments, rings);
    Mesh m;
    m.name = "ellipsoid";
    m.Append(unit, glm::scale(glm::mat4(1.0f), radii));
    return m;
}

// The length covers only the straight part, so the full height is length + 2 * radius. A negative
// length counts as 0 and leaves a sphere.
Mesh Capsule(float radius, float length, const Color& color, int segments, int rings) {
    const int half = std::max(2, DetailCount(rings, 4) / 2);
    std::vector<glm::vec2> profile;
    const float h = std::max(0.0f, length) * 0.5f;
    for (int k = 0; k <= half; ++k) {
        const float a = -std::numbers::pi_v<float> * 0.5f +
                        std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / static_cast<float>(half);
        profile.emplace_back(k == 0 ? 0.0f : radius * std::cos(a), -h + radius * std::sin(a));
    }
    // This half starts at (radius, h), where the lower one stopped at (radius, -h); the lathe's
    // band between the two is the straight wall.
    for (int k = 0; k <= half; ++k) {
        const float a = std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / static_cast<float>(half);
        profile.emplace_back(k == half ? 0.0f : radius * std::cos(a), h + radius * std::sin(a));
    }
    Mesh m = Lathe(profile, color, segments);
    for (auto& v : m.vertices) {
        // Normals point away from the nearest spot on the middle segment: with h = 1, a vertex at
        // y = 1.5 is measured from y = 1, and one on the wall from its own height.
        const glm::vec3 axis(0.0f, std::clamp(v.position.y, -h, h), 0.0f);
        v.normal = SafeNormalize(v.position - axis, glm::vec3(0, v.position.y >= 0.0f ? 1.0f : -1.0f, 0));
    }
    m.name = "capsule";
    return m;
}

// Stands on y = 0 and is not centred. With caps the profile runs out from the axis, up the wall
// and back in, and lists each rim point twice to keep the rims sharp. An end of radius 0 gets no
// cap, as it is already a point.
Mesh Cylinder(float radiusBottom, float radiusTop, float height, const Color& color, int segments, bool caps) {
    std::vector<glm::vec2> profile;
    if (caps && radiusBottom > 0.0f) profile.insert(profile.end(), {{0.0f, 0.0f}, {radiusBottom, 0.0f}});
    profile.emplace_back(radiusBottom, 0.0f);
    profile.emplace_back(radiusTop, height);
    if (caps && radiusTop > 0.0f) profile.insert(profile.end(), {{radiusTop, height}, {0.0f, height}});
    Mesh m = Lathe(profile, color, segments);
    m.name = "cylinder";
    return m;
}

Mesh Cone(float radius, float height, const Color& color, int segments) {
    Mesh m = Cylinder(radius, 0.0f, height, color, segments, true);
    m.name = "cone";
    return m;
}

// The ring lies in the XZ plane around Y. Both directions repeat their first row at the end for
// the texture seam, so cells can step to the next row without wrapping.
Mesh Torus(float majorRadius, float minorRadius, const Color& color, int segments, int sides) {
    Mesh m;
    m.name = "torus";
    segments = DetailCount(segments, 3);
    sides = DetailCount(sides, 3);
    for (int i = 0; i <= segments; ++i) {
        const float u = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 d(std::sin(u), 0.0f, std::cos(u));
        for (int j = 0; j <= sides; ++j) {
            const float v = kTau * static_cast<float>(j) / static_cast<float>(sides);
            // Serves as both the normal and the offset from the tube's centre circle; v = 0 is the
            // outermost point and a quarter turn is the top.
            const glm::vec3 n = std::cos(v) * d + std::sin(v) * glm::vec3(0, 1, 0);
            AddVertex(m, d * majorRadius + n * minorRadius, n, color,
                      glm::vec2(static_cast<float>(i) / static_cast<float>(segments),
                                static_cast<float>(j) / static_cast<float>(sides)));
        }
    }
    const auto w = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * w + j, b = (i + 1) * w + j, c = b + 1, d = a + 1;
            AddTriangle(m, a, b, c);
            AddTriangle(m, a, c, d);
        }
    return m;
}

// Lies in XZ, centred and facing +Y, with size.y measured along Z. The subdivisions are used as
// given, at least 1, without the detail factor: 2 by 1 gives 6 vertices and 4 triangles.
Mesh Plane(const glm::vec2& size, const Color& color, int subdivX, int subdivZ) {
    Mesh m;
    m.name = "plane";
    subdivX = std::max(1, subdivX);
    subdivZ = std::max(1, subdivZ);
    for (int j = 0; j <= subdivZ; ++j)
        for (int i = 0; i <= subdivX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(subdivX);
            const float v = static_cast<float>(j) / static_cast<float>(subdivZ);
            AddVertex(m, glm::vec3((u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y), glm::vec3(0, 1, 0), color,
                      glm::vec2(u, v));
        }
    const auto w = static_cast<std::uint32_t>(subdivX + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(subdivZ); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(subdivX); ++i) {
            // Here b is the step along Z and d the one along X, because Z cross X points up.
            const std::uint32_t a = j * w + i, d = a + 1, b = a + w, c = b + 1;
            AddTriangle(m, a, b, c);
            AddTriangle(m, a, c, d);
        }
    return m;
}

// Stands in the XY plane facing +Z, with texture coordinates (0, 0) at the lower left.
Mesh Quad(const glm::vec2& size, const Color& color, bool twoSided) {
    const glm::vec2 h = size * 0.5f;
    const std::vector<glm::vec2> outline{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    Mesh m = Polygon(outline, color, twoSided);
    m.name = "quad";
    return m;
}

Mesh Polygon(std::span<const glm::vec2> outline, const Color& color, bool twoSided) {
    Mesh m;
    m.name = "polygon";
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // An outline with no width or height would otherwise divide by zero in the texture
    // coordinates.
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
    for (const auto& p : outline) AddVertex(m, glm::vec3(p, 0.0f), glm::vec3(0, 0, 1), color, (p - lo) / span);
    const std::vector<std::uint32_t> tris = Triangulate(outline);
    // The vertices were added in outline order from 0, so the triangulator's indices fit without
    // an offset.
    m.indices = tris;
    if (twoSided) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (const auto& p : outline) AddVertex(m, glm::vec3(p, 0.0f), glm::vec3(0, 0, -1), color, (p - lo) / span);
        // The back has its own vertices for the opposite normal, and swapping the last two indices
        // turns its triangles round.
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) AddTriangle(m, base + tris[t], base + tris[t + 2], base + tris[t + 1]);
    }
    return m;
}

// Gives the outline a thickness centred on z = 0 by stacking inset copies of it, joining them with
// side quads and closing both ends with caps. Fewer than three points return a mesh without
// geometry.
Mesh Extrude(std::span<const glm::vec2> input, float depth, const Color& color, float bevel) {
    Mesh m;
    m.name = "extrusion";
    const std::size_t n = input.size();
    if (n < 3) return m;
    std::vector<glm::vec2> outline(input.begin(), input.end());
    // The edge normals below point outwards only for a counter-clockwise outline.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const float hz = depth * 0.5f;
    // Two bevels share the thickness, so each gets at most half: depth 0.1 with bevel 0.2 uses
    // 0.05.
    bevel = std::clamp(bevel, 0.0f, hz);

    // Per edge outward normal; per corner a smoothed normal when the turn is gentle.
    std::vector<glm::vec2> edgeN(n), cornerN(n);
    std::vector<bool> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 d = outline[(i + 1) % n] - outline[i];
        const float len = glm::length(d);
        edgeN[i] = len > 1e-8f ? glm::vec2(d.y, -d.x) / len : glm::vec2(0.0f);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = edgeN[(i + n - 1) % n], b = edgeN[i];
        const glm::vec2 sum = a + b;
        // Edges that fold straight back cancel out, and normalizing their zero sum would give NaN.
        cornerN[i] = glm::length(sum) > 1e-6f ? glm::normalize(sum) : b;
        smooth[i] = glm::dot(a, b) > 0.77f;  // turns under ~40 degrees read as one curved side
    }
    // Miter offset of a corner for the bevel's inset, limited so sharp tips stay sane.
    auto inset = [&](std::size_t i, float amount) {
        // Moving both edges in by the amount takes a longer step at the corner itself: at a right
        // angle c is 0.707 and the step 1.41 times the amount. The floor of 0.35 limits it to
        // about 2.86 times.
        const float c = std::max(0.35f, glm::dot(cornerN[i], edgeN[i]));
        return outline[i] - cornerN[i] * (amount / c);
    };

    // Without a bevel both loops below run once, leaving two layers at -hz and +hz; a rim of 4
    // gives ten.
    const int rim = bevel > 0.0f ? DetailCount(4, 1) : 0;
    struct Layer {
        float inset, z, bend;  // bend: 0 = side normal, 1 = facing +z or -z
    };
    std::vector<Layer> layers;
    // Counts down so that the layers climb in z: from the back cap's edge, fully inset, to the
    // start of the straight side. The second loop mirrors this towards the front.
    for (int k = rim; k >= 0; --k) {
        const float a = rim ? std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / static_cast<float>(rim) : 0.0f;
        layers.push_back({bevel * (1.0f - std::cos(a)), -(hz - bevel + bevel * std::sin(a)), -std::sin(a)});
    }
    for (int k = 0; k <= rim; ++k) {
        const float a = rim ? std::numbers::pi_v<float> * 0.5f * static_cast<float>(k) / static_cast<float>(rim) : 0.0f;
        layers.push_back({bevel * (1.0f - std::cos(a)), hz - bevel + bevel * std::sin(a), std::sin(a)});
    }
    for (std::size_t l = 0; l + 1 < layers.size(); ++l) {
        const Layer &lo = layers[l], &hi = layers[l + 1];
        // When the bevels use up the whole depth, the two middle layers coincide at z = 0 and need
        // no band.
        if (lo.z == hi.z && lo.inset == hi.inset) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const glm::vec2 ni = smooth[i] ? cornerN[i] : edgeN[i];
            // At a hard corner both ends of the quad take this edge's normal, not that of edge j,
            // so the side stays flat. This is why the quads do not share vertices.
            const glm::vec2 nj = smooth[j] ? cornerN[j] : edgeN[i];
            auto normal = [](const glm::vec2& side, float bend) {
                // The side part shrinks as the bend grows, so the length stays 1; the max stops
                // rounding from putting a negative number under the root.
                return glm::normalize(glm::vec3(side * std::sqrt(std::max(0.0f, 1.0f - bend * bend)), bend));
            };
            const float u0 = static_cast<float>(i) / static_cast<float>(n), u1 = static_cast<float>(i + 1) / static_cast<float>(n);
            const float v0 = (lo.z + hz) / depth, v1 = (hi.z + hz) / depth;
            const std::uint32_t a = AddVertex(m, glm::vec3(inset(i, lo.inset), lo.z), normal(ni, lo.bend), color, {u0, v0});
            const std::uint32_t b = AddVertex(m, glm::vec3(inset(j, lo.inset), lo.z), normal(nj, lo.bend), color, {u1, v0});
            const std::uint32_t c = AddVertex(m, glm::vec3(inset(j, hi.inset), hi.z), normal(nj, hi.bend), color, {u1, v1});
            const std::uint32_t d = AddVertex(m, glm::vec3(inset(i, hi.inset), hi.z), normal(ni, hi.bend), color, {u0, v1});
            AddTriangle(m, a, b, c);
            AddTriangle(m, a, c, d);
        }
    }
    // Caps from the innermost rim outline.
    std::vector<glm::vec2> cap(n);
    // Uses the same full inset as the outermost layers, so the caps meet the sides without a gap.
    for (std::size_t i = 0; i < n; ++i) cap[i] = inset(i, bevel);
    const std::vector<std::uint32_t> tris = Triangulate(cap);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& p : cap) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
    for (int side = -1; side <= 1; side += 2) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (const auto& p : cap)
            AddVertex(m, glm::vec3(p, static_cast<float>(side) * hz), glm::vec3(0, 0, static_cast<float>(side)), color,
                      (p - lo) / span);
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            // The same triangles serve both ends; the back one reverses them to face -z.
            if (side > 0)
                AddTriangle(m, base + tris[t], base + tris[t + 1], base + tris[t + 2]);
            else
                AddTriangle(m, base + tris[t], base + tris[t + 2], base + tris[t + 1]);
        }
    }
    return m;
}

// Sweeps a circle along the path. A closed path should list its start only once, because the ring
// that closes the loop is added here. Fewer than two points return a mesh without geometry.
Mesh Tube(std::span<const glm::vec3> path, std::span<const float> radii, const Color& color, int sides, bool closed) {
    Mesh m;
    m.name = "tube";
    const std::size_t n = path.size();
    ENGINE_ASSERT(!radii.empty(), "a tube needs at least one radius");
    if (n < 2) return m;
    sides = DetailCount(sides, 3);
    // One radius per path point, or else the first value is used for the whole tube.
    auto radius = [&](std::size_t i) { return radii.size() == n ? radii[i] : radii[0]; };
    std::vector<glm::vec3> tangents(n);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3 d;
        // The direction between the two neighbours makes a ring at a bend halve the angle. A
        // closed path wraps round for them, while open ends use their single segment.
        if (closed)
            d = path[(i + 1) % n] - path[(i + n - 1) % n];
        else if (i == 0)
            d = path[1] - path[0];
        else if (i + 1 == n)
            d = path[n - 1] - path[n - 2];
        else
            d = path[i + 1] - path[i - 1];
        tangents[i] = SafeNormalize(d, glm::vec3(0, 1, 0));
    }
    // Parallel transport keeps the rings from twisting along the path: each frame is the one
    // before, turned by the rotation that takes the previous tangent onto this one (sharp
    // turns included, where projecting the old normal would flip it).
    glm::vec3 normal = std::abs(tangents[0].y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    if (n >= 3) {  // a curve in a plane keeps the plane's normal all the way round
        const glm::vec3 bend = glm::cross(path[1] - path[0], path[2] - path[1]);
        // Perpendicular to both the bend axis and the tangent, so the first normal lies in the
        // plane of the curve. If the first three points are in line, the world axis chosen above
        // stays.
        if (glm::length(bend) > 1e-8f) normal = glm::cross(glm::normalize(bend), tangents[0]);
    }
    // Removes the part along the tangent; the rings are true circles only if the frame is
    // perpendicular to the path.
    normal = glm::normalize(normal - tangents[0] * glm::dot(normal, tangents[0]));
    const std::size_t rings = closed ? n + 1 : n;
    std::vector<glm::vec3> frameN(rings), frameB(rings);
    for (std::size_t r = 0; r < rings; ++r) {
        const std::size_t i = r % n;
        if (r > 0) {
            const glm::vec3 from = tangents[(r - 1) % n], to = tangents[i];
            // Rounding can push the dot product of unit vectors just over 1, where acos returns
            // NaN.
            const float c = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
            const glm::vec3 axis = glm::cross(from, to);
            // Parallel tangents have no rotation axis and need no turn, so the normal carries
            // over.
            if (glm::length(axis) > 1e-7f) normal = glm::angleAxis(std::acos(c), glm::normalize(axis)) * normal;
        }
        // Clears the small tilt that repeated rotations build up.
        normal = SafeNormalize(normal - tangents[i] * glm::dot(normal, tangents[i]), normal);
        frameN[r] = normal;
        frameB[r] = glm::cross(tangents[i], normal);
    }
    if (closed) {  // spread the mismatch of the last frame over the loop so the seam closes
        frameN[rings - 1] = frameN[0];
        frameB[rings - 1] = frameB[0];
    }
    const auto w = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t r = 0; r < rings; ++r) {
        // On a closed tube the extra ring wraps to point 0, with v = 1 instead of 0.
        const std::size_t i = r % n;
        for (int j = 0; j <= sides; ++j) {
            const float a = kTau * static_cast<float>(j) / static_cast<float>(sides);
            const glm::vec3 o = std::cos(a) * frameN[r] + std::sin(a) * frameB[r];
            AddVertex(m, path[i] + o * radius(i), o, color,
                      glm::vec2(static_cast<float>(j) / static_cast<float>(sides),
                                static_cast<float>(r) / static_cast<float>(rings - 1)));
        }
    }
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = r * w + j, b = a + 1, c = b + w, d = a + w;
            AddTriangle(m, a, b, c);
            AddTriangle(m, a, c, d);
        }
    if (!closed) {
        for (int end = 0; end < 2; ++end) {
            const std::size_t i = end == 0 ? 0 : n - 1;
            const glm::vec3 capN = end == 0 ? -tangents[i] : tangents[i];
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            // The centre takes index base, so the rim vertices start at base + 1. They repeat the
            // end ring because a flat cap needs the path direction as its normal.
            const std::uint32_t centre = AddVertex(m, path[i], capN, color, glm::vec2(0.5f));
            for (int j = 0; j <= sides; ++j) {
                const float a = kTau * static_cast<float>(j) / static_cast<float>(sides);
                const glm::vec3 o = std::cos(a) * frameN[i] + std::sin(a) * frameB[i];
                AddVertex(m, path[i] + o * radius(i), capN, color, glm::vec2(0.5f) + 0.5f * glm::vec2(std::cos(a), std::sin(a)));
            }
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
                // Ring angles run counter-clockwise seen from the far end, so the start cap swaps
                // its rim vertices to face backwards.
                if (end == 0)
                    AddTriangle(m, centre, base + 2 + j, base + 1 + j);
                else
                    AddTriangle(m, centre, base + 1 + j, base + 2 + j);
            }
        }
    }
    return m;
}

}  // namespace art
