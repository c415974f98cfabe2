/*
 * Builds simple coloured meshes and small pictures in memory, without loading any asset. The mesh
 * functions keep no shared state: Box assembles its faces through AddQuad, while Sphere and
 * Cylinder generate vertices and indices themselves, and each returns a newly allocated mesh.
 * RegisterPreviewSprites changes the library it is given instead, drawing a heart pixel by pixel
 * and adding white pictures for the UI to tint.
 */
#include "scenes/PreviewArt.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <vector>

namespace dressup::preview {

using engine::Mesh;
using engine::MeshHandle;

namespace {

// Adds one flat face with four vertices of its own. The corners must follow the face's edge in
// order, because both triangles share the diagonal a-c. The normal is stored as given, so it
// should have unit length.
void AddQuad(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& n, const glm::vec4& color) {
    // Taken before the vertices go in, so the indices address this face: a box's second face
    // starts at 4.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) m.vertices.push_back({p, n, color, {0.0f, 0.0f}});
    m.vertices[base].uv = {0, 0};
    m.vertices[base + 1].uv = {1, 0};
    m.vertices[base + 2].uv = {1, 1};
    m.vertices[base + 3].uv = {0, 1};
    // Outward by the right-hand rule (cross(b - a, c - a) along n).
    if (glm::dot(glm::cross(b - a, c - a), n) >= 0.0f) {
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
    } else {
        for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + i);
    }
}

}  // namespace

// Faces share no vertices, since a corner needs a different normal on each face; that makes 24
// vertices and 36 indices. The offset is baked into the vertices, so the object's own origin stays
// put.
MeshHandle Box(const glm::vec3& size, const glm::vec4& color, const glm::vec3& offset) {
    auto m = std::make_shared<Mesh>();
    m->name = "preview box";
    const glm::vec3 h = size * 0.5f;
    // Signs pick a corner: with size {2, 4, 6} and no offset, P(1, -1, 1) is (1, -2, 3).
    const auto P = [&](float x, float y, float z) { return offset + glm::vec3(x * h.x, y * h.y, z * h.z); };
    AddQuad(*m, P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), {0, 0, 1}, color);
    AddQuad(*m, P(1, -1, -1), P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), {0, 0, -1}, color);
    AddQuad(*m, P(1, -1, 1), P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), {1, 0, 0}, color);
    AddQuad(*m, P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), {-1, 0, 0}, color);
    AddQuad(*m, P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), P(-1, 1, -1), {0, 1, 0}, color);
    AddQuad(*m, P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), {0, -1, 0}, color);
    return m;
}

// Lays out rings + 1 rows of seg + 1 vertices. The last column repeats the first position so u can
// reach 1 at the seam; the defaults give 17 * 25 = 425 vertices. Both seg and rings must be above
// zero, as they are divisors.
MeshHandle Sphere(float radius, const glm::vec4& color, const glm::vec3& scale, int seg, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "preview sphere";
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float phi = v * glm::pi<float>();
        for (int s = 0; s <= seg; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(seg);
            const float th = u * glm::two_pi<float>();
            const glm::vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
            // Dividing by the scale keeps normals perpendicular to a stretched surface: with scale
            // {1, 2, 1}, (0.6, 0.8, 0) becomes about (0.83, 0.55, 0). A zero scale component would
            // divide by zero.
            m->vertices.push_back({n * radius * scale, glm::normalize(n / scale), color, {u, v}});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < seg; ++s) {
            const auto a = static_cast<std::uint32_t>(r * (seg + 1) + s), b = a + 1,
                       c = a + static_cast<std::uint32_t>(seg + 1), d = c + 1;
            for (std::uint32_t i : {a, c, b, b, c, d}) m->indices.push_back(i);
        }
    return m;
}

// The base lies at y = 0 and stays open; the top at y = height gets a cap. Height and seg must not
// be zero.
MeshHandle Cylinder(float r0, float r1, float height, const glm::vec4& color, int seg) {
    auto m = std::make_shared<Mesh>();
    m->name = "preview cylinder";
    // Tilts the side normals for a taper: radii 0.25 and 0.2 over height 1.4 give a slope of about
    // 0.036, and equal radii give 0.
    const float slope = (r0 - r1) / height;
    for (int s = 0; s <= seg; ++s) {
        const float th = static_cast<float>(s) / static_cast<float>(seg) * glm::two_pi<float>();
        const glm::vec3 dir(std::cos(th), 0.0f, std::sin(th));
        const glm::vec3 n = glm::normalize(dir + glm::vec3(0.0f, slope, 0.0f));
        m->vertices.push_back({dir * r0, n, color, {0, 0}});
        m->vertices.push_back({dir * r1 + glm::vec3(0, height, 0), n, color, {0, 1}});
    }
    for (int s = 0; s < seg; ++s) {
        const auto a = static_cast<std::uint32_t>(s * 2), b = a + 1, c = a + 2, d = a + 3;
        for (std::uint32_t i : {a, b, c, c, b, d}) m->indices.push_back(i);
    }
    // Top cap.
    const auto centre = static_cast<std::uint32_t>(m->vertices.size());
    // The cap repeats the top rim because its normals point straight up, unlike the side's. With
    // 20 segments the centre is vertex 42 and its rim runs from 43 to 63.
    m->vertices.push_back({{0, height, 0}, {0, 1, 0}, color, {0.5f, 0.5f}});
    for (int s = 0; s <= seg; ++s) {
        const float th = static_cast<float>(s) / static_cast<float>(seg) * glm::two_pi<float>();
        m->vertices.push_back({glm::vec3(std::cos(th) * r1, height, std::sin(th) * r1), {0, 1, 0}, color, {0, 0}});
    }
    for (int s = 0; s < seg; ++s)
        for (std::uint32_t i :
             {centre, centre + 2 + static_cast<std::uint32_t>(s), centre + 1 + static_cast<std::uint32_t>(s)})
            m->indices.push_back(i);
    return m;
}

// Bits above the low 24 are ignored; 0xff3d8b gives about (1.0, 0.24, 0.55).
glm::vec4 Hex(std::uint32_t rgb, float a) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

// A heart picture for the sprite renderer: an implicit heart curve, anti-aliased.
void RegisterPreviewSprites(engine::SpriteLibrary& lib) {
    // The heart stands for the whole set, so a second call on the same library returns here.
    if (lib.Has("preview_heart")) return;
    const int n = 96;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int cover = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Sample points sit at the centres of a 4 by 4 grid inside the pixel. Row 0 is
                    // the top of the picture, so fy falls as y grows, from about 1.45 to -1.15.
                    const float fx =
                        ((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / n - 0.5f) * 2.6f;
                    const float fy =
                        (0.5f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / n) * 2.6f + 0.15f;
                    const float a = fx * fx + fy * fy - 1.0f;
                    if (a * a * a - fx * fx * fy * fy * fy <= 0.0f) ++cover;
                }
            std::uint8_t* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
            const float shade = 1.0f - 0.25f * static_cast<float>(y) / n;
            p[0] = static_cast<std::uint8_t>(255 * shade);
            p[1] = static_cast<std::uint8_t>(70 * shade);
            p[2] = static_cast<std::uint8_t>(130 * shade);
            // Coverage becomes alpha: 16 hits give 255, 8 give 127.
            p[3] = static_cast<std::uint8_t>(cover * 255 / 16);
        }
    lib.Register("preview_heart", n, n, std::move(px));

    // UI skin: white pictures that their Image colours tint, rounded and shadowed by the
    // renderer (crisp at any size).
    const auto white = [&](const char* name, float radius, float shadow) {
        engine::SpriteOptions o;
        o.cornerRadius = radius;
        o.shadowSoftness = shadow;
        // The shadow drops in proportion to its softness: 30 gives -13.5.
        o.shadowOffset = {0.0f, -shadow * 0.45f};
        lib.Register(name, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255), o);
    };
    white("preview_panel", 44.0f, 30.0f);
    white("preview_button", 60.0f, 18.0f);
    white("preview_bar", 20.0f, 0.0f);
    white("preview_disc", 1000.0f, 0.0f);
}

}  // namespace dressup::preview
