/*
 * Carries a pick from the character's base garments to the concept set: a select method hides the
 * base lists the pick replaces, if it has any, then forwards the option, which the set shows. Base
 * garments are only hidden here; nothing in this class shows them again.
 */
#include "outfits/OutfitController.h"

#include "platform/Assert.h"
#include "platform/GameObject.h"

void OutfitController::Start() {
    levelConceptsController = GetComponent<LevelConceptsController>();
}

// Repeats the lookup while the reference is absent, so a pick may come before Start. The select
// methods use the result unchecked, hence the assertion.
LevelConceptsController* OutfitController::concepts() {
    if (!levelConceptsController) levelConceptsController = GetComponent<LevelConceptsController>();
    ENGINE_ASSERT(
        levelConceptsController,
        "an OutfitController needs a LevelConceptsController on the same object: add it in the runner template");
    return levelConceptsController.get();
}

void OutfitController::HideBase(const GarmentList& list) {
    for (const auto& garment : list)
        if (garment && garment->activeSelf()) garment->SetActive(false);
}

void OutfitController::selectTshirtOutfits(int itemIndex) {
    HideBase(bikinniTop);
    concepts()->selectTshirtItem(itemIndex);
}

void OutfitController::selectShoeOutfits(int itemIndex) {
    HideBase(shoes);
    concepts()->selectShoeItem(itemIndex);
}

// A dress stands in for both base pieces, while a top or a bottom hides just one.
void OutfitController::selectDressOutfits(int itemIndex) {
    HideBase(bikinniBottom);
    HideBase(bikinniTop);
    concepts()->selectDressItem(itemIndex);
}

void OutfitController::selectHairOutfits(int itemIndex) {
    HideBase(hair);
    concepts()->selectHairItem(itemIndex);
}

void OutfitController::selectBottomOutfits(int itemIndex) {
    HideBase(bikinniBottom);
    concepts()->selectBottomItem(itemIndex);
}

void OutfitController::selectGlassesOutfits(int itemIndex) {
    HideBase(bikinniBottom);
    concepts()->selectGlassesItem(itemIndex);
}

void OutfitController::selectGlovesOutfits(int itemIndex) {
    concepts()->selectGlovesItem(itemIndex);
}
