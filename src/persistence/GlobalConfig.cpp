/*
 * Prepares the stored item state and answers lookups over the catalogue. Awake registers the
 * component through the singleton base, then SetUpBase fills the name pool and the item keys from
 * DataManager, which must already hold its records. The lookups walk the catalogue lists and ask
 * items at the time of the call whether they are bought. Trial ids live only in these fields and
 * take precedence over the stored ids in use.
 */
#include "persistence/GlobalConfig.h"

#include "persistence/ConstrainsProperty.h"
#include "persistence/DataManager.h"
#include "persistence/content/GameContent.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shop/InUse.h"

namespace {

constexpr const char* kKeyCurrentLevelIndex = "CurrentLevelIndex";

// Setup runs on the whole list before the first item is marked bought, because the purchase is
// stored under the key that Setup prepares. An empty list must return early, since front() on it
// is undefined.
template <class T>
void SetUpList(const std::vector<std::unique_ptr<T>>& list, const char* what) {
    for (const auto& item : list) item->Setup();
    if (list.empty()) {
        engine::Log::Error(std::string("GlobalConfig: the catalogue has no ") + what + "; none can be owned");
        return;
    }
    list.front()->SetBought();
}

// The catalogue keeps ownership; the returned Ref only points at the item inside its unique_ptr.
template <class T>
engine::Ref<IItem> FirstNotBought(const std::vector<std::unique_ptr<T>>& list) {
    for (const auto& item : list)
        if (!item->IsBought()) return engine::Ref<IItem>(item.get());
    return {};
}

}  // namespace

GlobalConfig::GlobalConfig() {
    if (content::GameContent* installed = content::InstalledContentOrNull()) colorDrop = installed->colorDrop;
}

void GlobalConfig::Awake() {
    // Registration has to come first, so that the check below can tell the registered component
    // from a duplicate. A duplicate must not reach SetUpBase, which writes saved values.
    SingletonMono::Awake();
    if (Instance().get() != this) return;  // a duplicate: it is removing itself
    SetUpBase();
}

DataShopSkinScriptable& GlobalConfig::Catalogue() const {
    auto data = DataManager::Instance();
    ENGINE_ASSERT(data && data->dataShopSkinScriptable,
                  "GlobalConfig needs a DataManager with the catalogue in its scene: add one (it takes the "
                  "installed content) before GlobalConfig");
    return *data->dataShopSkinScriptable;
}

void GlobalConfig::SetUpBase() {
    auto data = DataManager::Instance();
    ENGINE_ASSERT(data && data->dataMapScriptable,
                  "GlobalConfig needs a DataManager with the map data in its scene: add one before GlobalConfig");
    // Assigned, not appended, so a second run of set-up does not double the pool.
    nameArr = content::SplitNamePool(data->dataMapScriptable->Name);

    DataShopSkinScriptable& cat = Catalogue();
    SetUpList(cat.skinItems, "skins");
    SetUpList(cat.hatItems, "hats");
    SetUpList(cat.emojiItems, "emojis");
    // Pets are not prepared: their keys stay empty and none is owned.

    if (isTool) {
        // Both keys are overwritten on every run: with levelTest 7, the shown level and the table
        // index both go back to 7, whatever was reached before.
        ConstrainsProperty::LevelShow(levelTest);
        engine::PlayerPrefs::SetInt(kKeyCurrentLevelIndex, levelTest);
    }
}

std::string GlobalConfig::GetRdName() const {
    if (nameArr.empty()) return {};
    return nameArr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(nameArr.size())))];
}

engine::Ref<IItem> GlobalConfig::GetItemHeartBonus() const {
    for (const auto& skin : Catalogue().skinItems)
        if (!skin->IsBought() && skin->typeSkin == TypeSkin::STAR) return engine::Ref<IItem>(skin.get());
    return {};
}

engine::Ref<IItem> GlobalConfig::GetItemNoBoughtInList(E_ITEM_CATEGORY category) const {
    const DataShopSkinScriptable& cat = Catalogue();
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: return FirstNotBought(cat.skinItems);
        case E_ITEM_CATEGORY::HAT: return FirstNotBought(cat.hatItems);
        case E_ITEM_CATEGORY::PET: return FirstNotBought(cat.petItems);
        case E_ITEM_CATEGORY::EMOJI: return FirstNotBought(cat.emojiItems);
    }
    return {};
}

// The order in the braces is the priority: with every skin bought and emoji 2 the first one
// unowned, emoji 2 is returned even if hats are still unowned.
engine::Ref<IItem> GlobalConfig::GetItemReward() const {
    for (E_ITEM_CATEGORY c : {E_ITEM_CATEGORY::SKIN, E_ITEM_CATEGORY::EMOJI, E_ITEM_CATEGORY::HAT, E_ITEM_CATEGORY::PET})
        if (auto item = GetItemNoBoughtInList(c)) return item;
    return {};
}

// Unowned skins are gathered first so that one draw is enough: if only skins 1 and 4 are unowned,
// the index picks between two candidates.
engine::Ref<SkinItem> GlobalConfig::GetRdSkinItemLock() const {
    std::vector<SkinItem*> candidates;
    for (const auto& skin : Catalogue().skinItems)
        if (!skin->IsBought()) candidates.push_back(skin.get());
    if (candidates.empty()) return {};
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

content::Color GlobalConfig::GetRdPastelColor() const {
    if (colorDrop.empty()) return content::Color(1.0f);
    return colorDrop[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colorDrop.size())))];
}

void GlobalConfig::SetIdItemShopCharacter(E_ITEM_CATEGORY category, std::int32_t id) {
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: _idSkinItemTrial = id; break;
        case E_ITEM_CATEGORY::HAT: _idHatItemTrial = id; break;
        case E_ITEM_CATEGORY::PET: _idPetItemTrial = id; break;
        case E_ITEM_CATEGORY::EMOJI: _idSEmojiItemTrial = id; break;
    }
}

// -1 fails the "above 0" test in GetIdItemShopCharacter, so every category falls back to its
// stored id.
void GlobalConfig::SetOffTrialItemShopCharacter() {
    _idSkinItemTrial = _idSEmojiItemTrial = _idHatItemTrial = _idPetItemTrial = -1;
}

std::int32_t GlobalConfig::GetIdItemShopCharacter(E_ITEM_CATEGORY category) {
    std::int32_t trial;
    switch (category) {
        case E_ITEM_CATEGORY::SKIN: trial = _idSkinItemTrial; break;
        case E_ITEM_CATEGORY::HAT: trial = _idHatItemTrial; break;
        case E_ITEM_CATEGORY::PET: trial = _idPetItemTrial; break;
        case E_ITEM_CATEGORY::EMOJI: trial = _idSEmojiItemTrial; break;
        default: return _temp;
    }
    // What GetIDUsing of the category's first item answers (it depends on the category only).
    _temp = trial > 0 ? trial : engine::PlayerPrefs::GetInt(InUseKey(category), InUseDefault(category));
    return _temp;
}
