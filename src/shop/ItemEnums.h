#pragma once
// The enumerations of the item model. Values are stored (in-use ids, card states), so the
// numbers are fixed.
#include <cstdint>
#include <string_view>

enum class E_ITEM_CATEGORY : std::int32_t { SKIN = 0, HAT = 1, PET = 2, EMOJI = 3 };

// The card state of an item. OPEN is declared and never produced.
enum class E_ITEM_TYPE : std::int32_t { LOCK = 0, OPEN = 1, BOUGHT = 2, UNLOCK = 3 };

// How an item is meant to be acquired: VIDEO hides the price on its card.
enum class E_ITEM_BUY : std::int32_t { CURRENCY = 0, VIDEO = 1 };

// The price class of a skin.
enum class TypeSkin : std::int32_t { BASIC = 0, STAR = 1, PREMIUM = 2 };

// The names as the catalogue writes them, by value.
inline constexpr std::string_view kItemCategoryNames[] = {"SKIN", "HAT", "PET", "EMOJI"};
inline constexpr std::string_view kItemBuyNames[] = {"CURRENCY", "VIDEO"};
inline constexpr std::string_view kTypeSkinNames[] = {"BASIC", "STAR", "PREMIUM"};

// One of the four categories (a stored or computed value may be anything).
inline bool IsItemCategory(E_ITEM_CATEGORY c) {
    return static_cast<std::int32_t>(c) >= 0 && static_cast<std::int32_t>(c) <= 3;
}
