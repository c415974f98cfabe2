/*
 * Derives an item's ownership from one stored integer and, while nothing is stored, from the shown
 * level. Setup has to run first, because the state is read and written under the key it builds.
 * The id in use is kept apart from this, under one key per category.
 */
#include "shop/IItem.h"

#include "persistence/ConstrainsProperty.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/InUse.h"

void IItem::Setup() { _itemTypeString = std::string(kindName()) + std::to_string(id); }

std::int32_t IItem::StoredState() const { return engine::PlayerPrefs::GetInt(_itemTypeString, 0); }

E_ITEM_TYPE IItem::GetItemType() const {
    // Tested before IsUnlock, which answers false for a bought item and would let it fall through
    // to LOCK.
    if (StoredState() == 2) return E_ITEM_TYPE::BOUGHT;
    if (IsUnlock()) return E_ITEM_TYPE::UNLOCK;
    return E_ITEM_TYPE::LOCK;
}

void IItem::Buy(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
}

bool IItem::IsBought() const { return StoredState() == 2; }

bool IItem::IsUnlock() const {
    const std::int32_t v = StoredState();
    if (v == 2) return false;
    if (v != 0) return true;
    // Nothing stored, so the level decides: with require 5 the answer is false at shown level 4
    // and true at 5.
    return ConstrainsProperty::LevelShow() >= require;
}

bool IItem::IsLock() const {
    const std::int32_t v = StoredState();
    if (v == 1 || v == 2) return false;
    if (v != 0) return true;
    return ConstrainsProperty::LevelShow() < require;
}

void IItem::SetUnlock() { engine::PlayerPrefs::SetInt(_itemTypeString, 1); }

void IItem::SetBought() { engine::PlayerPrefs::SetInt(_itemTypeString, 2); }

void IItem::SetUsing() {
    const std::string_view key = InUseKey(category);
    if (!key.empty()) engine::PlayerPrefs::SetInt(key, id);
}

std::int32_t IItem::GetIDUsing() const {
    const std::string_view key = InUseKey(category);
    if (key.empty()) return -1;
    return engine::PlayerPrefs::GetInt(key, InUseDefault(category));
}
