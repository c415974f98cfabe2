#include "art/Garments.h"

#include <string>

#include "art/GarmentSlots.h"
#include "art/Primitives.h"
#include "platform/Log.h"

namespace art {

bool GarmentShapeKnown(int slot, std::string_view shape) {
    for (std::string_view s : content::GarmentShapes(slot))
        if (s == shape) return true;
    return false;
}

PartList BuildGarment(const content::GarmentLook& look, const BodyMetrics& m) {
    const auto shapes = content::GarmentShapes(look.slot);
    if (shapes.empty()) {
        engine::Log::Error("art: garment \"" + look.label + "\" has outfit slot " + std::to_string(look.slot) +
                           ", outside 0..7; nothing is drawn");
        return {};
    }
    std::string_view shape = look.shape;
    if (!GarmentShapeKnown(look.slot, shape)) {
        engine::Log::Error("art: garment \"" + look.label + "\" has shape \"" + look.shape + "\", unknown to slot " +
                           std::string(content::SlotName(look.slot)) + "; drawing \"" + std::string(shapes[0]) +
                           "\" instead");
        shape = shapes[0];
    }
    const kit::Paint paint = kit::PaintFor(look);
    // A garment is a part of a runner a few hundred pixels tall: round counts at a little over
    // half of the builders' own, which the selector pictures and close-ups still show round.
    const DetailScope garment(Detail() * 0.6f);
    switch (look.slot) {
        case 0: return slots::Top(shape, paint, m);
        case 1: return slots::Shoes(shape, paint, m);
        case 2: return slots::Skirt(shape, paint, m);
        case 3: return slots::Hair(shape, paint, m);
        case 4: return slots::Bottom(shape, paint, m);
        case 5: return slots::Glasses(shape, paint, m);
        case 6: return slots::Necklace(shape, paint, m);
        default: return slots::Gloves(shape, paint, m);
    }
}

BaseGarments BuildBaseGarments(const content::SkinLook& skin, const BodyMetrics& m) {
    BaseGarments base;
    const float detail = Detail();  // the runner's
    kit::Paint top;
    top.main = skin.baseTopColor;
    top.trim = Luma(top.main) > 0.55f ? Darken(top.main, 0.25f) : Lighten(top.main, 0.5f);
    top.accent = palette::White;
    kit::Paint bottom = top;
    bottom.main = skin.baseBottomColor;
    bottom.trim = Luma(bottom.main) > 0.55f ? Darken(bottom.main, 0.25f) : Lighten(bottom.main, 0.5f);
    {
        // The base clothes are mostly covered by picks, or small on screen: below a pick's detail.
        const DetailScope plain(detail * 0.42f);
        base.top = slots::Top("tank_top", top, m);
        base.bottom = slots::Bottom("shorts", bottom, m);
    }

    kit::Paint shoes = top;
    shoes.main = skin.baseShoesColor;
    shoes.trim = palette::White;
    shoes.accent = Luma(shoes.main) > 0.7f ? palette::Pink : palette::White;
    {
        const DetailScope small(detail * 0.6f);
        base.shoes = slots::Shoes("sneakers", shoes, m);
    }

    // Hair is the runner's outline: as round as a picked one (BuildGarment lowers it as for a pick).
    content::GarmentLook hair;
    hair.slot = 3;
    hair.shape = skin.hairStyle;
    hair.colors = {skin.hairColor, Lighten(skin.hairColor, 0.25f), palette::Pink};
    hair.pattern = "solid";
    hair.label = skin.label + " hair";
    base.hair = BuildGarment(hair, m);
    return base;
}

}  // namespace art
