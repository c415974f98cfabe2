/*
 * Holds the match phase, which CharacterManager::Update checks before doing anything, and fetches
 * the heart-bonus skin once in Start, so the choice stays fixed for the match.
 */
#include "match/GameManager.h"

#include "persistence/GlobalConfig.h"
#include "outfits/OwnInstance.h"
#include "platform/Assert.h"
#include "platform/Engine.h"

void GameManager::Awake() { RegisterOwnInstance(instance, *this); }

void GameManager::Start() {
    auto config = GlobalConfig::Instance();
    ENGINE_ASSERT(config, "GameManager needs a GlobalConfig (and a DataManager) in the match scene for the "
                          "heart-bonus skin: add them in the scene builder");
    itemBonus = config->GetItemHeartBonus();
}

const char* ToString(GameManager::GameState state) {
    switch (state) {
        case GameManager::GameState::wait: return "wait";
        case GameManager::GameState::play: return "play";
        case GameManager::GameState::end: return "end";
    }
    // Reached just for a value outside the enum, such as a cast integer.
    return "unknown";
}
