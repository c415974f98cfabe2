#pragma once
// The runway's pieces. Platform parts and the end platform are placed turned 180 degrees about
// the vertical axis (see PlatformManager), so their models run from their origin towards
// local -Z: a part placed at world z = c covers c..c + kPlatformLength. The walking surface
// is at local y = 0 and the runners walk side by side at x = +-kLaneOffset.
#include <string_view>

#include "art/Color.h"
#include "persistence/content/Looks.h"
#include "platform/render/Mesh.h"

namespace art {

inline constexpr float kPlatformLength = 15.0f;
inline constexpr float kRunwayWidth = 3.4f;
inline constexpr float kLaneOffset = 0.8f;

// A piece of scenery in two meshes: `body` lit by the sun, `glow` (bulbs, neon, lit windows)
// meant to be drawn unlit so it shines in any light.
struct SceneryModel {
    engine::Mesh body;
    engine::Mesh glow;
};

struct RunwayStyle {
    Color deck = Rgb(0xfdf7ff);    // walking surface
    Color trim = palette::Pink;    // edges and the centre line
    Color side = Rgb(0xd9c8f0);    // skirt under the deck
    Color lights = palette::Lemon; // edge lights
};

// One bulb of the lights along a catwalk's lips, centred on the origin. Hundreds line the
// runway and each is a few pixels across, seen from above: a flat hexagon facing up, unlit,
// reads as a round glow.
engine::Mesh EdgeBulb(const Color& color);
// A round light of `radius` as a flat hexagon facing +Y, or (`upright`) facing +Z.
engine::Mesh FlatLight(float radius, const Color& color, bool upright = false);
// A flat five-pointed star `outer` in radius facing +Z (both ways when asked): a glow or a
// painted star shows only its outline.
engine::Mesh FlatStar(float outer, const Color& color, bool twoSided = false);

// The faces of an axis-aligned box centred on the origin that a camera can see, as BoxFace
// bits: a deck's ends meet the next piece and its underside faces the ground.
enum BoxFace : unsigned {
    kFaceTop = 1u, kFaceBottom = 2u, kFaceLeft = 4u, kFaceRight = 8u, kFaceFront = 16u, kFaceBack = 32u,
    kFaceSides = kFaceLeft | kFaceRight,
};
engine::Mesh BoxFaces(const glm::vec3& size, const Color& color, unsigned faces);

// A catwalk's deck, lips, skirt, edge bulbs and (when asked) centre line over `length` units
// from z0 towards -Z, `width` wide, the deck's top at y = `top`. The ends are left open (a
// deck meets the next piece or a stage there) unless named in `closedEnds` (kFaceFront for
// the end at z0, kFaceBack for the other): a deck wider than the runway shows its end.
void CatwalkDeck(SceneryModel& out, float z0, float length, float width, float top, const RunwayStyle& style,
                 float skirtDepth = 1.1f, bool centreLine = true, unsigned closedEnds = 0u);

// One catwalk segment with edge lights, and the station arch across it halfway along
// (at local z = -kPlatformLength / 2): pillars and a crown with a round holder for the slot
// sign, whose centre is StationSignCentre().
SceneryModel PlatformPart(const RunwayStyle& style = {});
glm::vec3 StationSignCentre();
// The slot sign on the arch: a round board facing the runners coming up the runway (local
// +Z of the board faces local +Z of the part), its face uv-mapped 0..1 so the slot icon
// picture ("slot/<slot>") textures it, inside a coloured frame.
engine::Mesh StationSignBoard(const Color& frame, float radius = 0.55f);

// The finish: a wide stage flush with the runway for its first 3.2 units, then the judges'
// raised area with their desk. Judges sit behind the desk at JudgeSeat(i), i = 0..2.
SceneryModel EndPlatform(const RunwayStyle& style = {});
glm::vec3 JudgeSeat(int index);

// The three judges' looks (skin, hair, base clothes), to sit at JudgeSeat(i) in the
// "judge_sit" pose, facing +Z of the end platform.
content::SkinLook JudgeLook(int index);

// A judge's number sign: a paddle on a handle with a round face uv-mapped 0..1 for the badge
// picture ("sign/<n>"), the face's centre at the origin facing +Z, the handle below.
engine::Mesh JudgeSignPaddle(const Color& rim = palette::Gold, float radius = 0.28f);

}  // namespace art
