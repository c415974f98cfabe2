/*
 * Edits, names and checks procedural meshes. The colouring and subdividing functions change a mesh
 * in place and raise its version when they do, while Transformed builds a new one. Pattern names
 * are parsed by comparing against PatternName, so the spelling lives in one place. The hash,
 * validity and volume functions only read the mesh; SignedVolume and Subdivide index vertices
 * without a range check, which MeshIsValid can do beforehand.
 */
#include "art/MeshOps.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace art {

Mesh Transformed(const Mesh& mesh, const glm::mat4& m) {
    Mesh out;
    out.name = mesh.name;
    out.Append(mesh, m);
    return out;
}

void Recolor(Mesh& mesh, const Color& color) {
    for (auto& v : mesh.vertices) v.color = color;
    ++mesh.version;
}

// Multiplies what is there, so repeated calls add up; alpha is kept. With bottom 0.6 and top 1 on
// a mesh from y 0 to 2, a vertex at 0.5 gets 0.7. A flat mesh takes the bottom factor throughout.
void ShadeVertical(Mesh& mesh, float bottom, float top) {
    if (mesh.vertices.empty()) return;
    const float lo = mesh.boundsMin().y, hi = mesh.boundsMax().y;
    const float span = std::max(hi - lo, 1e-6f);
    for (auto& v : mesh.vertices) {
        const float f = bottom + (top - bottom) * (v.position.y - lo) / span;
        v.color = Color(glm::vec3(v.color) * f, v.color.w);
    }
    ++mesh.version;
}

void Subdivide(Mesh& mesh, float maxEdge, int maxLevels) {
    for (int level = 0; level < maxLevels; ++level) {
        float longest = 0.0f;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                const auto& a = mesh.vertices[mesh.indices[t + e]].position;
                const auto& b = mesh.vertices[mesh.indices[t + (e + 1) % 3]].position;
                longest = std::max(longest, glm::length(a - b));
            }
        if (longest <= maxEdge) return;
        std::unordered_map<std::uint64_t, std::uint32_t> midpoints;
        auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
            // The smaller index goes in the high half, so neighbours that walk the edge in
            // opposite directions find the same midpoint.
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            if (auto it = midpoints.find(key); it != midpoints.end()) return it->second;
            const engine::Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b];
            engine::Vertex m;
            m.position = (va.position + vb.position) * 0.5f;
            const glm::vec3 n = va.normal + vb.normal;
            // Opposite normals cancel out and can't be normalised, so one end's normal is kept.
            m.normal = glm::length(n) > 1e-6f ? glm::normalize(n) : va.normal;
            m.color = (va.color + vb.color) * 0.5f;
            m.uv = (va.uv + vb.uv) * 0.5f;
            // This may move the vertex storage, so va and vb must not be read after it.
            mesh.vertices.push_back(m);
            const auto index = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::uint32_t> out;
        out.reserve(mesh.indices.size() * 4);
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            const std::uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            // Three corner triangles and the middle one, all wound like the original.
            out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
        }
        mesh.indices = std::move(out);
        ++mesh.version;
    }
}

bool ParsePattern(std::string_view name, Pattern& out) {
    // A new pattern must be added to this list as well as to PatternName, or its name won't parse.
    // On failure out is left as it was.
    for (Pattern p : {Pattern::Solid, Pattern::Stripes, Pattern::Dots, Pattern::Sequins, Pattern::Floral,
                      Pattern::Check})
        if (PatternName(p) == name) {
            out = p;
            return true;
        }
    return false;
}

std::string_view PatternName(Pattern p) {
    switch (p) {
        case Pattern::Solid: return "solid";
        case Pattern::Stripes: return "stripes";
        case Pattern::Dots: return "dots";
        case Pattern::Sequins: return "sequins";
        case Pattern::Floral: return "floral";
        case Pattern::Check: return "check";
    }
    return "solid";
}

std::uint64_t MeshHash(const Mesh& mesh) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    // Hashes field by field, so padding and other vertex members stay out, as do the mesh's name
    // and version. It goes by bytes: 0.0 and -0.0 count as different.
    for (const auto& v : mesh.vertices) {
        mix(&v.position, sizeof(v.position));
        mix(&v.normal, sizeof(v.normal));
        mix(&v.color, sizeof(v.color));
        mix(&v.uv, sizeof(v.uv));
    }
    if (!mesh.indices.empty()) mix(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    return h;
}

bool MeshIsValid(const Mesh& mesh) {
    auto finite = [](auto vec) {
        for (int i = 0; i < vec.length(); ++i)
            if (!std::isfinite(vec[i])) return false;
        return true;
    };
    for (const auto& v : mesh.vertices) {
        // Must come before the length test, because comparisons with NaN are false and a NaN
        // normal would pass it.
        if (!finite(v.position) || !finite(v.normal) || !finite(v.color) || !finite(v.uv)) return false;
        if (std::abs(glm::length(v.normal) - 1.0f) > 1e-3f) return false;
    }
    if (mesh.indices.size() % 3 != 0) return false;
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size()) return false;
    return true;
}

// Sums signed tetrahedra from the origin to each triangle; (1,0,0), (0,1,0), (0,0,1) adds 1/6, and
// the reverse winding subtracts it. On a closed surface the origin's place cancels out, on an open
// one the result depends on it.
float SignedVolume(const Mesh& mesh) {
    // Doubles limit the rounding error when large terms of opposite sign cancel.
    double v = 0.0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a(mesh.vertices[mesh.indices[t]].position);
        const glm::dvec3 b(mesh.vertices[mesh.indices[t + 1]].position);
        const glm::dvec3 c(mesh.vertices[mesh.indices[t + 2]].position);
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

}  // namespace art
