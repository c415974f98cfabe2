#pragma once
// GPU copies of CPU meshes, uploaded on first draw and again when a mesh's version changes;
// big meshes are refined between frames into culled parts with coarse levels (MeshLod.h).
// Entries are keyed by the mesh's address and hold a weak handle, so a mesh that is freed
// (and an address that is reused) never draws stale buffers; dead entries are released by
// `Sweep`. The GPU copy is compact: 24 bytes a vertex (normals in 10 bits a component,
// colours in 8, uvs in 16) where the colours lie in 0..1, 16-bit indices where the
// vertices allow; half the memory of the CPU layout and half the bytes fetched per vertex.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/MeshLod.h"
#include "platform/render/Mesh.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;  // or GL_UNSIGNED_SHORT
    int indexSize = 4;                   // bytes: offsets of index ranges are counted in these
    bool packed = false;                 // the compact vertex layout (PackedVertex)
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
    long long lastUsedFrame = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    // How the triangles turn against their vertex normals: +1 all outward by the right-hand
    // rule, -1 all inward, 0 mixed (then drawn without back-face culling).
    int winding = 0;
    // Spatial parts with their levels of detail (one part for most meshes; see MeshLod.h).
    std::vector<MeshPart> parts;
    LodCells cells{};      // the grid cell of each level (0: the full detail only)
    bool refined = false;  // parts and levels made (or not worth making)
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The GPU mesh for `mesh`, uploading it if new or changed; null for an empty mesh.
    const GpuMesh* Get(const MeshHandle& mesh, long long frame);
    // Splits and makes the coarse levels of meshes uploaded as they were, for about
    // `budgetSeconds` (between frames); returns how many were done.
    int Refine(double budgetSeconds);
    std::size_t refinePending() const { return refineQueue_.size(); }
    // Releases the buffers of meshes that are gone, or unused for `idleFrames` frames (a
    // minute: a garment taken off and tried on again soon is still there).
    void Sweep(long long frame, long long idleFrames = 3600);
    void Clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t uploads() const { return uploads_; }

    // Describes the vertex layout on the bound VAO: the compact one or that of `Vertex`.
    static void BindVertexLayout(bool packed);

private:
    // Fills the entry's buffers from these vertices and indices (checked already).
    static void Upload(GpuMesh& e, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    static void Release(GpuMesh& m);
    std::unordered_map<const Mesh*, GpuMesh> entries_;
    std::deque<std::weak_ptr<const Mesh>> refineQueue_;
    std::size_t uploads_ = 0;
};

}  // namespace engine
