#pragma once
// A character's concept outfit set for one level: the garment models that can be put on,
// grouped by outfit slot. Within one slot exactly one garment is shown after a pick; the
// other slots are never touched.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class LevelConceptsController : public engine::Component {
public:
    using GarmentList = std::vector<engine::Ref<engine::GameObject>>;

    GarmentList topDress;          // slot 0, tops
    GarmentList nightClubShoe;     // slot 1, shoes
    GarmentList nightDress;        // slot 2, dresses and skirts
    GarmentList nightClubHair;     // slot 3, hair styles
    GarmentList bottomDress;       // slot 4, trousers
    GarmentList nightClubGlasses;  // slot 5, glasses
    GarmentList nightClubGloves;   // slot 7, gloves (slot 6, necklaces, has no list)

    void selectTshirtItem(int selectedHairIndex);
    void selectTopDressItem(int selectedHairIndex);
    void selectShoeItem(int selectedHairIndex);
    void selectDressItem(int selectedHairIndex);
    void selectHairItem(int selectedHairIndex);
    void selectBottomItem(int selectedHairIndex);
    void selectGlassesItem(int selectedHairIndex);
    void selectGlovesItem(int selectedHairIndex);

    // The list of an outfit slot, or null for a slot the set does not serve (6 and above 7).
    const GarmentList* listForSlot(int slot) const;
    GarmentList* listForSlot(int slot);

private:
    // Hides the whole list and shows entry n (the last one when n is past the end).
    static void ShowOnly(const GarmentList& list, int n);
};
