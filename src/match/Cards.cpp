/*
 * Translates outfit slot numbers into the member lists that hold the slot's pictures and points,
 * and finds single garment looks by slot and option.
 */
#include "match/Cards.h"

// The cast to const selects the other overload; without it this would call itself forever. Casting
// const away again is valid because this object is not const here.
std::vector<content::Sprite>* Cards::pictures(int slot) {
    return const_cast<std::vector<Sprite>*>(static_cast<const Cards*>(this)->pictures(slot));
}

const std::vector<content::Sprite>* Cards::pictures(int slot) const {
    switch (slot) {
        case 0: return &tshirtItemsAvatar;
        case 1: return &shoesItemsAvatar;
        case 2: return &skirtItemsAvatar;
        case 3: return &hairItemsAvatar;
        case 4: return &pontalonItemsAvatar;
        case 5: return &GlassesItemsAvatar;
        case 6: return &necklasesItemsAvatar;
        case 7: return &glovesItemsAvatar;
        default: return nullptr;
    }
}

std::vector<POINTITEM>* Cards::points(int slot) {
    return const_cast<std::vector<POINTITEM>*>(static_cast<const Cards*>(this)->points(slot));
}

const std::vector<POINTITEM>* Cards::points(int slot) const {
    switch (slot) {
        case 0: return &tshirtPoint;
        case 1: return &shoesPoint;
        case 2: return &skirtPoint;
        case 3: return &hairPoint;
        case 4: return &pontalonPoint;
        case 5: return &glassesPoint;
        case 6: return &necklasesPoint;
        case 7: return &glovesPoint;
        default: return nullptr;
    }
}

// Both indexes are checked because operator[] does not do so. With three looks in a slot, option 2
// is the last and option 3 gives null.
const content::GarmentLook* Cards::look(int slot, int option) const {
    if (slot < 0 || slot >= content::kOutfitSlotCount) return nullptr;
    const auto& list = itemLooks[static_cast<std::size_t>(slot)];
    if (option < 0 || static_cast<std::size_t>(option) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(option)];
}
