/*
 * Keeps one pending pick between two calls. changeOutfit dresses the character and records the
 * slot and option, and a later pick simply replaces an earlier one that was not applied.
 * updatePlayerFeedbackProgress then scores the pending pick once and clears it, so only applied
 * picks reach the hearts and the total.
 */
#include "outfits/CharacterOutfitManager.h"

#include <string>

#include "economy/HeartController.h"
#include "match/CharacterManager.h"
#include "match/EffectManagerController.h"
#include "match/LevelManager.h"
#include "outfits/OutfitSlots.h"
#include "outfits/OwnInstance.h"
#include "outfits/PlayerEmojiController.h"
#include "platform/Log.h"
#include "platform/Random.h"

void CharacterOutfitManager::Awake() {
    RegisterOwnInstance(instance, *this);
}

void CharacterOutfitManager::Start() {
    outfitScoreVal = 0;
    currentOufitIndex = -1;
    currentLevel = LevelManager::instance ? LevelManager::instance->getCurrentLevelIndex() : 0;
    numberScore.clear();
    _currentOufitController = PickLevelOutfit(outfitController, currentLevel, "CharacterOutfitManager");
    engine::Log::Error("level" + std::to_string(currentLevel));
}

void CharacterOutfitManager::changeOutfit(int index, int avataIndex, bool isRandom) {
    // A random pick discards the option passed in.
    if (isRandom) index = engine::Random::Range(0, 3);
    if (CharacterManager::instance) CharacterManager::instance->isPickThisItem = true;
    _currentAvatar = avataIndex;
    currentOufitIndex = index;
    engine::Log::Error("Avatar " + std::to_string(avataIndex));
    _currentEmojiPointItem = PickPoints(avataIndex, index);
    DressSlot(_currentOufitController.get(), avataIndex, index);
    // The emoji display treats 0 as no score, so points are shifted by one: 0 points become emoji
    // score 1.
    SetSlotEmojiScore(PlayerEmojiController::instance.get(), avataIndex, _currentEmojiPointItem + 1);
}

void CharacterOutfitManager::updatePlayerFeedbackProgress() {
    // With no pick pending, an apply adds no hearts and no score entry.
    if (currentOufitIndex < 0) return;
    const int points = PickPoints(_currentAvatar, currentOufitIndex);
    _currentPointItem = points;
    if (auto hearts = HeartController::Instance()) hearts->AddHeart(points);
    numberScore.push_back(points);
    outfitScoreVal += points;
    SetSlotEmojiScore(PlayerEmojiController::instance.get(), _currentAvatar, points + 1);
    // Clearing the option here stops a second apply from scoring the same pick again.
    currentOufitIndex = -1;
    // 7 points are emoji score 8, the lowest score above the Normal face.
    if (points >= 7)
        if (auto effects = EffectManagerController::Instance()) effects->SpawRDEffect();
}

int CharacterOutfitManager::getScorevalue() const {
    return OutfitScore(numberScore, outfitScoreVal);
}
