/*
 * Merges one mesh into another and measures vertex bounds, each by a single pass over the vertex
 * array.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

void Mesh::Append(const Mesh& other, const glm::mat4& m, const glm::vec4& tint) {
    // Taken before the loop grows the array: with 8 vertices already here, the other mesh's index
    // 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (const Vertex& v : other.vertices) {
        Vertex w = v;
        w.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = nm * v.normal;
        const float len = glm::length(n);
        // A normal that transforms to zero length keeps its source value, which avoids dividing by
        // zero.
        w.normal = len > 0.0f ? n / len : v.normal;
        w.color = v.color * tint;
        vertices.push_back(w);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
    ++version;
}

glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 r(std::numeric_limits<float>::max());
    for (const Vertex& v : vertices) r = glm::min(r, v.position);
    return r;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    // Starts at lowest(), since min() is the smallest positive float and would beat all-negative
    // coordinates.
    glm::vec3 r(std::numeric_limits<float>::lowest());
    for (const Vertex& v : vertices) r = glm::max(r, v.position);
    return r;
}

}  // namespace engine
