/*
 * Runs the heart counter through simulated seconds and checks its total, its text and the slide of
 * its object on screen. Starting begins a passive count that needs a heart prize in the game
 * manager, picks add to the same total, and stopping ends the passive part. The fixture is
 * therefore built first, since that is when the prize is chosen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "match/CharacterManager.h"
#include "outfits/MatchRulesFixture.h"
#include "platform/tween/Tween.h"

using matchtest::MatchRulesFixture;

TEST(EconomyHearts, PassiveCountingAddsTheBonusAtOnceAndEverySecond) {
    for (const int bonus : {1, 3}) {
        SCOPED_TRACE("LevelHeartBonus " + std::to_string(bonus));
        MatchRulesFixture f;
        f.Build();
        ASSERT_TRUE(GameManager::instance->itemBonus);  // a fresh install has a heart prize
        // The argument is one less than the hearts gained per beat: for a bonus of 3 the call gets
        // 2, gives 3 hearts at once and reaches 6 after a second.
        f.hearts()->StartAddHeart(bonus - 1);
        EXPECT_EQ(f.hearts()->numberHeart, bonus);  // the first hearts arrive at once
        f.engine.RunSeconds(1.0);
        EXPECT_EQ(f.hearts()->numberHeart, 2 * bonus);
        EXPECT_EQ(f.heartText->text, std::to_string(2 * bonus));
    }
}

TEST(EconomyHearts, WalkOfTenAndAHalfSecondsWithTwoPicksEndsAtThirtyFour) {
    MatchRulesFixture f;
    f.Build();
    f.hearts()->StartAddHeart(2 - 1);  // LevelHeartBonus 2
    f.engine.RunSeconds(3.2);
    f.hearts()->AddHeart(5);
    f.engine.RunSeconds(4.0);
    f.hearts()->AddHeart(7);
    // 3.2 s and 4.0 s have passed, so the remaining 3.3 s bring the walk to 10.5 s.
    f.engine.RunSeconds(10.5 - 7.2);
    f.hearts()->StopAddHeart();
    f.engine.RunSeconds(3.0);  // nothing more after the stop
    // Beats fall at 0, 1, 2 and so on up to 10 s, which makes 11 beats of 2 hearts, or 22. The
    // picks add 5 + 7 = 12, giving 34.
    EXPECT_EQ(f.hearts()->numberHeart, 2 * 11 + 12);
    EXPECT_EQ(f.heartText->text, "34");
}

TEST(EconomyHearts, AnUpgradeLevelAtAnEdgeOfTheRangeStopsTheCountThereInsteadOfWrapping) {
    // The level is stored data: a damaged store may hold any number.
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE("LevelHeartBonus " + std::to_string(stored));
        MatchRulesFixture f;
        // Stored before Build, so components that read the level while the scene starts already
        // see the extreme value.
        engine::PlayerPrefs::SetInt("KeyLevelHeartBonus", stored);
        f.Build([](engine::Scene&, MatchRulesFixture& m) { m.player->AddComponent<CharacterManager>(); });
        // For the lowest int the subtraction itself would leave the range; for the highest, the
        // first beat reaches the limit and the next would pass it.
        CharacterManager::instance->startWalkingDelay();  // starts counting with LevelHeartBonus - 1
        f.engine.RunSeconds(1.0);
        // The pick pushes further towards the same edge, so picks must respect the limit as well
        // as the passive beats.
        f.hearts()->AddHeart(stored > 0 ? 9 : -9);
        EXPECT_EQ(f.hearts()->numberHeart, stored);
    }
}

TEST(EconomyHearts, CountingStartsOnceAndSlidesTheCounterInAndOut) {
    MatchRulesFixture f;
    f.Build();
    auto& counter = f.hearts()->heartObj->transform();
    f.hearts()->StartAddHeart(0);
    // The slide is over within 0.6 s; x = 0 is the shown place and x = 50 the hidden one.
    f.engine.RunSeconds(0.6);
    EXPECT_NEAR(counter.localPosition().x, 0.0f, 1e-4f);
    f.hearts()->StopAddHeart();
    f.engine.RunSeconds(0.6);
    EXPECT_NEAR(counter.localPosition().x, 50.0f, 1e-4f);
    const int before = f.hearts()->numberHeart;
    f.hearts()->StartAddHeart(4);  // a second start, even after the stop, does nothing
    f.engine.RunSeconds(2.0);
    EXPECT_EQ(f.hearts()->numberHeart, before);
    EXPECT_NEAR(counter.localPosition().x, 50.0f, 1e-4f);
}

TEST(EconomyHearts, WithoutAHeartPrizeOnlyPicksCount) {
    MatchRulesFixture f;
    f.Build();
    // Cleared after Build because building the scene is what picks a prize. Without one, starting
    // neither counts nor slides the counter in.
    GameManager::instance->itemBonus.reset();  // every prize skin owned
    auto& counter = f.hearts()->heartObj->transform();
    f.hearts()->StartAddHeart(0);
    f.engine.RunSeconds(2.0);
    EXPECT_EQ(f.hearts()->numberHeart, 0);
    EXPECT_NEAR(counter.localPosition().x, 50.0f, 1e-4f);  // never slid in
    f.hearts()->AddHeart(0);                               // only refreshes the text
    EXPECT_EQ(f.heartText->text, "0");
    f.hearts()->AddHeart(6);
    EXPECT_EQ(f.hearts()->numberHeart, 6);
}

TEST(EconomyHearts, CounterRidesAboveThePlayerByTheOffset) {
    MatchRulesFixture f;
    f.Build();
    f.hearts()->offset = {0.0f, -2.0f, 0.0f};
    f.player->transform().setPosition({1.0f, 0.0f, 12.0f});
    f.engine.StepFixed();
    // The offset is subtracted from the player's position: for y, 0 - (-2) = 2, so a negative y
    // offset lifts the counter.
    EXPECT_EQ(f.hearts()->transform().position(), glm::vec3(1.0f, 2.0f, 12.0f));
}
