/*
 * Checks the player's side of dressing, from tap to score. changeOutfit(option, slot, random)
 * dresses the garment and updates the emoji score as a preview, holding the pick in
 * currentOufitIndex; updatePlayerFeedbackProgress applies it, which stores the points, adds the
 * same number of hearts, may start praise, and sets the index back to -1. PlayerOutfit builds the
 * match scene with one or more levels of outfit objects, and its PickAndApply runs both calls in
 * order. getScorevalue gives the total after the deduction for four picks.
 */
#include <gtest/gtest.h>

#include "match/CharacterManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/MatchRulesFixture.h"
#include "outfits/PlayerEmojiController.h"
#include "platform/Log.h"

using matchtest::MatchRulesFixture;

namespace {

// The player with one level's outfit objects (three garments per slot, base garments on)
// and an emoji display, on a level whose options are worth `points`.
struct PlayerOutfit : MatchRulesFixture {
    OutfitController* outfit = nullptr;
    LevelConceptsController* set = nullptr;

    // `tableLevels` levels in the table, the stored level index `storedLevel`, outfit objects
    // for `outfitLevels` levels.
    explicit PlayerOutfit(std::array<int, 3> points, int outfitLevels = 1, int tableLevels = 1, int storedLevel = 0) {
        for (int l = 0; l < tableLevels; ++l) levels.push_back(matchtest::Level(points));
        // The base constructor has already reset the preferences, so this value survives. It must
        // be written before Build, because the level is settled while the scene starts.
        engine::PlayerPrefs::SetInt("CurrentLevelIndex", storedLevel);
        Build([this, outfitLevels](engine::Scene& scene, MatchRulesFixture&) {
            player->AddComponent<CharacterManager>();
            auto& keeper = player->AddComponent<CharacterOutfitManager>();
            for (int l = 0; l < outfitLevels; ++l) {
                auto& levelObject = scene.CreateGameObject("level" + std::to_string(l), &player->transform());
                auto& s = levelObject.AddComponent<LevelConceptsController>();
                auto& o = levelObject.AddComponent<OutfitController>();
                for (auto* list : {&s.topDress, &s.nightClubShoe, &s.nightDress, &s.nightClubHair, &s.bottomDress,
                                   &s.nightClubGlasses, &s.nightClubGloves})
                    for (int i = 0; i < 3; ++i) {
                        auto& g = scene.CreateGameObject("garment", &levelObject.transform());
                        g.SetActive(false);
                        list->push_back(g);
                    }
                for (auto* list : {&o.bikinniTop, &o.bikinniBottom, &o.hair, &o.shoes})
                    list->push_back(scene.CreateGameObject("base", &levelObject.transform()));
                keeper.outfitController.push_back(o);
                // Only the first level's objects are kept, since a level without its own falls
                // back to them.
                if (l == 0) outfit = &o, set = &s;
            }
            scene.CreateGameObject("emojiPoint", &player->transform()).AddComponent<PlayerEmojiController>();
        });
    }
    CharacterOutfitManager& keeper() { return *CharacterOutfitManager::instance; }
    void PickAndApply(int option, int slot) {
        keeper().changeOutfit(option, slot, false);
        keeper().updatePlayerFeedbackProgress();
    }
    bool AnyPraisePlaying() {
        for (const auto& fx : EffectManagerController::Instance()->deActiveEffDowns)
            if (fx->gameObject().activeSelf()) return true;
        return false;
    }
};

}  // namespace

TEST(OutfitsPlayerOutfit, FourScoredPicksLoseTenPointsThreeDoNot) {
    for (const int picks : {3, 4}) {
        SCOPED_TRACE(std::to_string(picks) + " picks of 9");
        PlayerOutfit f({9, 9, 9});
        // i % 3 keeps the option within the three on offer while the slot runs on: the fourth pick
        // is option 0 in slot 3.
        for (int i = 0; i < picks; ++i) f.PickAndApply(i % 3, i);
        EXPECT_EQ(f.keeper().numberScore, std::vector<int>(static_cast<std::size_t>(picks), 9));
        // Four picks make 36, less 10 is 26, while numberScore keeps the unreduced nines. Three
        // picks stay at 27.
        EXPECT_EQ(f.keeper().getScorevalue(), picks == 4 ? 26 : 27);
        EXPECT_EQ(f.hearts()->numberHeart, 9 * picks);  // hearts are not reduced
    }
}

TEST(OutfitsPlayerOutfit, OnlyTheLastTapBeforeTheApplyIsScoredAndWorn) {
    PlayerOutfit f({2, 5, 8});
    f.keeper().changeOutfit(2, 0, false);
    EXPECT_EQ(PlayerEmojiController::instance->tshirtScore, 9);  // the preview shows at once
    // A second tap on the same slot replaces the pending pick, so the 8 points of option 2 are not
    // stored.
    f.keeper().changeOutfit(0, 0, false);
    EXPECT_EQ(PlayerEmojiController::instance->tshirtScore, 3);
    EXPECT_TRUE(CharacterManager::instance->isPickThisItem);
    f.keeper().updatePlayerFeedbackProgress();
    EXPECT_EQ(f.keeper().numberScore, std::vector<int>{2});
    EXPECT_EQ(f.hearts()->numberHeart, 2);
    EXPECT_TRUE(f.set->topDress[0]->activeSelf());
    EXPECT_FALSE(f.set->topDress[2]->activeSelf());
    EXPECT_FALSE(f.outfit->bikinniTop[0]->activeSelf());
}

TEST(OutfitsPlayerOutfit, ASecondApplyWithoutANewPickChangesNothing) {
    PlayerOutfit f({4, 4, 4});
    f.PickAndApply(1, 3);
    EXPECT_EQ(f.keeper().currentOufitIndex, -1);
    // The index of -1 marks that nothing is pending; without it this call would score the 4 points
    // again and make 8.
    f.keeper().updatePlayerFeedbackProgress();
    EXPECT_EQ(f.keeper().numberScore.size(), 1u);
    EXPECT_EQ(f.keeper().outfitScoreVal, 4);
    EXPECT_EQ(f.hearts()->numberHeart, 4);
}

TEST(OutfitsPlayerOutfit, PraiseFromSevenPointsOnlyAtTheApply) {
    struct Case {
        int option;
        bool praised;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {  // 7, 6 and 0 points
        SCOPED_TRACE("option " + std::to_string(c.option));
        PlayerOutfit f({7, 6, 0});
        f.keeper().changeOutfit(c.option, 2, false);
        EXPECT_FALSE(f.AnyPraisePlaying());  // trying on is not praised
        f.keeper().updatePlayerFeedbackProgress();
        EXPECT_EQ(f.AnyPraisePlaying(), c.praised);
    }
}

TEST(OutfitsPlayerOutfit, GlassesHideTheBaseBottomNecklacesChangeNothingButScore) {
    PlayerOutfit f({3, 3, 3});
    f.PickAndApply(1, 5);
    EXPECT_FALSE(f.outfit->bikinniBottom[0]->activeSelf());
    EXPECT_TRUE(f.outfit->bikinniTop[0]->activeSelf());
    EXPECT_TRUE(f.set->nightClubGlasses[1]->activeSelf());

    f.PickAndApply(2, 6);
    EXPECT_EQ(f.keeper().numberScore, (std::vector<int>{3, 3}));
    const auto& e = *PlayerEmojiController::instance;
    // Had slot 5 or 6 been given a face, its score would be 3 + 1 = 4, and the sum could not be 0.
    EXPECT_EQ(e.hairScore + e.tshirtScore + e.skirtScore + e.pantScore + e.shoesScore, 0);  // no face for 5, 6
}

TEST(OutfitsPlayerOutfit, ARandomPickDrawsEveryOption) {
    PlayerOutfit f({1, 2, 3});
    bool seen[3] = {};
    // With even odds, 60 draws miss one of the three options about once in 12 billion runs, so a
    // failure points to the draw itself.
    for (int i = 0; i < 60; ++i) {
        f.keeper().changeOutfit(0, 1, true);
        // ASSERT leaves the test at once, since an index outside 0 to 2 would write outside seen.
        ASSERT_GE(f.keeper().currentOufitIndex, 0);
        ASSERT_LE(f.keeper().currentOufitIndex, 2);
        seen[f.keeper().currentOufitIndex] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(OutfitsPlayerOutfit, LevelWithoutOutfitObjectsFallsBackToTheFirstWithAWarning) {
    // The capture has to exist before the fixture, because the warning is logged while the fixture
    // is being constructed.
    engine::LogCapture log;
    PlayerOutfit f({5, 5, 5}, /*outfitLevels*/ 1, /*tableLevels*/ 2, /*storedLevel*/ 1);
    // The level number stays 1; only the outfit controller falls back to that of level 0.
    EXPECT_EQ(f.keeper().currentLevel, 1);
    EXPECT_EQ(f.keeper()._currentOufitController.get(), f.outfit);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CharacterOutfitManager: no outfit objects for level 1"), 1);
    f.PickAndApply(2, 3);  // dresses and scores as usual
    EXPECT_TRUE(f.set->nightClubHair[2]->activeSelf());
    EXPECT_EQ(f.keeper().getScorevalue(), 5);
}
