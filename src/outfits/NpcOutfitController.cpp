/*
 * Makes the opponent's picks in two steps: changeOutfit dresses and rates a random option at once,
 * and updateNpcOutfitProgress later adds its points to the score. The pending `selectedItem` links
 * the two, so a second apply without a new pick adds nothing, and a new pick before the apply
 * replaces the old one unscored.
 */
#include "outfits/NpcOutfitController.h"

#include "match/LevelManager.h"
#include "outfits/EmojiController.h"
#include "outfits/OutfitSlots.h"
#include "outfits/OwnInstance.h"
#include "platform/Random.h"

void NpcOutfitController::Awake() {
    RegisterOwnInstance(instance, *this);
}

void NpcOutfitController::Start() {
    currentLevel = LevelManager::instance ? LevelManager::instance->getCurrentLevelIndex() : 0;
    numberScore.clear();
    selectedItem = -1;
    _currentOufitController = PickLevelOutfit(outfitController, currentLevel, "NpcOutfitController");
}

void NpcOutfitController::changeOutfit(int slot) {
    itemIndex = slot;
    // The upper bound is exclusive, so the options are 0, 1 and 2.
    selectedItem = engine::Random::Range(0, 3);
    // Gloves go straight to the set, as the player's gloves do: no base garment is hidden.
    DressSlot(_currentOufitController.get(), slot, selectedItem);
    _currentPointItem = PickPoints(slot, selectedItem);
    // The plus one keeps a pick worth 0 points apart from an emoji score of 0, which means none.
    SetSlotEmojiScore(EmojiController::instance.get(), slot, _currentPointItem + 1);
}

void NpcOutfitController::updateNpcOutfitProgress() {
    if (selectedItem < 0) return;
    const int points = PickPoints(itemIndex, selectedItem);
    _currentPointItem = points;
    numberScore.push_back(points);
    outfitScore += points;
    SetSlotEmojiScore(EmojiController::instance.get(), itemIndex, points + 1);
    selectedItem = -1;
}

int NpcOutfitController::getOutfitScore() const {
    return OutfitScore(numberScore, outfitScore);
}
