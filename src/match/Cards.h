#pragma once
// The data of one level: its concept (title, colour), its outfit stations in runway order,
// and per outfit slot the pictures and points of the garment options. Entry k of a slot's
// picture list, point list and look list all describe garment option k.
#include <array>
#include <string>
#include <vector>

#include "match/POINTITEM.h"
#include "persistence/content/ContentTypes.h"
#include "persistence/content/Looks.h"
#include "platform/Ref.h"

class Cards : public engine::Object {
public:
    using Sprite = content::Sprite;

    std::string concepttemName;          // concept title shown to the player
    content::Color32 color{255};         // concept colour
    int levelIndex = 0;                  // stored with the level, not read by the game
    std::vector<Sprite> tshirtItemsAvatar;
    std::vector<POINTITEM> tshirtPoint;  // slot 0, top
    std::vector<Sprite> shoesItemsAvatar;
    std::vector<POINTITEM> shoesPoint;  // slot 1
    std::vector<Sprite> skirtItemsAvatar;
    std::vector<POINTITEM> skirtPoint;  // slot 2, skirt or dress
    std::vector<Sprite> hairItemsAvatar;
    std::vector<POINTITEM> hairPoint;  // slot 3
    std::vector<Sprite> pontalonItemsAvatar;
    std::vector<POINTITEM> pontalonPoint;  // slot 4, trousers or bottom
    std::vector<Sprite> GlassesItemsAvatar;
    std::vector<POINTITEM> glassesPoint;  // slot 5
    std::vector<Sprite> necklasesItemsAvatar;
    std::vector<POINTITEM> necklasesPoint;  // slot 6
    std::vector<Sprite> glovesItemsAvatar;
    std::vector<POINTITEM> glovesPoint;  // slot 7
    std::vector<int> items;              // outfit slot of each station, runway order

    // The garment looks of each slot (the models and pictures are made from them).
    std::array<std::vector<content::GarmentLook>, content::kOutfitSlotCount> itemLooks;

    Cards() = default;

    const std::vector<Sprite>& retriveTshirtItems() const { return tshirtItemsAvatar; }
    const std::vector<Sprite>& retriveshoesItems() const { return shoesItemsAvatar; }
    const std::vector<Sprite>& retriveSkirtItems() const { return skirtItemsAvatar; }
    const std::vector<Sprite>& retriveHairItems() const { return hairItemsAvatar; }
    const std::vector<Sprite>& retrivePontalonItems() const { return pontalonItemsAvatar; }
    const std::vector<Sprite>& retriveGlassesItems() const { return GlassesItemsAvatar; }
    const std::vector<Sprite>& retriveneckLessItems() const { return necklasesItemsAvatar; }
    const std::vector<Sprite>& retriveGloves() const { return glovesItemsAvatar; }
    const std::vector<int>& item() const { return items; }

    // Slot 0..7 in the order of the table above; null for any other slot.
    std::vector<Sprite>* pictures(int slot);
    const std::vector<Sprite>* pictures(int slot) const;
    std::vector<POINTITEM>* points(int slot);
    const std::vector<POINTITEM>* points(int slot) const;
    // The look of option `option` of `slot`, or null when there is none.
    const content::GarmentLook* look(int slot, int option) const;
};
