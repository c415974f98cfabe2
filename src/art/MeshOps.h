#pragma once
// Operations on procedural meshes: transforms, colouring, subdivision, the names of surface
// patterns, and checks (finite data, a content hash) used by the art's tests and by the
// scenes' caches.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

#include "art/Color.h"
#include "platform/render/Mesh.h"

namespace art {

using engine::Mesh;

Mesh Transformed(const Mesh& mesh, const glm::mat4& m);
void Recolor(Mesh& mesh, const Color& color);
// Multiplies the vertex colours by a vertical gradient (bottom factor → top factor) over the
// mesh's own bounds: a cheap ambient occlusion that grounds garments and bodies.
void ShadeVertical(Mesh& mesh, float bottom, float top);
// Splits every triangle into four until no edge is longer than `maxEdge` (at most `maxLevels`
// rounds). Shared edges stay shared, so the surface keeps no cracks.
void Subdivide(Mesh& mesh, float maxEdge, int maxLevels = 3);

// Garment surface patterns (kit::Paint::Apply colours a garment's own vertices with them).
enum class Pattern { Solid, Stripes, Dots, Sequins, Floral, Check };
// "solid", "stripes", "dots", "sequins", "floral", "check" (the content's names); false when unknown.
bool ParsePattern(std::string_view name, Pattern& out);
std::string_view PatternName(Pattern p);

// Content hash of positions, normals, colours, uvs and indices: equal meshes, equal hashes.
std::uint64_t MeshHash(const Mesh& mesh);
// Every position, normal, colour and uv is finite, every normal has unit length and every index
// is in range.
bool MeshIsValid(const Mesh& mesh);
// Signed volume enclosed by the triangles (positive for a closed outward-facing surface).
float SignedVolume(const Mesh& mesh);

}  // namespace art
