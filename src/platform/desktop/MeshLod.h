#pragma once
// Prepares a mesh for drawing: big meshes are split into spatial parts (the parts out of
// view are skipped), and every part of a few hundred triangles or more gets two coarser
// levels of detail made by vertex clustering (vertices that fall in one grid cell, facing
// the same way and of about the same colour, become one). A part far away, a few dozen
// pixels tall on screen, draws a coarse level: a software rasteriser pays for every
// triangle on one thread, and a phone's GPU is glad of it too.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Mesh.h"

namespace engine {

struct LodRange {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct MeshPart {
    glm::vec3 centre{0.0f};  // bounding sphere in the mesh's space
    float radius = 0.0f;
    std::array<LodRange, 3> lod;  // 0 the full detail; 1 and 2 coarser (or the same when not worth it)
};

struct PreparedMesh {
    std::vector<Vertex> vertices;         // the mesh's own, then those of the coarse levels
    std::vector<std::uint32_t> indices;   // every part's levels, each range contiguous
    std::vector<MeshPart> parts;
};

constexpr std::size_t kSplitAbove = 6000;     // triangles: bigger meshes that are also
constexpr float kSplitRadius = 3.0f;          // ... wider than this (world units) are split into parts
constexpr std::size_t kPartTriangles = 1500;  // about this many triangles per part
constexpr std::size_t kLodAbove = 300;        // triangles: smaller parts keep one level

// Indices must be valid (the cache checks them first).
PreparedMesh PrepareMesh(const Mesh& mesh);

// The level for a part whose bounding sphere is `radiusPx` pixels on screen.
inline int ChooseLod(float radiusPx) { return radiusPx < 9.0f ? 2 : (radiusPx < 22.0f ? 1 : 0); }

}  // namespace engine
