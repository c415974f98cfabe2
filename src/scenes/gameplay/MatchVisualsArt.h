#pragma once
// The meshes the match scene's visuals use, built once per process and shared through
// MeshHandles: a skin's body is cached by its look, scenery by kind, colour and variant.
// Every match after the first only creates objects and renderers.
#include <string>
#include <string_view>

#include "art/CharacterBody.h"
#include "art/CharacterRig.h"
#include "persistence/content/Looks.h"
#include "platform/GameObject.h"
#include "platform/render/Mesh.h"

namespace dressup::gameplay::visuals {

// A skin's rig and the body parts bound to its bones.
struct RigAsset {
    art::Skeleton skeleton;
    art::PartList body;
};
const RigAsset& RigFor(const content::SkinLook& look);

// A lit body and an unlit glow (bulbs, neon) of one piece of scenery; either may be empty.
struct SceneryHandles {
    engine::MeshHandle body;
    engine::MeshHandle glow;
};
const SceneryHandles& PlatformPartArt();
const SceneryHandles& EndPlatformArt();
const SceneryHandles& DecorArt(std::string_view kind, const content::Color& color, int variant);
engine::MeshHandle StationSignArt(int slot);
engine::MeshHandle FinishLineArt();

// Attack props, modelled in their hand bone's space.
engine::MeshHandle BoxingGloveArt(bool left);
engine::MeshHandle HammerArt();
engine::MeshHandle GunArt();

// A child of `parent` named `name` with renderers for `art` at its origin: the body lit and
// casting no shadow, the glow unlit. Returns the child.
engine::GameObject& AddScenery(engine::GameObject& parent, std::string name, const SceneryHandles& art);
// A child of `parent` named `name` with a MeshRenderer of `mesh`.
engine::GameObject& AddMesh(engine::GameObject& parent, std::string name, engine::MeshHandle mesh,
                            bool castShadow = false, bool unlit = false);

}  // namespace dressup::gameplay::visuals
