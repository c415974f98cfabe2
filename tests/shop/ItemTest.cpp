/*
 * Checks that a shop item keeps no ownership state of its own: the lock, unlock and bought answers
 * come from an integer in PlayerPrefs, with the shown level as fallback. The item's category leads
 * to a second stored integer, the id in use, which UsingIndexIn turns into a list index.
 * PlayerPrefs is shared by the tests, so those that depend on stored values reset it before they
 * write or read.
 */
#include <gtest/gtest.h>

#include "persistence/ConstrainsProperty.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/ContentTestUtil.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/InUse.h"
#include "shop/ItemKinds.h"

namespace {

// Items are catalogue records (not copyable): set one up in place.
SkinItem& Prepare(SkinItem& s, int id, int require) {
    // The id goes in before Setup because the PlayerPrefs key, empty until then, carries it.
    s.id = id;
    s.require = require;
    s.Setup();
    return s;
}

}  // namespace

TEST(ShopItem, OwnershipFollowsTheStoredStateAndTheShownLevel) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int level;   // -1: LevelShow never set (1)
        int require;
        E_ITEM_TYPE type;
        bool unlock, lock;
    };
    // A stored 1 or 2 wins over the level. With nothing stored, the level must reach require: 4
    // against 5 is locked, 5 against 5 is unlocked. IsLock is not the inverse of IsUnlock: a
    // stored 2 makes both false, a stored 7 makes both true.
    const Case cases[] = {
        {"below its level", -1, 4, 5, E_ITEM_TYPE::LOCK, false, true},
        {"at its level", -1, 5, 5, E_ITEM_TYPE::UNLOCK, true, false},
        {"never-set level counts as 1", -1, -1, 1, E_ITEM_TYPE::UNLOCK, true, false},
        {"never-set level below 2", -1, -1, 2, E_ITEM_TYPE::LOCK, false, true},
        {"stored 1 below its level", 1, 1, 5, E_ITEM_TYPE::UNLOCK, true, false},
        {"bought below its level", 2, 1, 5, E_ITEM_TYPE::BOUGHT, false, false},
        {"bought at its level", 2, 9, 5, E_ITEM_TYPE::BOUGHT, false, false},
        {"a value never written", 7, 9, 5, E_ITEM_TYPE::UNLOCK, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::Reset();
        SkinItem item;
        Prepare(item, 3, c.require);
        // Written after set-up, so the expectations hold only if the item reads the store when
        // asked.
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("SkinItem3", c.stored);
        if (c.level >= 0) ConstrainsProperty::LevelShow(c.level);
        EXPECT_EQ(item.GetItemType(), c.type);
        EXPECT_EQ(item.IsUnlock(), c.unlock);
        EXPECT_EQ(item.IsLock(), c.lock);
        EXPECT_EQ(item.IsBought(), c.stored == 2);
    }
}

TEST(ShopItem, KeysAreTheKindNameAndTheIdAndSettingUpTwiceKeepsThem) {
    engine::PlayerPrefs::Reset();
    HatItem hat;
    EXPECT_EQ(hat.itemTypeString(), "");  // before set-up
    hat.id = 0;
    hat.Setup();
    // A second run must rebuild the key, not append to it, or the result would be HatItem00.
    hat.Setup();
    EXPECT_EQ(hat.itemTypeString(), "HatItem0");
    EmojiItem emoji;
    emoji.id = 12;
    emoji.Setup();
    EXPECT_EQ(emoji.itemTypeString(), "EmojiItem12");
    SkinItem skin;
    Prepare(skin, 3, 0);
    skin.SetUnlock();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SkinItem3"), 1);
    skin.SetBought();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SkinItem3"), 2);
}

TEST(ShopItem, BuyAnswersFalseOnceAtOnce) {
    PetItem pet;
    int calls = 0;
    // Starts as true so that a false afterwards proves the callback ran. The counter is read right
    // after Buy returns, so a postponed answer would leave it at 0.
    bool answer = true;
    pet.Buy([&](bool ok) {
        ++calls;
        answer = ok;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(answer);
}

TEST(ShopItem, InUseIdsByCategory) {
    engine::PlayerPrefs::Reset();
    // These keep their default category, which acts as SKIN below.
    SkinItem skin, first, odd;
    Prepare(skin, 4, 0);
    Prepare(first, 0, 0);
    Prepare(odd, 2, 0);
    HatItem hat;
    PetItem pet;
    pet.category = E_ITEM_CATEGORY::PET;
    hat.category = E_ITEM_CATEGORY::HAT;
    EXPECT_EQ(skin.GetIDUsing(), 0);
    EXPECT_EQ(hat.GetIDUsing(), 0);
    EXPECT_EQ(pet.GetIDUsing(), -1);  // no pet
    skin.SetUsing();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("User_Data_UsedSkin"), 4);
    EXPECT_EQ(first.GetIDUsing(), 4);  // any item of the list answers for it

    // With a category that has no in-use key, SetUsing adds no entry and GetIDUsing gives -1, the
    // same answer as for no pet.
    odd.category = static_cast<E_ITEM_CATEGORY>(7);
    const auto before = engine::PlayerPrefs::Dump().size();
    odd.SetUsing();
    EXPECT_EQ(engine::PlayerPrefs::Dump().size(), before);
    EXPECT_EQ(odd.GetIDUsing(), -1);
}

TEST(ShopItem, AStoredInUseIdOutsideTheListIndexesTheFirstItemWithOneWarning) {
    struct Case {
        E_ITEM_CATEGORY category;
        const char* key;
        int stored;
        int index;
        int warnings;
    };
    // The list length passed below is 13, so 12 is the last index kept and 13 falls back to 0.
    // Only PET lets -1 through.
    const Case cases[] = {
        {E_ITEM_CATEGORY::SKIN, "User_Data_UsedSkin", 12, 12, 0},
        {E_ITEM_CATEGORY::SKIN, "User_Data_UsedSkin", 13, 0, 1},
        {E_ITEM_CATEGORY::HAT, "User_Data_UsedHat", -3, 0, 1},
        {E_ITEM_CATEGORY::EMOJI, "User_Data_UsedEmoji", 2147483647, 0, 1},
        {E_ITEM_CATEGORY::PET, "User_Data_UsedPet", -1, -1, 0},  // no pet is a valid answer
        {E_ITEM_CATEGORY::PET, "User_Data_UsedPet", 13, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        engine::Engine engine;  // warnings are remembered per engine
        engine::PlayerPrefs::Reset();
        engine::PlayerPrefs::SetInt(c.key, c.stored);
        engine::LogCapture log;
        EXPECT_EQ(UsingIndexIn(c.category, 13), c.index);
        // The repeated call must give the same index without raising the warning count past 1.
        EXPECT_EQ(UsingIndexIn(c.category, 13), c.index);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.key), c.warnings);
        // The category, not the class, selects the key, so a HatItem can stand for PET here.
        HatItem any;
        any.category = c.category;
        EXPECT_EQ(any.GetIDUsing(), c.stored);  // what is stored, unchanged
    }
}

TEST(ShopItem, AFreshInstallOwnsTheFirstSkinEffectAndFinishingMove) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine engine;
    // IsBought needs a stored 2, so the wipe comes before AddConfigManagers; the other order would
    // erase whatever that call stored.
    engine::PlayerPrefs::Reset();
    contenttest::AddConfigManagers(engine);
    const auto& cat = content->dataShopSkinScriptable;
    for (E_ITEM_CATEGORY c : {E_ITEM_CATEGORY::SKIN, E_ITEM_CATEGORY::HAT, E_ITEM_CATEGORY::EMOJI}) {
        EXPECT_EQ(cat.FirstOf(c)->GetIDUsing(), 0);
        EXPECT_TRUE(cat.FirstOf(c)->IsBought());
        EXPECT_FALSE(cat.ItemAt(c, 1)->IsBought());
    }
    EXPECT_EQ(cat.FirstOf(E_ITEM_CATEGORY::PET)->GetIDUsing(), -1);
    EXPECT_FALSE(cat.FirstOf(E_ITEM_CATEGORY::PET)->IsBought());
}
