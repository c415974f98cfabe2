/*
 * Reworks a mesh on the CPU into one shared vertex list and one index list holding its full detail
 * and up to two coarser levels. SplitParts groups the triangles by place; PrepareMesh writes the
 * full-detail indices of those groups, then has Cluster merge vertices on a grid and writes the
 * surviving triangles group by group. A part is therefore just a bounding sphere and three index
 * ranges. The indices must be in range and a multiple of three, as nothing here checks them.
 */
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
    // Few triangles or a small extent is enough to stay in one piece.
    if (tris <= kSplitAbove || glm::length(extent) * 0.5f <= kSplitRadius) {
        parts.push_back(std::move(order));
        return parts;
    }
    // A stack of half-open ranges into `order`. Splitting rearranges `order` in place, so a
    // finished part is a contiguous slice of it.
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
        // Halves by count, not by position, so even triangles with identical centres get divided
        // and the loop ends: a range of 5 becomes 2 and 3.
        const std::size_t mid = b + (e - b) / 2;
        // Only which side of the middle a triangle falls on matters, so a partial ordering does
        // and a full sort is not needed.
        std::nth_element(order.begin() + static_cast<std::ptrdiff_t>(b), order.begin() + static_cast<std::ptrdiff_t>(mid),
                         order.begin() + static_cast<std::ptrdiff_t>(e),
                         [&](std::uint32_t x, std::uint32_t y) { return centres[x][axis] < centres[y][axis]; });
        // The lower half is pushed last and so taken next, which emits the parts in the order of
        // their slices.
        todo.emplace_back(mid, e);
        todo.emplace_back(b, mid);
    }
    return parts;
}

int Bucket(float v) { return v > 0.45f ? 2 : (v < -0.45f ? 0 : 1); }

// The way a normal faces: 27 directions, or at the coarsest level only the 6 of its
// largest component (so a rounded shape merges across its curve).
int Facing(const glm::vec3& n, bool coarse) {
    // The result is 0..26: the normal (0.7, 0.7, 0) falls in buckets 2, 2 and 1, giving 18 + 6 + 1
    // = 25. It has to fit the five bits Cluster reserves for it.
    if (!coarse) return Bucket(n.x) * 9 + Bucket(n.y) * 3 + Bucket(n.z);
    const glm::vec3 a = glm::abs(n);
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    // Gives 0..5: (0, -1, 0) has axis 1 and a negative sign, so 2.
    return axis * 2 + (n[axis] >= 0.0f ? 1 : 0);
}

// Merges the vertices of `m` per cell of size `cell` (a grid from `origin`): appends the
// merged vertices to `out` and returns, for every source vertex, its merged one.
std::vector<std::uint32_t> Cluster(const Mesh& m, const glm::vec3& origin, float cell, bool coarse,
                                   std::vector<Vertex>& out) {
    // Running sums for one merged vertex; `n` counts the sources and turns the sums into averages
    // at the end.
    struct Acc {
        glm::vec3 pos{0.0f}, normal{0.0f};
        glm::vec4 color{0.0f};
        glm::vec2 uv{0.0f};
        float n = 0.0f;
    };
    // A cell, the way its vertices face and their colour: vertices merge only within one.
    struct Key {
        glm::ivec3 cell;
        std::uint32_t look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // Casting to unsigned keeps the arithmetic defined for negative cells. A collision costs
        // only time, since equality compares the full key.
        std::size_t operator()(const Key& k) const {
            std::uint64_t h = static_cast<std::uint32_t>(k.cell.x) * 0x9E3779B97F4A7C15ull;
            h ^= (static_cast<std::uint32_t>(k.cell.y) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
            h ^= (static_cast<std::uint32_t>(k.cell.z) + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2));
            h ^= (k.look + 0x27D4EB2F165667C5ull + (h << 6) + (h >> 2));
            return static_cast<std::size_t>(h);
        }
    };
    std::unordered_map<Key, std::uint32_t, KeyHash> cells;  // key -> accumulator
    cells.reserve(m.vertices.size());
    std::vector<Acc> accs;
    std::vector<std::uint32_t> remap(m.vertices.size());
    const float inv = 1.0f / cell;
    // Colour channels are cut to eight steps, 0.5 becoming 4, and clamped so that brighter values
    // still fit three bits. The facing fills bits 0 to 4 and the four channels bits 5 to 16.
    const auto keyOf = [&](const Vertex& v) {
        // Facing and colour take part, so a thin shell keeps both faces and an eye stays dark.
        const auto q = [](float x) { return static_cast<std::uint32_t>(std::clamp(static_cast<int>(x * 7.0f + 0.5f), 0, 7)); };
        return Key{glm::ivec3(glm::floor((v.position - origin) * inv)),
                   static_cast<std::uint32_t>(Facing(v.normal, coarse)) | (q(v.color.x) << 5) | (q(v.color.y) << 8) |
                       (q(v.color.z) << 11) | (q(v.color.w) << 14)};
    };
    for (std::size_t vi = 0; vi < m.vertices.size(); ++vi) {
        const Vertex& v = m.vertices[vi];
        // The candidate index is the next free accumulator. An existing key keeps its old index,
        // so an accumulator is appended only for a fresh key, which keeps map and list in step.
        auto [it, fresh] = cells.emplace(keyOf(v), static_cast<std::uint32_t>(accs.size()));
        if (fresh) accs.emplace_back();
        Acc& a = accs[it->second];
        a.pos += v.position;
        a.normal += v.normal;
        a.color += v.color;
        a.uv += v.uv;
        a.n += 1.0f;
        remap[vi] = it->second;
    }
    // Indices must count from the start of `out`: with 1000 vertices already there, accumulator 3
    // becomes 1003.
    const auto base = static_cast<std::uint32_t>(out.size());
    for (const Acc& a : accs) {
        Vertex v;
        v.position = a.pos / a.n;
        // Opposed normals can cancel out, so a near-zero sum falls back to straight up.
        const float len = glm::length(a.normal);
        v.normal = len > 1e-6f ? a.normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
        v.color = a.color / a.n;
        v.uv = a.uv / a.n;
        out.push_back(v);
    }
    for (std::uint32_t& r : remap) r += base;
    return remap;
}

}  // namespace

PreparedMesh PrepareMesh(const Mesh& mesh) {
    PreparedMesh out;
    // The source vertices stay first and in order, so the full-detail indices can be copied
    // unchanged.
    out.vertices = mesh.vertices;
    const std::vector<std::vector<std::uint32_t>> split = SplitParts(mesh);
    for (const std::vector<std::uint32_t>& tris : split) {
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
        // Coarser levels start as the full range, so the early return below still leaves usable
        // parts.
        part.lod[1] = part.lod[2] = part.lod[0];
        out.parts.push_back(part);
    }
    const float radius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
    // A zero radius would also make the cell size zero, which Cluster divides by.
    if (mesh.indices.size() / 3 < kLodAbove || radius <= 0.0f) return out;
    // Cells of a tenth and a quarter of the mesh's radius, one grid for all its parts.
    const float cells[2] = {radius / 10.0f, radius / 4.0f};
    std::size_t finerCount = mesh.indices.size();
    for (int level = 1; level <= 2; ++level) {
        const auto L = static_cast<std::size_t>(level);
        const std::size_t indicesBefore = out.indices.size(), verticesBefore = out.vertices.size();
        // Clustering the whole mesh at once, not part by part, lets neighbouring parts share
        // merged vertices along their border, so no crack opens between them at the same level. It
        // starts from the source mesh at both levels.
        const std::vector<std::uint32_t> remap = Cluster(mesh, mesh.boundsMin(), cells[L - 1], level == 2, out.vertices);
        for (std::size_t p = 0; p < split.size(); ++p) {
            LodRange& range = out.parts[p].lod[L];
            range.firstIndex = static_cast<std::uint32_t>(out.indices.size());
            for (std::uint32_t t : split[p]) {
                const std::uint32_t a = remap[mesh.indices[t * 3]], b = remap[mesh.indices[t * 3 + 1]],
                                    c = remap[mesh.indices[t * 3 + 2]];
                if (a == b || b == c || a == c) continue;  // collapsed into a line or a point
                for (std::uint32_t i : {a, b, c}) out.indices.push_back(i);
            }
            range.indexCount = static_cast<std::uint32_t>(out.indices.size()) - range.firstIndex;
        }
        // Compared with the last level that was kept: after 3000 indices, a level stays with 2000
        // or fewer. One that collapsed to nothing is refused too.
        const std::size_t count = out.indices.size() - indicesBefore;
        // Kept only when it saves a third of the finer level's triangles.
        if (count > 0 && count * 3 <= finerCount * 2) {
            out.cells[L] = cells[L - 1];
            finerCount = count;
        } else {
            // Takes back what this level appended and points its ranges at the next finer level;
            // its entry in `out.cells` is left untouched.
            out.indices.resize(indicesBefore);
            out.vertices.resize(verticesBefore);
            for (MeshPart& part : out.parts) part.lod[L] = part.lod[L - 1];
        }
    }
    return out;
}

}  // namespace engine
