#pragma once
// What a pick does in each outfit slot, shared by the player's and the opponent's keepers.
#include <vector>

#include "platform/Ref.h"

class OutfitController;
class EmojiScoreDisplay;

// Dresses the character in option `option` of `slot` through the level's outfit controller:
// 0 top, 1 shoes, 2 dress, 3 hair, 4 bottom, 5 glasses, 7 gloves (no base garment hidden);
// slot 6 and any other slot change nothing.
void DressSlot(OutfitController* outfit, int slot, int option);

// Writes the emoji score of slots 0..4 (0 top, 1 shoes, 2 skirt, 3 hair, 4 trousers);
// other slots have no face.
void SetSlotEmojiScore(EmojiScoreDisplay* display, int slot, int emojiScore);

// The points of option `option` of `slot` in the level being played (0 without a LevelManager).
int PickPoints(int slot, int option);

// A keeper's outfit score: the sum of its scored picks, minus 10 from four picks on.
int OutfitScore(const std::vector<int>& scoredPicks, int sum);

// The level's entry of a per-level outfit list. A level the list does not have (a template
// with fewer levels than the content) falls back to entry 0 with a warning naming `owner`;
// an empty list gives an absent controller, and picks then dress nothing.
engine::Ref<OutfitController> PickLevelOutfit(const std::vector<engine::Ref<OutfitController>>& list, int level,
                                              const char* owner);
