/*
 * Gives the match its current level's data: name, colour, pictures and points. The constructor
 * copies references to the installed level cards, and the getters go through getCurrentLevelData,
 * which reads the stored index anew on each call.
 */
#include "match/LevelManager.h"

#include "persistence/StoredIndex.h"
#include "persistence/content/GameContent.h"
#include "outfits/OwnInstance.h"
#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"

int StoredLevelIndex(std::size_t levelCount) {
    // This 0 is not a usable index; getCurrentLevelIndex asserts that there are levels before it
    // asks.
    if (levelCount == 0) return 0;
    const std::int32_t stored = engine::PlayerPrefs::GetInt(LevelManager::KeyCurrentLevelIndex, 0);
    return StoredIndexOrFirst(LevelManager::KeyCurrentLevelIndex, stored, levelCount);
}

LevelManager::LevelManager() {
    // Without installed content the list stays empty, and the assertion fires at first use instead
    // of here.
    if (content::GameContent* installed = content::InstalledContentOrNull())
        for (const auto& card : installed->levelsData) levelsData.emplace_back(card.get());
}

void LevelManager::Awake() { RegisterOwnInstance(instance, *this); }

void LevelManager::Start() { levelName = getConceptName(); }

int LevelManager::getCurrentLevelIndex() const {
    ENGINE_ASSERT(!levelsData.empty(), "LevelManager has no levels: install the content before building the scene");
    return StoredLevelIndex(levelsData.size());
}

Cards& LevelManager::getCurrentLevelData() const {
    const engine::Ref<Cards>& card = levelsData[static_cast<std::size_t>(getCurrentLevelIndex())];
    ENGINE_ASSERT(card, "LevelManager's level data is gone: the content was reset while a match scene was live");
    return *card;
}

const std::string& LevelManager::getConceptName() const { return getCurrentLevelData().concepttemName; }

content::Color32 LevelManager::getConceptColor() const { return getCurrentLevelData().color; }

// Returns a reference, so the empty result is a member that outlives the call.
const std::vector<content::Sprite>& LevelManager::getCurrentLevelSprite(int avatarIndex) const {
    if (const auto* list = getCurrentLevelData().pictures(avatarIndex)) return *list;
    return _noSprites;
}

// A slot without points scores 0 silently, while an unknown option also logs a warning: with 3
// options, ids 0 to 2 score and 3 warns.
int LevelManager::GetPointItem(int avatarIndex, int id) const {
    const auto* points = getCurrentLevelData().points(avatarIndex);
    if (!points) return 0;
    if (id < 0 || static_cast<std::size_t>(id) >= points->size()) {
        engine::Log::Warning("LevelManager: slot " + std::to_string(avatarIndex) + " has no option " +
                             std::to_string(id) + "; it scores 0");
        return 0;
    }
    return static_cast<int>((*points)[static_cast<std::size_t>(id)]);
}
