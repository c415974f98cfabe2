#pragma once
// Procedural mesh primitives. Every builder returns a mesh in its own local space with smooth
// normals (hard edges where a shape has corners), a vertex colour and uvs, triangles counter-
// clockwise seen from outside. Y is up, +Z is the front of a character.
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "art/Color.h"
#include "platform/render/Mesh.h"

namespace art {

using engine::Mesh;

// Builds in the scope of a DetailScope get their round counts (segments, rings, sides)
// scaled by its factor, never below what keeps each shape closed: models that only ever
// show small (the judges behind their desk) are made with the same code at a lower count.
// Scopes nest; the innermost wins. Meant for the thread building the art.
class DetailScope {
public:
    explicit DetailScope(float scale);
    ~DetailScope();
    DetailScope(const DetailScope&) = delete;
    DetailScope& operator=(const DetailScope&) = delete;

private:
    float previous_;
};
// `count` scaled by the current detail, at least `least`.
int DetailCount(int count, int least);
// The current detail factor (1 outside any scope), so a builder can lower it for the parts of
// a model that show small or hidden: DetailScope less(Detail() * 0.6f).
float Detail();

// Axis-aligned box centred on the origin.
Mesh Box(const glm::vec3& size, const Color& color);
// Box with rounded edges and corners of `radius` (clamped to half the smallest side).
Mesh RoundedBox(const glm::vec3& size, float radius, const Color& color, int segments = 4);
Mesh Sphere(float radius, const Color& color, int segments = 24, int rings = 16);
Mesh Ellipsoid(const glm::vec3& radii, const Color& color, int segments = 24, int rings = 16);
// Capsule along Y centred on the origin; `length` is the distance between the two sphere centres.
Mesh Capsule(float radius, float length, const Color& color, int segments = 20, int rings = 12);
// Frustum along Y from y = 0 to y = height; caps are flat discs with hard edges.
Mesh Cylinder(float radiusBottom, float radiusTop, float height, const Color& color, int segments = 24,
              bool caps = true);
Mesh Cone(float radius, float height, const Color& color, int segments = 24);
// Torus lying in the XZ plane around the Y axis.
Mesh Torus(float majorRadius, float minorRadius, const Color& color, int segments = 32, int sides = 12);

// Profile revolved about the Y axis: points are (radius, y), listed from bottom to top.
// A point repeated twice in a row makes a crease there (flat cap against a side, say).
// A profile starting or ending at radius 0 closes the surface.
Mesh Lathe(std::span<const glm::vec2> profile, const Color& color, int segments = 24);
// Like Lathe, but each ring is squashed to an ellipse: x scaled by `scale.x`, z by `scale.y`.
Mesh LatheElliptic(std::span<const glm::vec2> profile, const glm::vec2& scale, const Color& color, int segments = 24);

// A simple polygon in the XY plane (either winding) extruded along Z, centred on z = 0.
// `bevel` > 0 rounds the front and back rims by that much.
Mesh Extrude(std::span<const glm::vec2> outline, float depth, const Color& color, float bevel = 0.0f);
// A flat polygon in the XY plane facing +Z (two-sided when asked).
Mesh Polygon(std::span<const glm::vec2> outline, const Color& color, bool twoSided = false);

// Plane in XZ facing +Y, centred on the origin.
Mesh Plane(const glm::vec2& size, const Color& color, int subdivX = 1, int subdivZ = 1);
// A flat quad in the XY plane facing +Z, centred on the origin.
Mesh Quad(const glm::vec2& size, const Color& color, bool twoSided = false);

// A round tube swept along a path, with one radius per point (or the first radius for all).
// Open ends are capped unless `closed` joins the last point back to the first.
Mesh Tube(std::span<const glm::vec3> path, std::span<const float> radii, const Color& color, int sides = 10,
          bool closed = false);

// Triangulates a simple polygon (ear clipping); returns index triples into `outline`.
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> outline);
// Signed area (positive when counter-clockwise).
float SignedArea(std::span<const glm::vec2> outline);

}  // namespace art
