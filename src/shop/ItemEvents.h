#pragma once
// The four typed events through which an item card reports to the shop. Each is its own
// type, so a listener meant for one cannot be added to another by mistake.
#include <cstdint>

#include "platform/Event.h"
#include "shop/ItemEnums.h"

class IItem;

// The card was pressed: (item id, category).
class EventItem : public engine::Event<std::int32_t, E_ITEM_CATEGORY> {};
// The card's watch-video button was pressed: (item id, category).
class EventItemWatchAds : public engine::Event<std::int32_t, E_ITEM_CATEGORY> {};
// A selected card's item is bought and has just been made the one in use: (category).
class EventUsedItem : public engine::Event<E_ITEM_CATEGORY> {};
// A card has been selected: (the item).
class EventShowBtnSuppItem : public engine::Event<IItem&> {};
