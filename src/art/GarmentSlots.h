#pragma once
// The per-slot garment builders behind BuildGarment (one file each). `shape` is already known
// to be one of the slot's shapes.
#include <string_view>

#include "art/GarmentKit.h"

namespace art::slots {

PartList Top(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Shoes(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Skirt(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Hair(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Bottom(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Glasses(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Necklace(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);
PartList Gloves(std::string_view shape, const kit::Paint& paint, const BodyMetrics& m);

// A ring around the body at a height of the spine bone's space, covering the pelvis below
// the waist so long tops and bodices do not dip into the hips.
Ring BodyRing(const BodyMetrics& m, float ySpine, float ease);
// A fitted bodice shell from `y0` to `y1` (spine space), open at both ends, painted.
Mesh Bodice(const BodyMetrics& m, float y0, float y1, float ease, const kit::Paint& paint, int segments = 24);

}  // namespace art::slots
