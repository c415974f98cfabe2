#pragma once
// The readers of the content files, one per file, and of the look descriptors they share.
// Each throws ContentFault at the first rule broken (ContentLoader turns it into a message).
#include "persistence/content/GameContent.h"
#include "persistence/content/JsonCheck.h"

namespace content {

void ReadLevels(const Node& root, GameContent& into);
void ReadCatalogue(const Node& root, GameContent& into);
void ReadMap(const Node& root, GameContent& into);
void ReadEnvironments(const Node& root, GameContent& into);
void ReadRemoteDefaults(const Node& root, GameContent& into);

GarmentLook ReadGarmentLook(const Node& node, int slot);
SkinLook ReadSkinLook(const Node& node);
ParticleLook ReadParticleLook(const Node& node);
PetLook ReadPetLook(const Node& node);
engine::SkyMaterial ReadSkyMaterial(const Node& node);  // top, horizon, bottom
DecorLook ReadDecorLook(const Node& node);

// A display label: 1..40 characters.
std::string ReadLabel(const Node& node);

}  // namespace content
