#pragma once
// GPU copies of CPU meshes, uploaded on first draw and again when a mesh's version changes.
// Entries are keyed by the mesh's address and hold a weak handle, so a mesh that is freed
// (and an address that is reused) never draws stale buffers; dead entries are released by
// `Sweep`.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/desktop/GlApi.h"
#include "platform/render/Mesh.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
    long long lastUsedFrame = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    // How the triangles turn against their vertex normals: +1 all outward by the right-hand
    // rule, -1 all inward, 0 mixed (then drawn without back-face culling).
    int winding = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The GPU mesh for `mesh`, uploading it if new or changed; null for an empty mesh.
    const GpuMesh* Get(const MeshHandle& mesh, long long frame);
    // Releases the buffers of meshes that are gone or unused for `idleFrames` frames.
    void Sweep(long long frame, long long idleFrames = 600);
    void Clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t uploads() const { return uploads_; }

    // Describes the vertex layout of `Vertex` on the bound VAO (shared with other batches).
    static void BindVertexLayout();

private:
    static void Release(GpuMesh& m);
    std::unordered_map<const Mesh*, GpuMesh> entries_;
    std::size_t uploads_ = 0;
};

}  // namespace engine
