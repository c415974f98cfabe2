#pragma once
// Garment models for the eight outfit slots (0 top, 1 shoes, 2 skirt or dress, 3 hair,
// 4 bottom, 5 glasses, 6 necklace, 7 gloves), built from the content's garment looks: each is
// a set of meshes bound to the rig's bones, shown or hidden as a whole. Shapes are the
// content's closed sets (content::GarmentShapes); the colours and pattern come from the look.
#include <string_view>

#include "art/CharacterBody.h"
#include "persistence/content/Looks.h"

namespace art {

// The garment of a look, sized for a body. A slot outside 0..7 gives nothing; a shape the
// slot does not know (the content check rejects those) is logged and drawn as the slot's
// first shape, so a match never shows a hole.
PartList BuildGarment(const content::GarmentLook& look, const BodyMetrics& metrics);
bool GarmentShapeKnown(int slot, std::string_view shape);

// What a skin wears before any pick: a swimsuit-like top and bottom, its hair and shoes.
struct BaseGarments {
    PartList top;
    PartList bottom;
    PartList hair;
    PartList shoes;
};
BaseGarments BuildBaseGarments(const content::SkinLook& skin, const BodyMetrics& metrics);

}  // namespace art
