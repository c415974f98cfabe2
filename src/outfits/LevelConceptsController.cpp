/*
 * Turns a pick in an outfit slot into model visibility. Each select method hands its slot's list
 * to ShowOnly, which hides the whole list and then shows a single entry, and listForSlot offers
 * the same lists by slot number. No pick is remembered here: the active flags of the models are
 * the only state, so a later pick in a slot replaces the earlier one.
 */
#include "outfits/LevelConceptsController.h"

#include <string>

#include "platform/Log.h"

namespace {
void LogPick(const char* what, int n) {
    engine::Log::Info(std::string(what) + " " + std::to_string(n));
}
}  // namespace

void LevelConceptsController::ShowOnly(const GarmentList& list, int n) {
    for (const auto& garment : list)
        if (garment) garment->SetActive(false);
    // No caller passes a negative option or has an empty list; both show nothing rather than
    // reading outside the list.
    if (list.empty() || n < 0) return;
    // A pick past the end becomes the last garment: with 3 garments, option 5 gives index 2.
    if (n >= static_cast<int>(list.size())) n = static_cast<int>(list.size()) - 1;
    // The loop above has already hidden the list, so an absent entry leaves the slot showing
    // nothing.
    if (const auto& garment = list[static_cast<std::size_t>(n)]) garment->SetActive(true);
}

// Shares the topDress list with selectTopDressItem, so a call to either replaces the garment shown
// by the other; only this one logs nothing.
void LevelConceptsController::selectTshirtItem(int selectedHairIndex) {
    ShowOnly(topDress, selectedHairIndex);
}

void LevelConceptsController::selectTopDressItem(int selectedHairIndex) {
    ShowOnly(topDress, selectedHairIndex);
    LogPick("selectTopDressItem", selectedHairIndex);
}

void LevelConceptsController::selectShoeItem(int selectedHairIndex) {
    ShowOnly(nightClubShoe, selectedHairIndex);
    LogPick("selectShoeItem", selectedHairIndex);
}

void LevelConceptsController::selectDressItem(int selectedHairIndex) {
    ShowOnly(nightDress, selectedHairIndex);
    LogPick("selectDressItem", selectedHairIndex);
}

void LevelConceptsController::selectHairItem(int selectedHairIndex) {
    ShowOnly(nightClubHair, selectedHairIndex);
    LogPick("selectHairItem", selectedHairIndex);
}

void LevelConceptsController::selectBottomItem(int selectedHairIndex) {
    ShowOnly(bottomDress, selectedHairIndex);
    LogPick("selectBottomItem", selectedHairIndex);
}

void LevelConceptsController::selectGlassesItem(int selectedHairIndex) {
    ShowOnly(nightClubGlasses, selectedHairIndex);
    LogPick("selectGlassesItem", selectedHairIndex);
}

void LevelConceptsController::selectGlovesItem(int selectedHairIndex) {
    ShowOnly(nightClubGloves, selectedHairIndex);
    LogPick("selectGlovesItem", selectedHairIndex);
}

LevelConceptsController::GarmentList* LevelConceptsController::listForSlot(int slot) {
    // The slot table lives in the const overload alone. Casting the const away again is valid
    // because this overload runs only on a non-const object.
    return const_cast<GarmentList*>(static_cast<const LevelConceptsController*>(this)->listForSlot(slot));
}

const LevelConceptsController::GarmentList* LevelConceptsController::listForSlot(int slot) const {
    switch (slot) {
        case 0:
            return &topDress;
        case 1:
            return &nightClubShoe;
        case 2:
            return &nightDress;
        case 3:
            return &nightClubHair;
        case 4:
            return &bottomDress;
        case 5:
            return &nightClubGlasses;
        case 7:
            return &nightClubGloves;
        default:
            return nullptr;
    }
}
