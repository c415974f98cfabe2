#pragma once
// The meshes the match scene's visuals use, built once per process and shared through
// MeshHandles: a skin's body is cached by its look, scenery by kind, colour and variant.
// Every match after the first only creates objects and renderers.
#include <string>
#include <string_view>
#include <vector>

#include "art/CharacterBody.h"
#include "art/CharacterRig.h"
#include "art/Garments.h"
#include "art/Runway.h"
#include "persistence/content/Looks.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Mesh.h"

namespace dressup::gameplay::visuals {

// Where the art sits in the scene's pieces. The scene's platform parts have their origin in
// the middle of the segment, where the station's arch and its signs are; the art models a
// segment from its start towards -Z.
inline constexpr glm::vec3 kPartArtOffset{0.0f, 0.0f, art::kPlatformLength * 0.5f};
// The end platform stands 0.2 above the runway, 3.2 past where the next segment would have
// begun; in its own space (turned round like the parts) the runway's deck is at y = -0.2 and
// the last segment ends at z = 3.2 + half a segment.
inline constexpr float kEndDeckY = -0.2f;
inline constexpr float kEndJoinZ = 3.2f + art::kPlatformLength * 0.5f;
// The finish stage's model puts its judges' desk at z = -8.
inline constexpr float kEndArtDeskZ = -8.0f;
// The runway's start pad reaches back from the first segment to behind the spawn points.
inline constexpr float kStartPadLength = 9.0f;

// A skin's rig, the body parts bound to its bones and what it wears before any pick.
struct RigAsset {
    art::Skeleton skeleton;
    art::PartList body;
    art::BaseGarments base;
};
const RigAsset& RigFor(const content::SkinLook& look);

// A lit body and an unlit glow (bulbs, neon) of one piece of scenery; either may be empty.
struct SceneryHandles {
    engine::MeshHandle body;
    engine::MeshHandle glow;
};
const SceneryHandles& PlatformPartArt();
const SceneryHandles& EndPlatformArt();
const SceneryHandles& CatwalkStretchArt(float length);
const SceneryHandles& StartPadArt(const content::Color& balloons);
// A decor kind's model, close or as seen from down the runway (`far`).
const SceneryHandles& DecorArt(std::string_view kind, const content::Color& color, int variant, bool far = false);
// An environment's whole scenery along a runway of `runwayLength` (its start pad included),
// merged into a few pieces by stretch of the runway: static scenery costs a handful of
// renderers, and the pieces out of view are still culled. Each piece comes twice: close, and
// in far models (farPieces[i] stands where pieces[i] does) for when the cameras are away.
struct EnvironmentArt {
    std::vector<SceneryHandles> pieces;
    std::vector<SceneryHandles> farPieces;
};
const EnvironmentArt& EnvironmentDecorArt(const content::EnvironmentLook& look, int id, float runwayLength);
// The ground under an environment, tiled in `color`, at y = kGroundY.
engine::MeshHandle GroundArt(const content::Color& color);
inline constexpr float kGroundY = -1.45f;
engine::MeshHandle StationSignArt(int slot);
engine::MeshHandle FinishLineArt();

// Attack props, modelled in their hand bone's space.
engine::MeshHandle BoxingGloveArt(bool left);
engine::MeshHandle HammerArt();
engine::MeshHandle GunArt();

// The three judges seated behind the finish stage's desk; `artOffset` is where the stage's
// model sits in the end platform.
void AddJudges(engine::GameObject& endPlatform, const glm::vec3& artOffset);

// The pictures the match shows (the fixed set: slot signs, faces, judges' badges, particles,
// the UI skin; the catalogue's icons and skies; the selector pictures of the levels) are drawn
// by the sprite library when first asked for: this installs the art's painter once per engine.
void EnsureMatchPictures(engine::Engine& engine);
// The same, and a "picturePainter" object that draws the selector pictures of the level being
// played a few a frame, so they are ready before the first station.
void PaintLevelPictures(engine::Scene& scene);

// A child of `parent` named `name` with renderers for `art` at its origin: the body lit and
// casting no shadow, the glow unlit. Returns the child.
engine::GameObject& AddScenery(engine::GameObject& parent, std::string name, const SceneryHandles& art);
// A child of `parent` named `name` with a MeshRenderer of `mesh`.
engine::GameObject& AddMesh(engine::GameObject& parent, std::string name, engine::MeshHandle mesh,
                            bool castShadow = false, bool unlit = false);

}  // namespace dressup::gameplay::visuals
