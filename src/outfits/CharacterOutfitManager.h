#pragma once
// The player's single pick-and-score keeper: a pick dresses the character at once and stays
// pending until the player's next apply, which scores it (hearts, score list and total,
// emoji score, a praise effect from 7 points).
#include <vector>

#include "outfits/OutfitController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class CharacterOutfitManager : public engine::Component {
public:
    static inline engine::Ref<CharacterOutfitManager> instance;

    std::vector<engine::Ref<OutfitController>> outfitController;  // one per level
    engine::Ref<OutfitController> _currentOufitController;
    int currentLevel = 0;
    int _currentAvatar = 0;          // outfit slot of the latest pick
    int currentOufitIndex = -1;      // option of the pending pick; -1: none pending
    int _currentEmojiPointItem = 0;  // points of the latest pick, read at pick time
    int _currentPointItem = 0;       // points of the latest scored pick
    std::vector<int> numberScore;    // points of every scored pick, in scoring order
    int outfitScoreVal = 0;

    void Awake() override;
    void Start() override;

    void changeOutfit(int index, int avataIndex, bool isRandom);
    void updatePlayerFeedbackProgress();
    // The outfit score: the sum of the scored picks, minus 10 from four picks on.
    int getScorevalue() const;
};
