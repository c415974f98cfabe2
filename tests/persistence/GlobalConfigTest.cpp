/*
 * Starts the game's DataManager and GlobalConfig on a catalogue and checks what they store and
 * hand out. SmallContent makes a catalogue small enough to predict each answer, while other tests
 * use the shipped one; Start then builds a scene whose set-up fills the preferences. Ownership
 * lives in PlayerPrefs under one key per item, so tests reset the store first and buy items
 * through SetBought to move a search on to its next candidate. The content is installed before
 * Start because the set-up works on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "persistence/ConstrainsProperty.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/ContentTestUtil.h"
#include "platform/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// A catalogue with the given skin classes, two hats, two emojis, one pet, and a name pool.
std::unique_ptr<content::GameContent> SmallContent(const std::vector<TypeSkin>& skins, std::string names = "Ava") {
    auto c = std::make_unique<content::GameContent>();
    auto& cat = c->dataShopSkinScriptable;
    // The index becomes the id, so a skin's place in the list passed in also names its stored key,
    // such as SkinItem4 for the fifth.
    for (std::size_t i = 0; i < skins.size(); ++i) {
        auto s = std::make_unique<SkinItem>();
        s->id = static_cast<int>(i);
        s->typeSkin = skins[i];
        cat.skinItems.push_back(std::move(s));
    }
    for (int i = 0; i < 2; ++i) {
        auto h = std::make_unique<HatItem>();
        h->id = i;
        h->category = E_ITEM_CATEGORY::HAT;
        cat.hatItems.push_back(std::move(h));
        auto e = std::make_unique<EmojiItem>();
        e->id = i;
        e->category = E_ITEM_CATEGORY::EMOJI;
        cat.emojiItems.push_back(std::move(e));
    }
    auto p = std::make_unique<PetItem>();
    p->category = E_ITEM_CATEGORY::PET;
    cat.petItems.push_back(std::move(p));
    c->dataMapScriptable.Name = std::move(names);
    return c;
}

// A start of the game: the scene's DataManager and GlobalConfig, test mode as given.
GlobalConfig& Start(engine::Engine& e, bool isTool = false, int levelTest = 0) {
    GlobalConfig* config = nullptr;
    contenttest::BuildScene(e, [&](engine::Scene& scene) {
        auto& o = scene.CreateGameObject("config");
        o.AddComponent<DataManager>();
        config = &o.AddComponent<GlobalConfig>();
        // Set while the scene is still being built, so both values are in place when the set-up
        // reads them.
        config->isTool = isTool;
        config->levelTest = levelTest;
    });
    return *config;
}

std::set<std::string> Keys() {
    std::set<std::string> keys;
    for (const auto& e : engine::PlayerPrefs::Dump()) keys.insert(e.key);
    return keys;
}

}  // namespace

TEST(GlobalConfig, AFreshInstallOwnsTheFirstSkinHatAndEmojiAndNoPet) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    Start(e);
    EXPECT_EQ(Keys(), (std::set<std::string>{"EmojiItem0", "HatItem0", "SkinItem0"}));
    // The stored mark of an owned item is 2.
    for (const char* key : {"EmojiItem0", "HatItem0", "SkinItem0"}) EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 2);
    EXPECT_EQ(content->dataShopSkinScriptable.petItems[0]->itemTypeString(), "");
    EXPECT_EQ(content->dataShopSkinScriptable.skinItems[12]->itemTypeString(), "SkinItem12");
}

TEST(GlobalConfig, SettingUpAgainKeepsEveryStoredValue) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::SetInt("SkinItem0", 0);  // whatever the store held, the first skin is owned
    engine::PlayerPrefs::SetInt("SkinItem3", 1);
    engine::PlayerPrefs::SetInt("User_Data_UsedSkin", 3);
    GlobalConfig& config = Start(e);
    const auto once = engine::PlayerPrefs::Dump();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SkinItem0"), 2);
    config.SetUpBase();  // as the remote configuration does when it has loaded
    const auto twice = engine::PlayerPrefs::Dump();
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].key, twice[i].key);
        EXPECT_EQ(once[i].value, twice[i].value) << once[i].key;
    }
    // Setting up twice must replace the name list; appending would give 182 names.
    EXPECT_EQ(config.nameArr.size(), 91u);
}

TEST(GlobalConfig, HeartBonusSkipsBoughtAndNonStarSkins) {
    using T = TypeSkin;
    // Index 0 is owned from the start and 1, 3 and 5 are BASIC, so only 2 and 4 can be offered.
    // Buying 2 moves the answer to 4, and buying 4 leaves none, which comes back as an empty
    // reference.
    content::ScopedContent content(SmallContent({T::BASIC, T::BASIC, T::STAR, T::BASIC, T::STAR, T::BASIC}));
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    GlobalConfig& config = Start(e);
    auto& skins = content->dataShopSkinScriptable.skinItems;
    skins[2]->SetBought();
    EXPECT_EQ(config.GetItemHeartBonus().get(), skins[4].get());
    skins[4]->SetBought();
    EXPECT_FALSE(config.GetItemHeartBonus());
}

TEST(GlobalConfig, FirstUnownedItemsAndRandomLockedSkins) {
    content::ScopedContent content(SmallContent({TypeSkin::BASIC, TypeSkin::STAR, TypeSkin::PREMIUM}));
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    GlobalConfig& config = Start(e);
    auto& cat = content->dataShopSkinScriptable;
    // Skin 0 is already owned after Start, so the first unowned one is 1; its STAR class does not
    // keep it from being offered here.
    EXPECT_EQ(config.GetItemReward().get(), cat.skinItems[1].get());
    cat.skinItems[1]->SetBought();
    // One locked skin is left, so a random draw can only give 2. Fifty draws would expose one that
    // sometimes picks an owned skin.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(config.GetRdSkinItemLock().get(), cat.skinItems[2].get());
    cat.skinItems[2]->SetBought();
    EXPECT_FALSE(config.GetRdSkinItemLock());
    // Then emojis, hats and pets, in that order.
    EXPECT_EQ(config.GetItemReward().get(), cat.emojiItems[1].get());
    cat.emojiItems[1]->SetBought();
    EXPECT_EQ(config.GetItemReward().get(), cat.hatItems[1].get());
    cat.hatItems[1]->SetBought();
    // No pet is granted at the start, so the one at index 0 is still to be had, unlike the hat and
    // emoji at that index.
    EXPECT_EQ(config.GetItemReward().get(), cat.petItems[0].get());
    EXPECT_FALSE(config.GetItemNoBoughtInList(static_cast<E_ITEM_CATEGORY>(9)));
}

TEST(GlobalConfig, AnEmptyNameBetweenTwoCommasCanBeDrawn) {
    content::ScopedContent content(SmallContent({TypeSkin::BASIC}, "Ava,,Bella"));
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    GlobalConfig& config = Start(e);
    EXPECT_EQ(config.nameArr, (std::vector<std::string>{"Ava", "", "Bella"}));
    std::set<std::string> drawn;
    // With three names, 200 draws make it practically certain that each turns up, as long as the
    // odds are roughly even.
    for (int i = 0; i < 200; ++i) drawn.insert(config.GetRdName());
    EXPECT_EQ(drawn, (std::set<std::string>{"Ava", "", "Bella"}));
}

TEST(GlobalConfig, TestModeSetsTheLevelAtEveryStart) {
    content::ScopedContent content(contenttest::LoadShipped());
    // Reset once, outside the loop, so the second start meets the values left by the first: 10 and
    // 9 must both go back to 7.
    engine::PlayerPrefs::Reset();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        engine::Engine e;
        Start(e, true, 7);
        EXPECT_EQ(ConstrainsProperty::LevelShow(), 7);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelIndex"), 7);
        // A level reached in play is overwritten by the next start.
        ConstrainsProperty::LevelShow(10);
        engine::PlayerPrefs::SetInt("CurrentLevelIndex", 9);
    }
    // The loop left 9 in the store; levelTest is 7 again but isTool is false, so it has no effect.
    engine::Engine e;
    Start(e, false, 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelIndex"), 9);  // off: left alone
}

TEST(GlobalConfig, ShopCharacterIdIsTheTrialAboveZeroElseTheOneInUse) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    GlobalConfig& config = Start(e);
    // A value outside the handled categories, for which the getter repeats its last answer: -1 at
    // first, and later the 0 just given for the hat.
    const auto outside = static_cast<E_ITEM_CATEGORY>(5);
    EXPECT_EQ(config.GetIdItemShopCharacter(outside), -1);  // the previous answer, none yet
    engine::PlayerPrefs::SetInt("User_Data_UsedSkin", 2);
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN), 2);
    // The trial id wins over the stored 2 without replacing it, which is why clearing the trial
    // below brings 2 back.
    config.SetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN, 3);
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN), 3);
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::HAT), 0);  // other categories keep theirs
    EXPECT_EQ(config.GetIdItemShopCharacter(outside), 0);
    config.SetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN, 0);  // 0 counts as none
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN), 2);
    config.SetIdItemShopCharacter(E_ITEM_CATEGORY::PET, 1);
    config.SetIdItemShopCharacter(outside, 4);  // changes nothing
    // Ends the pet's trial, so the pet falls back to -1 with none in use.
    config.SetOffTrialItemShopCharacter();
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::PET), -1);
    EXPECT_EQ(config.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN), 2);
}
