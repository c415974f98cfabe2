#include "platform/desktop/MeshCache.h"

#include <cstddef>

namespace engine {

MeshCache::~MeshCache() { Clear(); }

void MeshCache::BindVertexLayout() {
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

const GpuMesh* MeshCache::Get(const MeshHandle& mesh, long long frame) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    GpuMesh& e = entries_[mesh.get()];
    const bool sameMesh = !e.source.expired() && e.source.lock() == mesh;
    if (!sameMesh || e.version != mesh->version || e.vao == 0) {
        if (!e.vao) {
            gl::GenVertexArrays(1, &e.vao);
            gl::GenBuffers(1, &e.vbo);
            gl::GenBuffers(1, &e.ibo);
        }
        gl::BindVertexArray(e.vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, e.vbo);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                       mesh->vertices.data(), GL_STATIC_DRAW);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                       mesh->indices.data(), GL_STATIC_DRAW);
        BindVertexLayout();
        gl::BindVertexArray(0);
        e.indexCount = static_cast<GLsizei>(mesh->indices.size());
        e.version = mesh->version;
        e.source = mesh;
        ++uploads_;
    }
    e.lastUsedFrame = frame;
    return &e;
}

void MeshCache::Release(GpuMesh& m) {
    if (m.vao) gl::DeleteVertexArrays(1, &m.vao);
    if (m.vbo) gl::DeleteBuffers(1, &m.vbo);
    if (m.ibo) gl::DeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
}

void MeshCache::Sweep(long long frame, long long idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsedFrame > idleFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear() {
    if (gl::DeleteBuffers)
        for (auto& [key, m] : entries_) Release(m);
    entries_.clear();
}

}  // namespace engine
