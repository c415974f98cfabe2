#include "platform/desktop/MeshLod.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Spatial parts: halves along the widest axis of the triangle centres until small enough.
std::vector<std::vector<std::uint32_t>> SplitParts(const Mesh& m) {
    const std::size_t tris = m.indices.size() / 3;
    std::vector<std::uint32_t> order(tris);
    std::vector<glm::vec3> centres(tris);
    for (std::size_t t = 0; t < tris; ++t) {
        order[t] = static_cast<std::uint32_t>(t);
        centres[t] = (m.vertices[m.indices[t * 3]].position + m.vertices[m.indices[t * 3 + 1]].position +
                      m.vertices[m.indices[t * 3 + 2]].position) / 3.0f;
    }
    std::vector<std::vector<std::uint32_t>> parts;
    const glm::vec3 extent = m.boundsMax() - m.boundsMin();
    if (tris <= kSplitAbove || glm::length(extent) * 0.5f <= kSplitRadius) {
        parts.push_back(std::move(order));
        return parts;
    }
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, tris}};
    while (!todo.empty()) {
        auto [b, e] = todo.back();
        todo.pop_back();
        if (e - b <= kPartTriangles) {
            parts.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(b), order.begin() + static_cast<std::ptrdiff_t>(e));
            continue;
        }
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (std::size_t i = b; i < e; ++i) {
            lo = glm::min(lo, centres[order[i]]);
            hi = glm::max(hi, centres[order[i]]);
        }
        const glm::vec3 ext = hi - lo;
        const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
        const std::size_t mid = b + (e - b) / 2;
        std::nth_element(order.begin() + static_cast<std::ptrdiff_t>(b), order.begin() + static_cast<std::ptrdiff_t>(mid),
                         order.begin() + static_cast<std::ptrdiff_t>(e),
                         [&](std::uint32_t x, std::uint32_t y) { return centres[x][axis] < centres[y][axis]; });
        todo.emplace_back(mid, e);
        todo.emplace_back(b, mid);
    }
    return parts;
}

int Bucket(float v) { return v > 0.45f ? 2 : (v < -0.45f ? 0 : 1); }

// The way a normal faces: 27 directions, or at the coarsest level only the 6 of its
// largest component (so a rounded shape merges across its curve).
int Facing(const glm::vec3& n, bool coarse) {
    if (!coarse) return Bucket(n.x) * 9 + Bucket(n.y) * 3 + Bucket(n.z);
    const glm::vec3 a = glm::abs(n);
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    return axis * 2 + (n[axis] >= 0.0f ? 1 : 0);
}

// The triangles `tris` (indices of triangles of `m`) with their vertices merged per cell of
// size `cell`; new vertices go to `out.vertices`, triangles to `out.indices`.
void Cluster(const Mesh& m, const std::vector<std::uint32_t>& tris, const glm::vec3& origin, float cell, bool coarse,
             PreparedMesh& out) {
    struct Acc {
        glm::vec3 pos{0.0f}, normal{0.0f};
        glm::vec4 color{0.0f};
        glm::vec2 uv{0.0f};
        float n = 0.0f;
        std::uint32_t index = 0;
    };
    std::unordered_map<std::uint64_t, std::uint32_t> cells;  // key -> accumulator
    std::vector<Acc> accs;
    std::unordered_map<std::uint32_t, std::uint32_t> remap;  // source vertex -> accumulator
    const float inv = 1.0f / cell;
    const auto keyOf = [&](const Vertex& v) {
        const glm::ivec3 c = glm::ivec3(glm::floor((v.position - origin) * inv));
        // Facing and colour take part, so a thin shell keeps both faces and an eye stays dark.
        const int nb = Facing(v.normal, coarse);
        const auto q = [](float x) { return static_cast<std::uint64_t>(std::clamp(static_cast<int>(x * 7.0f + 0.5f), 0, 7)); };
        std::uint64_t k = static_cast<std::uint64_t>(c.x & 0xfff) | (static_cast<std::uint64_t>(c.y & 0xfff) << 12) |
                          (static_cast<std::uint64_t>(c.z & 0xfff) << 24) | (static_cast<std::uint64_t>(nb) << 36) |
                          (q(v.color.x) << 41) | (q(v.color.y) << 44) | (q(v.color.z) << 47) | (q(v.color.w) << 50);
        return k;
    };
    const auto accFor = [&](std::uint32_t vi) {
        if (auto it = remap.find(vi); it != remap.end()) return it->second;
        const Vertex& v = m.vertices[vi];
        const std::uint64_t k = keyOf(v);
        auto [it, fresh] = cells.emplace(k, static_cast<std::uint32_t>(accs.size()));
        if (fresh) accs.emplace_back();
        Acc& a = accs[it->second];
        a.pos += v.position;
        a.normal += v.normal;
        a.color += v.color;
        a.uv += v.uv;
        a.n += 1.0f;
        remap.emplace(vi, it->second);
        return it->second;
    };
    std::vector<std::uint32_t> local;
    local.reserve(tris.size() * 3);
    for (std::uint32_t t : tris) {
        const std::uint32_t a = accFor(m.indices[t * 3]), b = accFor(m.indices[t * 3 + 1]), c = accFor(m.indices[t * 3 + 2]);
        if (a == b || b == c || a == c) continue;  // collapsed into a line or a point
        local.push_back(a);
        local.push_back(b);
        local.push_back(c);
    }
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (Acc& a : accs) {
        Vertex v;
        v.position = a.pos / a.n;
        const float len = glm::length(a.normal);
        v.normal = len > 1e-6f ? a.normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
        v.color = a.color / a.n;
        v.uv = a.uv / a.n;
        out.vertices.push_back(v);
    }
    for (std::uint32_t i : local) out.indices.push_back(base + i);
}

}  // namespace

PreparedMesh PrepareMesh(const Mesh& mesh) {
    PreparedMesh out;
    out.vertices = mesh.vertices;
    for (const std::vector<std::uint32_t>& tris : SplitParts(mesh)) {
        MeshPart part;
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (std::uint32_t t : tris)
            for (int k = 0; k < 3; ++k) {
                const glm::vec3& p = mesh.vertices[mesh.indices[t * 3 + static_cast<std::size_t>(k)]].position;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        part.centre = (lo + hi) * 0.5f;
        part.radius = glm::length(hi - lo) * 0.5f;
        part.lod[0].firstIndex = static_cast<std::uint32_t>(out.indices.size());
        for (std::uint32_t t : tris)
            for (int k = 0; k < 3; ++k) out.indices.push_back(mesh.indices[t * 3 + static_cast<std::size_t>(k)]);
        part.lod[0].indexCount = static_cast<std::uint32_t>(out.indices.size()) - part.lod[0].firstIndex;
        part.lod[1] = part.lod[2] = part.lod[0];
        if (tris.size() >= kLodAbove && part.radius > 0.0f) {
            // Cells of a tenth and a quarter of the part's radius: about two pixels at the
            // sizes on screen where each level is chosen (ChooseLod).
            const float cells[2] = {part.radius / 10.0f, part.radius / 4.0f};
            for (int level = 1; level <= 2; ++level) {
                const std::size_t before = out.indices.size(), verticesBefore = out.vertices.size();
                Cluster(mesh, tris, lo, cells[level - 1], level == 2, out);
                const std::uint32_t count = static_cast<std::uint32_t>(out.indices.size() - before);
                const LodRange& finer = part.lod[static_cast<std::size_t>(level - 1)];
                // Kept only when it saves a third of the finer level's triangles.
                if (count > 0 && count * 3 <= finer.indexCount * 2) {
                    part.lod[static_cast<std::size_t>(level)] = {static_cast<std::uint32_t>(before), count};
                } else {
                    out.indices.resize(before);
                    out.vertices.resize(verticesBefore);
                    part.lod[static_cast<std::size_t>(level)] = finer;
                }
            }
        }
        out.parts.push_back(part);
    }
    return out;
}

}  // namespace engine
