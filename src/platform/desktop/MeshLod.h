#pragma once
// Prepares a mesh for drawing: meshes of more than a few hundred triangles are split into
// spatial parts (the parts out of view, or under a pixel, are skipped), and every mesh worth
// it gets two coarser levels of detail made by vertex clustering (vertices that fall in one
// grid cell, facing the same way and of about the same colour, become one). Each part draws
// the coarsest level whose grid cell is still under a pixel or two on screen, so what goes
// is detail nobody could see: a software rasteriser pays for every triangle on one thread,
// and a phone's GPU is glad of it too.
//
// The grid of a level is one for the whole mesh, so neighbouring parts drawn at one level
// meet without cracks; the index ranges are laid out level by level (every part's full
// detail, then every part's first coarse level, ...), so neighbouring parts drawn at one
// level go in one call.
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

// The grid cell of each level, in the mesh's units: 0 for the full detail, and for a level
// that is not worth keeping (it then draws the finer one's triangles).
using LodCells = std::array<float, 3>;

struct PreparedMesh {
    std::vector<Vertex> vertices;         // the mesh's own, then those of the coarse levels
    std::vector<std::uint32_t> indices;   // level by level, each part's range contiguous
    std::vector<MeshPart> parts;
    LodCells cells{};
};

constexpr std::size_t kSplitAbove = 800;     // triangles: bigger meshes that are also
constexpr float kSplitRadius = 1.0f;         // ... wider than this (world units) are split into parts
constexpr std::size_t kPartTriangles = 400;  // at most this many triangles per part
constexpr std::size_t kLodAbove = 300;       // triangles: smaller meshes keep one level
// A level is chosen while its grid cell spans at most this many pixels at the part's
// nearest point; a part whose bounding sphere's radius is under kCullPixels is not drawn.
constexpr float kLodCellPixels = 2.25f;
constexpr float kCullPixels = 1.0f;

// Indices must be valid (the cache checks them first).
PreparedMesh PrepareMesh(const Mesh& mesh);

// The level for a part where one unit of the mesh spans `pxPerUnit` pixels on screen: the
// coarsest whose cell is at most kLodCellPixels across.
inline int ChooseLod(const LodCells& cells, float pxPerUnit) {
    for (int level = 2; level > 0; --level) {
        const float c = cells[static_cast<std::size_t>(level)];
        if (c > 0.0f && c * pxPerUnit <= kLodCellPixels) return level;
    }
    return 0;
}

}  // namespace engine
