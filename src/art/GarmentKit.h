#pragma once
// Shared pieces for the garment builders (one file per outfit slot): the colours and pattern
// of a look, body-following lofts, sleeves and leg tubes, and small trims.
#include <string_view>
#include <vector>

#include "art/CharacterBody.h"
#include "art/Loft.h"
#include "art/MeshOps.h"
#include "art/Primitives.h"

namespace art::kit {

// A look's colours resolved: the main colour, a trim colour and an accent (gems, buttons).
struct Paint {
    Color main{1.0f};
    Color trim{1.0f};
    Color accent{1.0f};
    Pattern pattern = Pattern::Solid;

    // Paints `mesh` with the main colour and the pattern (marks in the trim colour).
    Mesh& Apply(Mesh& mesh, float scale = 0.085f) const;
};
Paint PaintFor(const content::GarmentLook& look);
// Paints an open surface with the look (pattern included), with an inner side when asked:
// what fits the body (tops, trousers, sleeves) hides its inside, so it goes without.
Mesh Shell(Mesh mesh, const Paint& paint, float scale = 0.085f, bool backfaces = false);

glm::mat4 Tr(const glm::vec3& t);
glm::mat4 Rot(float degrees, const glm::vec3& axis);
glm::mat4 Scale(const glm::vec3& s);

// The torso's cross-section at a height of the spine bone's space, widened by `ease`.
Ring TorsoRing(const BodyMetrics& m, float y, float ease);
// The pelvis (hips bone space) cross-section at a height, widened by `ease`.
Ring PelvisRing(const BodyMetrics& m, float y, float ease);

// A sleeve on the upper arm from above the shoulder down to `length` below the joint, with a
// radius over the arm of `ease`, flaring to `flare` extra at the end; `puff` swells the
// shoulder. Open at the end (give it backfaces with Shell).
Mesh Sleeve(const BodyMetrics& m, float length, float ease, float flare, float puff, const Color& c);
// A tube over a limb segment from `y0` down to `y1` (bone space, negative downwards) with
// radii r0 → r1, open unless `capped`.
Mesh LimbTube(float y0, float y1, float r0, float r1, const Color& c, int segments = 12, bool capped = false);
// A band (short thick ring) around the Y axis at `y`: collars, cuffs, waistbands.
Mesh Band(float y, float rx, float rz, float height, float thickness, const Color& c, float dz = 0.0f);
// A bow: two rounded loops and a knot, facing +Z, about `size` wide.
Mesh Bow(float size, const Color& c);
// Small round buttons down a line on a surface: from `top` to `bottom`, facing +Z.
void Buttons(Mesh& into, const glm::vec3& top, const glm::vec3& bottom, int count, float radius, const Color& c);
// A flower: five petals round a bright centre, facing +Z.
Mesh Flower(float size, const Color& petals, const Color& centre);
// A gem: a faceted bead, `size` across.
Mesh Gem(float size, const Color& c);

}  // namespace art::kit
