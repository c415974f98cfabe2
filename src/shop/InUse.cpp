/*
 * Maps a category to its preference key and default, and turns the id stored there into a list
 * index. A category without a key yields index 0 and the store is not read.
 */
#include "shop/InUse.h"

#include "persistence/StoredIndex.h"
#include "persistence/USER_DATA.h"
#include "platform/prefs/PlayerPrefs.h"

std::string_view InUseKey(E_ITEM_CATEGORY category) {
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: return USER_DATA::UsedSkin;
        case E_ITEM_CATEGORY::HAT: return USER_DATA::UsedHat;
        case E_ITEM_CATEGORY::PET: return USER_DATA::UsedPet;
        case E_ITEM_CATEGORY::EMOJI: return USER_DATA::UsedEmoji;
    }
    return {};
}

std::int32_t InUseDefault(E_ITEM_CATEGORY category) { return category == E_ITEM_CATEGORY::PET ? -1 : 0; }

int UsingIndexIn(E_ITEM_CATEGORY category, std::size_t count) {
    const std::string_view key = InUseKey(category);
    if (key.empty()) return 0;
    const std::int32_t stored = engine::PlayerPrefs::GetInt(key, InUseDefault(category));
    // Has to precede the range check: -1 lies outside 0..count-1 and would be replaced by the
    // first item.
    if (category == E_ITEM_CATEGORY::PET && stored == -1) return -1;  // no pet
    return StoredIndexOrFirst(key, stored, count);
}
