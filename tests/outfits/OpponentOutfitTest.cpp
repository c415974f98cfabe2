/*
 * Checks when the opponent's picks are worn, scored and dropped. changeOutfit(slot) chooses an
 * option, dresses it and updates the emoji score straight away, but leaves the pick pending in
 * selectedItem and itemIndex; updateNpcOutfitProgress then adds its points to numberScore and sets
 * selectedItem back to -1. A pick followed by another before that call is lost to the score.
 * getOutfitScore sums the scored picks and takes off 10 once there are four.
 */
#include <gtest/gtest.h>

#include "outfits/EmojiController.h"
#include "outfits/MatchRulesFixture.h"
#include "outfits/NpcOutfitController.h"

using matchtest::MatchRulesFixture;

namespace {

// The opponent with one level of garments (three per slot) and base garments, on a level
// whose options all score `points`.
struct Opponent : MatchRulesFixture {
    OutfitController* outfit = nullptr;
    LevelConceptsController* set = nullptr;

    explicit Opponent(int points) {
        // The level goes in before Build, which fills the LevelManager's table from levels while
        // loading the scene. Equal points make the score independent of which option the opponent
        // chooses.
        levels.push_back(matchtest::Level({points, points, points}));
        Build([this](engine::Scene& scene, MatchRulesFixture&) {
            auto& npc = scene.CreateGameObject("NPC");
            auto& keeper = npc.AddComponent<NpcOutfitController>();
            auto& level = scene.CreateGameObject("outfitLevel0", &npc.transform());
            auto& s = level.AddComponent<LevelConceptsController>();
            auto& o = level.AddComponent<OutfitController>();
            for (auto* list : {&s.topDress, &s.nightClubShoe, &s.nightDress, &s.nightClubHair, &s.bottomDress,
                               &s.nightClubGlasses, &s.nightClubGloves})
                for (int i = 0; i < 3; ++i) {
                    auto& g = scene.CreateGameObject("garment", &level.transform());
                    // Garments start hidden and base garments shown, so a later change in either
                    // comes from a pick.
                    g.SetActive(false);
                    list->push_back(g);
                }
            for (auto* list : {&o.bikinniTop, &o.bikinniBottom, &o.hair, &o.shoes})
                list->push_back(scene.CreateGameObject("base", &level.transform()));
            keeper.outfitController.push_back(o);
            outfit = &o, set = &s;
            scene.CreateGameObject("emojiPointNpc", &npc.transform()).AddComponent<EmojiController>();
        });
    }
    NpcOutfitController& npc() { return *NpcOutfitController::instance; }
};

}  // namespace

TEST(OutfitsOpponentOutfit, APickLandingBeforeTheApplyIsScoredThere) {
    Opponent f(6);
    f.npc().changeOutfit(3);
    EXPECT_GE(f.npc().selectedItem, 0);
    EXPECT_EQ(EmojiController::instance->hairScore, 7);  // shows at pick time
    f.npc().updateNpcOutfitProgress();                   // the player's apply
    EXPECT_EQ(f.npc().numberScore, std::vector<int>{6});
    EXPECT_EQ(f.npc().selectedItem, -1);
    EXPECT_EQ(f.hearts()->numberHeart, 0);  // the opponent earns no hearts
}

TEST(OutfitsOpponentOutfit, APickAfterTheApplyWaitsForTheNextApplyOrIsReplaced) {
    {
        Opponent f(5);
        f.npc().updateNpcOutfitProgress();  // station 1: the player applies at 0.5 s, nothing landed
        f.npc().changeOutfit(0);            // lands at 1.2 s
        EXPECT_TRUE(f.npc().numberScore.empty());
        f.npc().updateNpcOutfitProgress();  // station 2: the player applies before the next pick
        EXPECT_EQ(f.npc().numberScore, std::vector<int>{5});
        EXPECT_EQ(f.npc().itemIndex, 0);
    }
    // The closing brace has destroyed the first fixture before this one is built, so the two match
    // scenes do not compete for the static instances.
    Opponent f(5);
    f.npc().updateNpcOutfitProgress();
    f.npc().changeOutfit(0);  // station 1's late pick
    f.npc().changeOutfit(1);  // station 2's pick lands first: station 1's is replaced unscored
    f.npc().updateNpcOutfitProgress();
    EXPECT_EQ(f.npc().numberScore, std::vector<int>{5});
    EXPECT_EQ(f.npc().itemIndex, 1);
    f.npc().changeOutfit(4);  // the last station's late pick is never scored
    // The pick still shows: 5 points are stored as 6, although no apply follows to score it.
    EXPECT_EQ(EmojiController::instance->pantScore, 6);
    EXPECT_EQ(f.npc().numberScore.size(), 1u);
    EXPECT_EQ(f.npc().getOutfitScore(), 5);
}

TEST(OutfitsOpponentOutfit, TenPointsOffOnlyFromFourScoredPicks) {
    for (const int picks : {3, 4}) {
        Opponent f(9);
        for (int i = 0; i < picks; ++i) {
            f.npc().changeOutfit(i);
            f.npc().updateNpcOutfitProgress();
        }
        // Four nines are 36, less 10 is 26; three nines stay 27.
        EXPECT_EQ(f.npc().getOutfitScore(), picks == 4 ? 26 : 27);
    }
}

TEST(OutfitsOpponentOutfit, GlassesHideTheBaseBottomGlovesNoBaseNecklacesNothingButScore) {
    Opponent f(2);
    f.npc().changeOutfit(7);
    for (auto* base : {&f.outfit->bikinniTop, &f.outfit->bikinniBottom, &f.outfit->hair, &f.outfit->shoes})
        EXPECT_TRUE((*base)[0]->activeSelf());
    // The chosen option is not known in advance, so selectedItem is used to find the garment,
    // before an apply resets it to -1.
    EXPECT_TRUE(f.set->nightClubGloves[static_cast<std::size_t>(f.npc().selectedItem)]->activeSelf());
    // The gloves pick is still pending and is replaced here, which is why three picks end in only
    // two scores.
    f.npc().changeOutfit(5);
    EXPECT_FALSE(f.outfit->bikinniBottom[0]->activeSelf());
    EXPECT_TRUE(f.outfit->bikinniTop[0]->activeSelf());
    f.npc().updateNpcOutfitProgress();
    f.npc().changeOutfit(6);
    f.npc().updateNpcOutfitProgress();
    EXPECT_EQ(f.npc().numberScore, (std::vector<int>{2, 2}));
}
