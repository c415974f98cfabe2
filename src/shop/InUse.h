#pragma once
// The in-use keys of the item categories, and the one safe way to index a list with a
// stored in-use id.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shop/ItemEnums.h"

// "User_Data_UsedSkin", "User_Data_UsedHat", "User_Data_UsedPet", "User_Data_UsedEmoji";
// empty for a category outside the four.
std::string_view InUseKey(E_ITEM_CATEGORY category);
// The value of an absent in-use key: 0, but -1 (no pet) for PET.
std::int32_t InUseDefault(E_ITEM_CATEGORY category);

// The stored in-use id of `category` as an index into a list of `count` entries. A stored
// id outside 0..count-1 (a damaged or edited store) gives 0, the always-owned first item,
// with one warning. For PET, "no pet" (-1) stays -1. Never crashes, whatever is stored.
int UsingIndexIn(E_ITEM_CATEGORY category, std::size_t count);
