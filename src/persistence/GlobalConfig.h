#pragma once
// Prepares the catalogue at start-up (item keys; the first skin, effect and finishing move
// always owned), answers the catalogue lookups of the match and the shop (heart prize skin,
// random opponent names, first unowned items), keeps per-category trial item ids, and has a
// test mode that starts the game at a chosen level.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/Singleton.h"
#include "persistence/content/ContentTypes.h"
#include "platform/Ref.h"
#include "shop/ItemKinds.h"

class DataShopSkinScriptable;

class GlobalConfig : public Fernquill::Utils::SingletonMono<GlobalConfig> {
public:
    bool isTool = false;                   // test mode: every start plays `levelTest`
    std::int32_t levelTest = 0;
    std::vector<content::Color> colorDrop;  // pastel colours (from the installed content)
    std::vector<std::string> nameArr;      // the opponent name pool, split at set-up

    GlobalConfig();

    // Base registration, then SetUpBase (a duplicate only removes itself).
    void Awake() override;
    // Splits the name pool, sets up the item keys of skins, hats and emojis and marks the
    // first of each bought; in test mode stores `levelTest` as the shown and played level.
    // Runs at creation and again when the remote configuration has loaded.
    void SetUpBase();

    std::string GetRdName() const;
    // The first skin, in list order, not bought and of class STAR; absent when none.
    engine::Ref<IItem> GetItemHeartBonus() const;
    // The first item of `category`'s list not bought; absent when all are, or for a category
    // outside the four.
    engine::Ref<IItem> GetItemNoBoughtInList(E_ITEM_CATEGORY category) const;
    // The first unowned item, looking through skins, emojis, hats, then pets.
    engine::Ref<IItem> GetItemReward() const;
    // A random skin not bought; absent when every skin is bought.
    engine::Ref<SkinItem> GetRdSkinItemLock() const;
    // A random entry of `colorDrop`; white when it is empty.
    content::Color GetRdPastelColor() const;

    void SetIdItemShopCharacter(E_ITEM_CATEGORY category, std::int32_t id);
    void SetOffTrialItemShopCharacter();
    // The trial id of `category` when above 0, else its id in use (as stored: index with
    // UsingIndexIn's rule). A category outside the four answers the previous answer.
    std::int32_t GetIdItemShopCharacter(E_ITEM_CATEGORY category);

    std::int32_t _idSkinItemTrial = -1;
    std::int32_t _idSEmojiItemTrial = -1;
    std::int32_t _idHatItemTrial = -1;
    std::int32_t _idPetItemTrial = -1;
    std::int32_t _temp = -1;

private:
    // The catalogue of the scene's DataManager (a set-up fault when there is none).
    DataShopSkinScriptable& Catalogue() const;
};
