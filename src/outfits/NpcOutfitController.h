#pragma once
// The opponent's pick-and-score keeper: a random option shortly after each station is
// entered, pending until the player's next apply, which scores it. No hearts, no praise.
#include <vector>

#include "outfits/OutfitController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class NpcOutfitController : public engine::Component {
public:
    static inline engine::Ref<NpcOutfitController> instance;

    std::vector<engine::Ref<OutfitController>> outfitController;  // one per level
    engine::Ref<OutfitController> _currentOufitController;
    int currentLevel = 0;
    int itemIndex = 0;          // outfit slot of the latest pick
    int selectedItem = -1;      // option of the pending pick; -1: none pending
    int _currentPointItem = 0;  // points of the latest pick
    std::vector<int> numberScore;
    int outfitScore = 0;

    void Awake() override;
    void Start() override;

    void changeOutfit(int slot);
    void updateNpcOutfitProgress();
    int getOutfitScore() const;
};
