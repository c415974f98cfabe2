/*
 * Turns a stack of elliptic rings into a triangle mesh with normals and texture coordinates. Loft
 * lays a row of vertices per ring, takes normals from neighbouring points, joins consecutive rows
 * with quads and then adds the optional caps. AddBackfaces works on a finished mesh, appending a
 * reversed inner copy of chosen triangles. It offsets along the normals the mesh already holds, so
 * they must be in place first.
 */
#include "art/Loft.h"

#include <algorithm>
#include <cmath>

#include "art/Primitives.h"

namespace art {

namespace {

// Compares exactly, since a crease is the same ring passed twice; rings that differ by a hair
// still get a wall between them.
bool SameRing(const Ring& a, const Ring& b) {
    return a.y == b.y && a.rx == b.rx && a.rz == b.rz && a.dz == b.dz && a.dx == b.dx && a.wave == b.wave &&
           a.arc == b.arc;
}

// Picks the winding whose face normal points along want, so a cap's fan faces outward whichever
// way its rim runs.
void AddOrientedTriangle(engine::Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& want) {
    const glm::vec3 n = glm::cross(m.vertices[b].position - m.vertices[a].position,
                                   m.vertices[c].position - m.vertices[a].position);
    if (glm::dot(n, want) >= 0.0f)
        m.indices.insert(m.indices.end(), {a, b, c});
    else
        m.indices.insert(m.indices.end(), {a, c, b});
}

}  // namespace

engine::Mesh Loft(std::span<const Ring> rings, const Color& color, const LoftOptions& o) {
    engine::Mesh m;
    m.name = "loft";
    const std::size_t n = rings.size();
    if (n < 2) return m;
    // Ripples need two segments each to show at all, whatever the detail.
    const int segs = std::max(DetailCount(o.segments, 3), o.waves * 2);
    const float centre = o.centredAtBack ? 3.14159265f : 0.0f;
    // A ring's own arc wins over the loft's, and both stop at a full turn so a ring can't overlap
    // itself.
    auto arcOf = [&](std::size_t i) { return std::min(rings[i].arc > 0.0f ? rings[i].arc : o.arc, 6.2831853f); };
    auto point = [&](std::size_t i, int j) {
        const Ring& r = rings[i];
        const float arc = arcOf(i);
        // Angle 0 faces +z and grows towards +x: a front-centred arc of pi runs from -pi/2 (-x) to
        // pi/2 (+x).
        const float t = centre - arc * 0.5f + arc * static_cast<float>(j) / static_cast<float>(segs);
        const float f = 1.0f + r.wave * std::cos(static_cast<float>(o.waves) * t);
        return glm::vec3(r.dx + r.rx * f * std::sin(t), r.y, r.dz + r.rz * f * std::cos(t));
    };
    // Distance along the profile, which spaces the v coordinate. Rings (y 0, rx 0.2), (0.3, 0.2),
    // (0.3, 0.5) give 0, 0.3, 0.6, so v is 0, 0.5, 1 even though the last step is flat.
    std::vector<float> arcLen(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) arcLen[i] = arcLen[i - 1] + std::abs(rings[i].y - rings[i - 1].y) +
                                                    std::abs(rings[i].rx - rings[i - 1].rx);
    const float total = std::max(arcLen.back(), 1e-6f);
    // On a full ring the last vertex of a row repeats the first one's position, so u reaches 1
    // there instead of running back to 0.
    const auto w = static_cast<std::uint32_t>(segs + 1);
    for (std::size_t i = 0; i < n; ++i) {
        // At a doubled ring the slope is taken from one side only: the first copy looks down, the
        // second up. Their normals then differ at the same place, which makes the crease.
        const bool dupPrev = i > 0 && SameRing(rings[i], rings[i - 1]);
        const bool dupNext = i + 1 < n && SameRing(rings[i], rings[i + 1]);
        const std::size_t lo = (i == 0 || dupPrev) ? i : i - 1;
        const std::size_t hi = (i + 1 == n || dupNext) ? i : i + 1;
        const bool full = arcOf(i) >= 6.28f;
        for (int j = 0; j <= segs; ++j) {
            const glm::vec3 p = point(i, j);
            int jl = j - 1, jh = j + 1;
            // The two ends of a full ring coincide, so their neighbours lie across the seam;
            // skipping the duplicate (segs - 1 and 1) gives both ends the same normal and hides
            // the seam.
            if (full) {
                if (jl < 0) jl = segs - 1;
                if (jh > segs) jh = 1;
            } else {
                jl = std::max(jl, 0);
                jh = std::min(jh, segs);
            }
            const glm::vec3 dTheta = point(i, jh) - point(i, jl);
            glm::vec3 dUp = point(hi, j) - point(lo, j);
            if (lo == hi) dUp = glm::vec3(0, 1, 0);
            // This order points outwards only for rings listed bottom to top: at the front, +x
            // cross +y is +z.
            glm::vec3 nn = glm::cross(dTheta, dUp);
            float len = glm::length(nn);
            if (len < 1e-9f) {
                // A pole: point along the axis, away from the rest of the surface.
                nn = glm::vec3(0.0f, i == 0 ? -1.0f : 1.0f, 0.0f);
                len = 1.0f;
            }
            engine::Vertex v;
            v.position = p;
            v.normal = nn / len;
            v.color = color;
            v.uv = glm::vec2(static_cast<float>(j) / static_cast<float>(segs), arcLen[i] / total);
            m.vertices.push_back(v);
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (SameRing(rings[i], rings[i + 1])) continue;
        // At a pole a whole row shares one point, so one triangle of each quad has no area and is
        // left out.
        const bool poleLow = rings[i].rx <= 1e-6f && rings[i].rz <= 1e-6f;
        const bool poleHigh = rings[i + 1].rx <= 1e-6f && rings[i + 1].rz <= 1e-6f;
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segs); ++j) {
            const std::uint32_t a = static_cast<std::uint32_t>(i) * w + j, b = a + 1, c = b + w, d = a + w;
            if (!poleLow) m.indices.insert(m.indices.end(), {a, b, c});
            if (!poleHigh) m.indices.insert(m.indices.end(), {a, c, d});
        }
    }
    auto cap = [&](std::size_t i, float sign) {
        const Ring& r = rings[i];
        if (r.rx <= 1e-6f && r.rz <= 1e-6f) return;
        const glm::vec3 want(0.0f, sign, 0.0f);
        // The rim is duplicated for the cap, since sharing the wall's vertices would blend their
        // normals and round off the edge.
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        engine::Vertex c;
        c.position = glm::vec3(r.dx, r.y, r.dz);
        c.normal = want;
        c.color = color;
        c.uv = glm::vec2(0.5f);
        m.vertices.push_back(c);
        for (int j = 0; j <= segs; ++j) {
            engine::Vertex v = c;
            v.position = point(i, j);
            m.vertices.push_back(v);
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segs); ++j)
            AddOrientedTriangle(m, base, base + 1 + j, base + 2 + j, want);
    };
    if (o.capBottom) cap(0, -1.0f);
    if (o.capTop) cap(n - 1, 1.0f);
    return m;
}

void AddBackfaces(engine::Mesh& mesh, float inset, float darken, float below) {
    const std::size_t tris = mesh.indices.size();
    // The triangles that get an inner side, and the vertices they use.
    std::vector<std::size_t> chosen;
    // Serves first as a used flag, then holds the index of the vertex's inner copy.
    std::vector<std::uint32_t> inner(mesh.vertices.size(), 0);
    for (std::size_t t = 0; t + 2 < tris; t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (std::min({mesh.vertices[a].position.y, mesh.vertices[b].position.y, mesh.vertices[c].position.y}) >= below)
            continue;
        chosen.push_back(t);
        inner[a] = inner[b] = inner[c] = 1;
    }
    // Their inner copies, in the vertices' own order.
    const std::size_t count = mesh.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!inner[i]) continue;
        engine::Vertex v = mesh.vertices[i];
        v.position -= v.normal * inset;
        v.normal = -v.normal;
        v.color = Color(glm::vec3(v.color) * darken, v.color.w);
        inner[i] = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(v);
    }
    mesh.indices.reserve(tris + chosen.size() * 3);
    // Swapping the last two corners reverses the winding to match the flipped normals.
    for (std::size_t t : chosen)
        mesh.indices.insert(mesh.indices.end(), {inner[mesh.indices[t]], inner[mesh.indices[t + 2]], inner[mesh.indices[t + 1]]});
    ++mesh.version;
}

}  // namespace art
