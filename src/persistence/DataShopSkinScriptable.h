#pragma once
// The shop catalogue: every skin, hat, pet and emoji, each list in id order (the item at
// position i has id i and the list's category).
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "shop/ItemKinds.h"

class DataShopSkinScriptable : public engine::Object {
public:
    std::vector<std::unique_ptr<SkinItem>> skinItems;
    std::vector<std::unique_ptr<HatItem>> hatItems;
    std::vector<std::unique_ptr<PetItem>> petItems;
    std::vector<std::unique_ptr<EmojiItem>> emojiItems;

    // The first item of a category's list (it answers GetIDUsing for the list), or null for
    // an empty list or a category outside the four.
    IItem* FirstOf(E_ITEM_CATEGORY category) const;
    // The item of `category` with position `index`, or null.
    IItem* ItemAt(E_ITEM_CATEGORY category, int index) const;
    // Number of items of `category` (0 for a category outside the four).
    std::size_t CountOf(E_ITEM_CATEGORY category) const;
};
