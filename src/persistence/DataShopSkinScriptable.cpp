/*
 * Answers lookups by category and position over the four item lists, each of which owns its items
 * through unique_ptr. The switch on category picks a list, and the template At does the bounds
 * check once for whichever item type that list holds.
 */
#include "persistence/DataShopSkinScriptable.h"

namespace {
template <class T>
IItem* At(const std::vector<std::unique_ptr<T>>& list, int index) {
    // The negative test must precede the cast: -1 as size_t would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}
}  // namespace

IItem* DataShopSkinScriptable::ItemAt(E_ITEM_CATEGORY category, int index) const {
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: return At(skinItems, index);
        case E_ITEM_CATEGORY::HAT: return At(hatItems, index);
        case E_ITEM_CATEGORY::PET: return At(petItems, index);
        case E_ITEM_CATEGORY::EMOJI: return At(emojiItems, index);
    }
    return nullptr;
}

IItem* DataShopSkinScriptable::FirstOf(E_ITEM_CATEGORY category) const { return ItemAt(category, 0); }

std::size_t DataShopSkinScriptable::CountOf(E_ITEM_CATEGORY category) const {
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: return skinItems.size();
        case E_ITEM_CATEGORY::HAT: return hatItems.size();
        case E_ITEM_CATEGORY::PET: return petItems.size();
        case E_ITEM_CATEGORY::EMOJI: return emojiItems.size();
    }
    return 0;
}
