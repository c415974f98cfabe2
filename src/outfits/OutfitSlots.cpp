/*
 * Keeps the slot numbering and the scoring rules in one place for both keepers. PickLevelOutfit
 * chooses the controller a keeper holds; a pick then goes through DressSlot to be worn, PickPoints
 * to be valued and SetSlotEmojiScore to reach its face, and OutfitScore turns the scored picks
 * into the result. The functions hold no state of their own.
 */
#include "outfits/OutfitSlots.h"

#include <string>

#include "match/LevelManager.h"
#include "outfits/EmojiScoreDisplay.h"
#include "outfits/OutfitController.h"
#include "platform/Log.h"

void DressSlot(OutfitController* outfit, int slot, int option) {
    // An absent controller from PickLevelOutfit ends up here: the pick is not worn, but the caller
    // can still score it.
    if (!outfit) return;
    switch (slot) {
        case 0:
            outfit->selectTshirtOutfits(option);
            break;
        case 1:
            outfit->selectShoeOutfits(option);
            break;
        case 2:
            outfit->selectDressOutfits(option);
            break;
        case 3:
            outfit->selectHairOutfits(option);
            break;
        case 4:
            outfit->selectBottomOutfits(option);
            break;
        case 5:
            outfit->selectGlassesOutfits(option);
            break;
        case 7:
            outfit->selectGlovesOutfits(option);
            break;
        default:
            break;  // slot 6 (necklace) has no garments
    }
}

// Slot numbers are not the display's body positions: shoes are slot 1 here but position 3 there.
void SetSlotEmojiScore(EmojiScoreDisplay* display, int slot, int emojiScore) {
    if (!display) return;
    switch (slot) {
        case 0:
            display->tshirtScore = emojiScore;
            break;
        case 1:
            display->shoesScore = emojiScore;
            break;
        case 2:
            display->skirtScore = emojiScore;
            break;
        case 3:
            display->hairScore = emojiScore;
            break;
        case 4:
            display->pantScore = emojiScore;
            break;
        default:
            break;
    }
}

int PickPoints(int slot, int option) {
    return LevelManager::instance ? LevelManager::instance->GetPointItem(slot, option) : 0;
}

int OutfitScore(const std::vector<int>& scoredPicks, int sum) {
    // Three picks with a sum of 24 stay at 24, while four with a sum of 30 give 20.
    return scoredPicks.size() < 4 ? sum : sum - 10;
}

engine::Ref<OutfitController> PickLevelOutfit(const std::vector<engine::Ref<OutfitController>>& list, int level,
                                              const char* owner) {
    if (level >= 0 && level < static_cast<int>(list.size())) return list[static_cast<std::size_t>(level)];
    engine::Log::Warning(std::string(owner) + ": no outfit objects for level " + std::to_string(level) + " (it has " +
                         std::to_string(list.size()) + "); the first level's are used");
    // Calling front() on an empty vector is undefined, so the empty list is handled first.
    return list.empty() ? engine::Ref<OutfitController>() : list.front();
}
