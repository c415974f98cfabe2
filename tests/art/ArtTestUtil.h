#pragma once
// Checks shared by the art tests.
#include <cstdint>
#include <glm/glm.hpp>

#include "art/Canvas.h"
#include "platform/render/Mesh.h"

namespace arttest {

// Share of triangles whose winding agrees with their vertices' normals (the renderer culls by
// winding, so a reversed triangle is a hole in the model).
inline float WindingAgreement(const engine::Mesh& m) {
    int agree = 0, total = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        const auto& b = m.vertices[m.indices[t + 1]];
        const auto& c = m.vertices[m.indices[t + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-10f) continue;
        ++total;
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0.0f) ++agree;
    }
    return total ? static_cast<float>(agree) / static_cast<float>(total) : 1.0f;
}

// Share of pixels whose colour or coverage differs noticeably between two same-sized images.
inline float PixelDifference(const art::Image& a, const art::Image& b, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (a.width != b.width || a.height != b.height) return 1.0f;
    if (x1 < 0) x1 = a.width;
    if (y1 < 0) y1 = a.height;
    int differ = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec4 p = a.At(x, y), q = b.At(x, y);
            const glm::vec4 pp(glm::vec3(p) * p.w, p.w), qq(glm::vec3(q) * q.w, q.w);
            ++total;
            if (glm::length(pp - qq) > 0.15f) ++differ;
        }
    return total ? static_cast<float>(differ) / static_cast<float>(total) : 0.0f;
}

// Share of pixels that are at least half opaque.
inline float Coverage(const art::Image& img) {
    if (img.empty()) return 0.0f;
    int n = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] >= 128) ++n;
    return static_cast<float>(n) / static_cast<float>(img.width * img.height);
}

inline std::uint64_t ImageHash(const art::Image& img) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : img.rgba) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace arttest
