#pragma once
// One per character and level, next to that level's concept outfit set: hides the
// character's base garments that a pick replaces and forwards the pick to the set.
// Shared by the player and the opponent.
#include <vector>

#include "outfits/LevelConceptsController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class OutfitController : public engine::Component {
public:
    using GarmentList = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<LevelConceptsController> levelConceptsController;  // found on the first frame
    GarmentList bikinniTop;                                        // worn until a top or a dress is picked
    GarmentList bikinniBottom;                                     // worn until a bottom, a dress or glasses are picked
    GarmentList hair;                                              // worn until hair is picked
    GarmentList shoes;                                             // worn until shoes are picked

    void Start() override;

    void selectTshirtOutfits(int itemIndex);
    void selectShoeOutfits(int itemIndex);
    void selectDressOutfits(int itemIndex);
    void selectHairOutfits(int itemIndex);
    void selectBottomOutfits(int itemIndex);
    void selectGlassesOutfits(int itemIndex);
    void selectGlovesOutfits(int itemIndex);

    // The concept set (looked up now if the first frame has not run yet).
    LevelConceptsController* concepts();

private:
    static void HideBase(const GarmentList& list);
};
