#pragma once
// A triangle mesh on the CPU. Art code builds meshes procedurally; the desktop renderer
// uploads them once (keyed by the mesh's address and version) and draws them lit.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};  // multiplied by the renderer's material colour
    glm::vec2 uv{0.0f};
};

struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
    std::uint64_t version = 0;           // bump after editing so the renderer uploads again

    void Clear() {
        vertices.clear();
        indices.clear();
        ++version;
    }
    // Appends another mesh transformed by `m` (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& m = glm::mat4(1.0f), const glm::vec4& tint = glm::vec4(1.0f));
    // Axis-aligned bounds of the vertices (zero when empty).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace engine
