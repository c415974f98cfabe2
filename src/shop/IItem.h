#pragma once
// An item the player can own: a skin, a hat (outfit-change effect), a pet or an emoji
// (finishing move). The record is catalogue data; whether the player owns it and which item
// of each category is in use live in the preference store:
//   - the item key, "<kind name><id>" (SkinItem3, HatItem0): absent or 0 not owned,
//     1 unlocked, 2 bought;
//   - the in-use key of each category (InUseKey) holding the id of the item in use.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "persistence/content/ContentTypes.h"
#include "platform/Ref.h"
#include "shop/ItemEnums.h"

class IItem : public engine::Object {
public:
    std::int32_t id = 0;       // equal to the item's position in its list
    std::int32_t price = 0;    // shown on the card; nothing charges it
    std::int32_t require = 0;  // the shown level from which the item counts as unlocked
    E_ITEM_BUY type = E_ITEM_BUY::CURRENCY;
    E_ITEM_CATEGORY category = E_ITEM_CATEGORY::SKIN;
    content::Sprite preview;   // icon on the card and the heart prize panel
    std::string mesh;          // model handle, carried with the record
    std::string material;      // material handle, carried with the record

    ~IItem() override = default;

    // "SkinItem", "HatItem", "PetItem" or "EmojiItem".
    virtual std::string_view kindName() const = 0;

    // Computes the item key; empty until this has run.
    void Setup();
    const std::string& itemTypeString() const { return _itemTypeString; }

    virtual E_ITEM_TYPE GetItemType() const;
    // No item is sold for its price: the callback hears false at once.
    virtual void Buy(const std::function<void(bool)>& callback);

    bool IsBought() const;
    bool IsUnlock() const;
    bool IsLock() const;
    bool IsBuyByVideo() const { return type == E_ITEM_BUY::VIDEO; }
    void SetUnlock();
    void SetBought();
    // Writes `id` under the in-use key of `category` (nothing for a category outside the four).
    void SetUsing();
    // What the in-use key of `category` holds (its default when absent), -1 for a category
    // outside the four. The value is stored data: use UsingIndexIn before indexing with it.
    std::int32_t GetIDUsing() const;

private:
    std::int32_t StoredState() const;  // the value under the item key, 0 when absent

    std::string _itemTypeString;
};
