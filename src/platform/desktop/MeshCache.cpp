/*
 * Keeps GL buffers for meshes, built the first time a mesh is asked for and rebuilt when its
 * version moves on. Get checks the indices, uploads the mesh unchanged as one part and queues the
 * larger ones; Refine later works through that queue and refills the same buffers with the split,
 * multi-level form from PrepareMesh. Both paths go through Upload, which picks the vertex and
 * index formats afresh from the data it is handed. Sweep and Clear delete the GL objects, so these
 * calls need the GL context current.
 */
#include "platform/desktop/MeshCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/Log.h"
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Samples up to 256 triangles spread over the mesh.
int Winding(const Mesh& m) {
    const std::size_t tris = m.indices.size() / 3;
    if (tris == 0) return 0;
    const std::size_t step = tris > 256 ? tris / 256 : 1;
    int outward = 0, inward = 0;
    for (std::size_t t = 0; t < tris; t += step) {
        const std::uint32_t ia = m.indices[t * 3], ib = m.indices[t * 3 + 1], ic = m.indices[t * 3 + 2];
        // A bad index gives 0, the answer for mixed winding, which is drawn without culling.
        if (ia >= m.vertices.size() || ib >= m.vertices.size() || ic >= m.vertices.size()) return 0;
        const Vertex &a = m.vertices[ia], &b = m.vertices[ib], &c = m.vertices[ic];
        const glm::vec3 e1 = b.position - a.position, e2 = c.position - a.position;
        const glm::vec3 face = glm::cross(e1, e2);
        // Slivers (the poles of a sphere) turn either way by rounding: they do not count.
        if (glm::length(face) <= 1e-4f * glm::length(e1) * glm::length(e2)) continue;
        // Only the sign matters, so the summed normals need no normalising.
        const float d = glm::dot(face, a.normal + b.normal + c.normal);
        if (d > 0.0f) ++outward;
        else if (d < 0.0f) ++inward;
    }
    // One dissenting sample is enough to give up culling, and a mesh whose samples were all
    // slivers also ends at 0.
    if (outward > 0 && inward == 0) return 1;
    if (inward > 0 && outward == 0) return -1;
    return 0;
}

// What the GPU keeps of a vertex.
struct PackedVertex {
    // The order and sizes here (12 + 4 + 4 + 4 bytes) are what BindVertexLayout describes to GL;
    // change both together.
    glm::vec3 position;
    std::uint32_t normal;    // signed 10:10:10 (and 2 unused bits)
    std::uint8_t color[4];   // 0..255
    std::uint16_t uv[2];     // 0..65535: the programs clamp uvs to 0..1 anyway
};
static_assert(sizeof(PackedVertex) == 24, "the compact vertex is 24 bytes");

// Scales to -511..511 and keeps the low ten bits of the two's complement: -1 becomes -511, stored
// as 0x201, and 1 becomes 0x1ff. The mask stops the sign bits of a negative value from spilling
// into the neighbouring component.
std::uint32_t Snorm10(float v) {
    const int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<std::uint32_t>(q) & 0x3ffu;
}

std::uint8_t Unorm8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::uint16_t Unorm16(float v) { return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

// Colours outside 0..1 (a glow brighter than white) keep the float layout.
bool Packable(const std::vector<Vertex>& vertices) {
    // The test is written as a negated range so that NaN, which fails every comparison, also falls
    // back to floats.
    for (const Vertex& v : vertices)
        for (int k = 0; k < 4; ++k)
            if (!(v.color[k] >= 0.0f && v.color[k] <= 1.0f)) return false;
    return true;
}

}  // namespace

MeshCache::~MeshCache() { Clear(); }

// Expects the three GL names to exist already. The vertex array is bound first because it records
// the index buffer binding and the attribute pointers set below. BufferData replaces the old
// storage, so a changed or refined mesh keeps its names.
void MeshCache::Upload(GpuMesh& e, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    gl::BindVertexArray(e.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, e.vbo);
    e.packed = Packable(vertices);
    if (e.packed) {
        std::vector<PackedVertex> packed(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            PackedVertex& p = packed[i];
            // A zero-length normal would divide by zero, so it is replaced by straight up.
            const float len = glm::length(v.normal);
            const glm::vec3 n = len > 1e-8f ? v.normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
            p.position = v.position;
            // x takes bits 0 to 9, y 10 to 19 and z 20 to 29, the component order of
            // GL_INT_2_10_10_10_REV.
            p.normal = Snorm10(n.x) | (Snorm10(n.y) << 10) | (Snorm10(n.z) << 20);
            for (int k = 0; k < 4; ++k) p.color[k] = Unorm8(v.color[k]);
            p.uv[0] = Unorm16(v.uv.x);
            p.uv[1] = Unorm16(v.uv.y);
        }
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                       GL_STATIC_DRAW);
    } else {
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                       GL_STATIC_DRAW);
    }
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    // With 65536 vertices the highest index is 65535, which just fits 16 bits. The choice can
    // change on refinement: 50000 source vertices plus 20000 merged ones need 32-bit indices.
    if (vertices.size() <= 65536) {
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)),
                       narrow.data(), GL_STATIC_DRAW);
        e.indexType = GL_UNSIGNED_SHORT;
        e.indexSize = 2;
    } else {
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                       indices.data(), GL_STATIC_DRAW);
        e.indexType = GL_UNSIGNED_INT;
        e.indexSize = 4;
    }
    // Must run while the vertex buffer is still bound, since the attribute pointers capture that
    // binding.
    BindVertexLayout(e.packed);
    gl::BindVertexArray(0);
}

// Both layouts use the same locations (0 position, 1 normal, 2 colour, 3 uv), so a shader need not
// know which one is bound. The caller binds the vertex array and the vertex buffer first.
void MeshCache::BindVertexLayout(bool packed) {
    if (packed) {
        const GLsizei stride = sizeof(PackedVertex);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        gl::EnableVertexAttribArray(1);
        // GL demands four components for this packed type; GL_TRUE scales them back to about
        // -1..1.
        gl::VertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, color)));
        gl::EnableVertexAttribArray(3);
        gl::VertexAttribPointer(3, 2, GL_UNSIGNED_SHORT, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        return;
    }
    const GLsizei stride = sizeof(Vertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

// The pointer stays valid while other meshes are added, because the map does not move its
// elements, but not once Sweep or Clear erases the entry.
const GpuMesh* MeshCache::Get(const MeshHandle& mesh, long long frame) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    GpuMesh& e = entries_[mesh.get()];
    e.lastUsedFrame = frame;
    // The address alone does not prove identity: a new mesh can be allocated where a freed one
    // lay. The weak handle tells them apart, and the entry's GL names are then reused.
    const bool sameMesh = !e.source.expired() && e.source.lock() == mesh;
    // An index count of 0 marks a mesh already refused at this version, so it is neither checked
    // nor logged again on later frames.
    if (sameMesh && e.version == mesh->version) return e.indexCount > 0 ? &e : nullptr;
    e.source = mesh;
    e.version = mesh->version;
    // An index past the vertices would read outside the buffer on the GPU.
    const std::uint32_t top = *std::max_element(mesh->indices.begin(), mesh->indices.end());
    if (top >= mesh->vertices.size() || mesh->indices.size() % 3 != 0) {
        Log::Error("mesh \"" + mesh->name + "\": " +
                   (top >= mesh->vertices.size()
                        ? "index " + std::to_string(top) + " is past its " + std::to_string(mesh->vertices.size()) + " vertices"
                        : std::string("its index count is not a multiple of 3")) +
                   "; not drawn");
        e.indexCount = 0;
        return nullptr;
    }
    if (!e.vao) {
        gl::GenVertexArrays(1, &e.vao);
        gl::GenBuffers(1, &e.vbo);
        gl::GenBuffers(1, &e.ibo);
    }
    // First as it is, so a new scene draws at once; its parts and coarse levels follow
    // between frames (Refine).
    Upload(e, mesh->vertices, mesh->indices);
    // The whole mesh as one part, with a sphere around its bounding box; the three levels share
    // the full range, so a draw may pick any of them before refinement.
    MeshPart whole;
    whole.centre = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
    whole.radius = glm::length(mesh->boundsMax() - mesh->boundsMin()) * 0.5f;
    whole.lod[0] = whole.lod[1] = whole.lod[2] = {0, static_cast<std::uint32_t>(mesh->indices.size())};
    e.parts.assign(1, whole);
    e.cells = LodCells{};
    e.refined = mesh->indices.size() / 3 < kLodAbove;  // nothing to gain for small meshes
    // A mesh that changes before its turn can be queued twice; Refine skips the second entry once
    // the first has set `refined`.
    if (!e.refined) refineQueue_.push_back(mesh);
    // Still right after refinement: PrepareMesh puts the full-detail triangles of all parts first,
    // so this many leading indices draw the entire mesh.
    e.indexCount = static_cast<GLsizei>(mesh->indices.size());
    e.boundsMin = mesh->boundsMin();
    e.boundsMax = mesh->boundsMax();
    e.winding = Winding(*mesh);
    ++uploads_;
    return &e;
}

// The budget is checked after a mesh is done, so even a budget of zero refines one pending mesh,
// and a large one can overrun it.
int MeshCache::Refine(double budgetSeconds) {
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (!refineQueue_.empty()) {
        MeshHandle mesh = refineQueue_.front().lock();
        refineQueue_.pop_front();
        if (!mesh) continue;
        auto it = entries_.find(mesh.get());
        if (it == entries_.end()) continue;
        GpuMesh& e = it->second;
        // A mesh whose version has moved on is dropped here; its next Get uploads it and queues it
        // again.
        if (e.refined || e.version != mesh->version || e.indexCount == 0 || e.source.lock() != mesh) continue;
        PreparedMesh prepared = PrepareMesh(*mesh);
        Upload(e, prepared.vertices, prepared.indices);
        // Bounds and winding are left alone, because splitting reorders whole triangles without
        // turning them.
        e.parts = std::move(prepared.parts);
        e.cells = prepared.cells;
        e.refined = true;
        ++done;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSeconds) break;
    }
    return done;
}

// Resetting the entry zeroes the names, so releasing it twice deletes nothing twice.
void MeshCache::Release(GpuMesh& m) {
    if (m.vao) gl::DeleteVertexArrays(1, &m.vao);
    if (m.vbo) gl::DeleteBuffers(1, &m.vbo);
    if (m.ibo) gl::DeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
}

void MeshCache::Sweep(long long frame, long long idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With 3600 idle frames, a mesh last used at frame 100 goes at frame 3701.
        if (it->second.source.expired() || frame - it->second.lastUsedFrame > idleFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear() {
    refineQueue_.clear();
    // The deletion goes through loaded GL entry points; when they are absent, the entries are
    // dropped without GL calls.
    if (gl::DeleteBuffers)
        for (auto& [key, m] : entries_) Release(m);
    entries_.clear();
}

}  // namespace engine
