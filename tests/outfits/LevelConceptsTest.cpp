/*
 * Checks which garments are visible after a pick, using two components placed on one object.
 * LevelConceptsController shows one garment of a slot's list and hides the rest of that list;
 * OutfitController hides the base garments that the pick covers. OutfitFixture starts with
 * everything visible, so hiding is what the tests observe, and its Shown turns a list into a
 * string of 1s and 0s for comparison. Tables of member pointers run the same checks over several
 * operations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "outfits/LevelConceptsController.h"
#include "outfits/OutfitController.h"
#include "platform/Engine.h"

namespace {

using List = LevelConceptsController::GarmentList;

// A character's set for one level: three garments per served slot, two base garments per
// base list, all shown as a template might leave them.
struct OutfitFixture {
    // Members are initialised in declaration order, so the engine must stay first: root is created
    // from it, and set and outfit are added to root.
    engine::Engine engine;
    engine::GameObject& root = engine.CreateGameObject("outfit");
    LevelConceptsController& set = root.AddComponent<LevelConceptsController>();
    OutfitController& outfit = root.AddComponent<OutfitController>();

    OutfitFixture() {
        for (auto* list : {&set.topDress, &set.nightClubShoe, &set.nightDress, &set.nightClubHair, &set.bottomDress,
                           &set.nightClubGlasses, &set.nightClubGloves})
            for (int i = 0; i < 3; ++i) list->push_back(&engine.CreateGameObject("g", &root.transform()));
        for (auto* list : {&outfit.bikinniTop, &outfit.bikinniBottom, &outfit.hair, &outfit.shoes})
            for (int i = 0; i < 2; ++i) list->push_back(&engine.CreateGameObject("base", &root.transform()));
        engine.StepFixed();
    }

    static std::string Shown(const List& list) {
        std::string s;
        for (const auto& g : list) s += g->activeSelf() ? '1' : '0';
        return s;
    }
};

// Pairs an operation with the list it must change, so one test body can call op and inspect list
// for every slot.
struct SlotOp {
    const char* name;
    void (LevelConceptsController::*op)(int);
    List LevelConceptsController::*list;
};

const SlotOp kOps[] = {
    {"selectTshirtItem", &LevelConceptsController::selectTshirtItem, &LevelConceptsController::topDress},
    {"selectTopDressItem", &LevelConceptsController::selectTopDressItem, &LevelConceptsController::topDress},
    {"selectShoeItem", &LevelConceptsController::selectShoeItem, &LevelConceptsController::nightClubShoe},
    {"selectDressItem", &LevelConceptsController::selectDressItem, &LevelConceptsController::nightDress},
    {"selectHairItem", &LevelConceptsController::selectHairItem, &LevelConceptsController::nightClubHair},
    {"selectBottomItem", &LevelConceptsController::selectBottomItem, &LevelConceptsController::bottomDress},
    {"selectGlassesItem", &LevelConceptsController::selectGlassesItem, &LevelConceptsController::nightClubGlasses},
    {"selectGlovesItem", &LevelConceptsController::selectGlovesItem, &LevelConceptsController::nightClubGloves},
};

}  // namespace

TEST(OutfitsConceptSet, OptionPastTheEndShowsTheLastGarmentForEveryOperation) {
    for (const auto& op : kOps) {
        SCOPED_TRACE(op.name);
        // A new fixture for each operation brings back 111, so a result cannot be left over from
        // the previous operation.
        OutfitFixture f;
        (f.set.*op.op)(3);  // equal to the list's length
        EXPECT_EQ(OutfitFixture::Shown(f.set.*op.list), "001");
        (f.set.*op.op)(5);
        EXPECT_EQ(OutfitFixture::Shown(f.set.*op.list), "001");
        (f.set.*op.op)(1);
        (f.set.*op.op)(0);
        // Going from 1 to 0 must also hide garment 1; if the earlier pick stayed on, this would
        // read 110.
        EXPECT_EQ(OutfitFixture::Shown(f.set.*op.list), "100");
    }
}

TEST(OutfitsConceptSet, TopsShareOneListAndOtherSlotsAreLeftAlone) {
    OutfitFixture f;
    f.set.selectTshirtItem(0);
    // Garment 0 from the T-shirt pick has to go off here, though a different operation put it on.
    f.set.selectTopDressItem(2);
    EXPECT_EQ(OutfitFixture::Shown(f.set.topDress), "001");
    f.set.selectDressItem(1);  // a dress does not take the top off
    EXPECT_EQ(OutfitFixture::Shown(f.set.topDress), "001");
    EXPECT_EQ(OutfitFixture::Shown(f.set.nightDress), "010");
    EXPECT_EQ(OutfitFixture::Shown(f.set.bottomDress), "111");  // untouched since the template
}

TEST(OutfitsConceptSet, EmptyListOrNegativeOptionShowsNothingAndDoesNotCrash) {
    engine::Engine engine;
    auto& set = engine.CreateGameObject("s").AddComponent<LevelConceptsController>();
    // With an empty list there is no last garment to fall back on, so the call must return without
    // indexing.
    set.selectHairItem(2);
    set.nightClubHair.push_back(&engine.CreateGameObject("h"));
    // A negative option is not raised to 0: it matches no garment, so the only one in the list
    // ends up hidden.
    set.selectHairItem(-1);
    EXPECT_FALSE(set.nightClubHair[0]->activeSelf());
}

TEST(OutfitsOutfitController, EachPickHidesExactlyItsBaseGarments) {
    struct Case {
        const char* name;
        void (OutfitController::*op)(int);
        const char* top;
        const char* bottom;
        const char* hair;
        const char* shoes;
    };
    // Each row gives the two flags expected in each base list after option 1. A dress clears top
    // and bottom, glasses clear the bottom, gloves clear nothing.
    const Case cases[] = {
        {"top", &OutfitController::selectTshirtOutfits, "00", "11", "11", "11"},
        {"shoes", &OutfitController::selectShoeOutfits, "11", "11", "11", "00"},
        {"dress", &OutfitController::selectDressOutfits, "00", "00", "11", "11"},
        {"hair", &OutfitController::selectHairOutfits, "11", "11", "00", "11"},
        {"bottom", &OutfitController::selectBottomOutfits, "11", "00", "11", "11"},
        {"glasses", &OutfitController::selectGlassesOutfits, "11", "00", "11", "11"},
        {"gloves", &OutfitController::selectGlovesOutfits, "11", "11", "11", "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutfitFixture f;
        (f.outfit.*c.op)(1);
        EXPECT_EQ(OutfitFixture::Shown(f.outfit.bikinniTop), c.top);
        EXPECT_EQ(OutfitFixture::Shown(f.outfit.bikinniBottom), c.bottom);
        EXPECT_EQ(OutfitFixture::Shown(f.outfit.hair), c.hair);
        EXPECT_EQ(OutfitFixture::Shown(f.outfit.shoes), c.shoes);
    }
}
