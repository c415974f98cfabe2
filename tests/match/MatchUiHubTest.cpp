/*
 * Checks how the interface hub moves between its panels and keeps stored losses, music, coins, the
 * concept banner and the pointing hand in step with them. Each test builds its own scene, mostly
 * writes preferences before Build because the opening panel depends on them, then presses buttons
 * or calls the hub directly. Animated parts are checked by running the engine to a time before and
 * a time after the expected change.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/CoinManager.h"
#include "match/MatchUiFixture.h"
#include "outfits/MoveTextController.h"
#include "outfits/SetTutorial.h"
#include "outfits/TutorialController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using matchuitest::MatchUiFixture;

TEST(MatchUiHub, StartPanelOrOfferOfHelpByLossesInARow) {
    struct Case {
        int lossesBefore;
        bool offer;
    };
    // The cases on either side of the limit are 1 and 2: one loss still gives the plain start, two
    // give the offer.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE("losses " + std::to_string(c.lossesBefore));
        MatchUiFixture f;
        // Must come after the fixture is constructed, which clears the store, and before Build,
        // which decides the opening panel.
        engine::PlayerPrefs::SetInt("KeyNumberLose", c.lossesBefore);
        f.Build();
        EXPECT_EQ(f.Shown("tapToPlay"), !c.offer);
        EXPECT_EQ(f.Shown("tutorial"), c.offer);
    }
}

TEST(MatchUiHub, LossesCountUpAndAWinResetsThem) {
    MatchUiFixture f;
    f.Build();
    f.hub().looseLevel();
    f.hub().looseLevel();
    EXPECT_TRUE(f.Shown("looseLevelUi"));
    EXPECT_EQ(ConstrainsProperty::NumberLose(), 2);
    f.hub().completeLevel();
    EXPECT_TRUE(f.Shown("completedLevelUi"));
    EXPECT_EQ(ConstrainsProperty::NumberLose(), 0);
    // One more loss must leave the count at the largest value instead of wrapping to a negative
    // one, which would read as no losing streak.
    engine::PlayerPrefs::SetInt("KeyNumberLose", std::numeric_limits<std::int32_t>::max());  // a damaged store
    f.hub().looseLevel();
    EXPECT_EQ(ConstrainsProperty::NumberLose(), std::numeric_limits<std::int32_t>::max());
}

TEST(MatchUiHub, OfferButtonsOutlivingTheirControllerCallNothingOfIt) {
    MatchUiFixture f;
    engine::PlayerPrefs::SetInt("KeyNumberLose", 2);
    f.Build();
    // Only the component is destroyed. Its button still accepts the press, but neither the
    // suggestions nor the match state may change.
    f.engine.Destroy(*f.Find("tutorial").GetComponent<TutorialController>());  // the buttons stay
    f.Press("btnUseCollection");
    EXPECT_FALSE(ConstrainsProperty::IsShowCollection);
    EXPECT_EQ(GameManager::instance->currentGameState, GameManager::GameState::wait);
}

TEST(MatchUiHub, StartingPlaysOrPausesTheMatchMusicByTheMusicSwitch) {
    // The stored value is inverted: 0 means the music is on and 1 means it is off.
    for (const int sound : {0, 1}) {
        SCOPED_TRACE("Sound=" + std::to_string(sound));
        MatchUiFixture f;
        engine::PlayerPrefs::SetInt("Sound", sound);
        f.Build();
        f.Press("tapToPlay");
        const auto& music = *AudioManager::Instance()->FindSound("GamePlay")->source;
        EXPECT_EQ(music.isPlaying(), sound == 0);
        EXPECT_EQ(GameManager::instance->currentGameState, GameManager::GameState::play);
        EXPECT_FALSE(f.Shown("mainMenuUi"));
        EXPECT_FALSE(f.Shown("avatarTutorial"));
    }
}

TEST(MatchUiHub, SuggestionsSendTheHandToTheFirstBestOption) {
    MatchUiFixture f;
    // Options 1 and 2 tie at 9, and the hand must go to the first of them.
    f.levels.push_back(matchtest::Level({5, 9, 9}));
    engine::PlayerPrefs::SetInt("KeyNumberLose", 2);
    f.Build();
    f.Press("btnUseCollection");
    EXPECT_TRUE(ConstrainsProperty::IsShowCollection);
    EXPECT_EQ(GameManager::instance->currentGameState, GameManager::GameState::play);  // accepting starts at once
    EXPECT_TRUE(f.Shown("avatarTutorial"));
    auto& hand = f.Find("avatarTutorial").transform();
    // Read before the selector opens, because this is the place the hand must come back to.
    const glm::vec3 rest = hand.position();

    f.hub().enableCombiSelectorUi(2);
    EXPECT_EQ(f.hub()._pointCurrent, (std::vector<int>{5, 9, 9}));
    EXPECT_EQ(f.hub()._indexHigher, 1);
    // Still within the one-second wait. The next run brings the total to 1.6 s, by which time the
    // glide is over.
    f.engine.RunSeconds(0.9);
    EXPECT_EQ(hand.position(), rest);  // waits a second before gliding
    f.engine.RunSeconds(0.7);
    const glm::vec3 target = f.Find("option1").transform().position();
    EXPECT_NEAR(glm::distance(hand.position(), target), 0.0f, 1e-3f);

    // Deliberately not the suggested option: the hand only points, and the player may apply
    // another.
    f.Press("option2");
    f.Press("btnApplys2");  // closing sends the hand back
    f.engine.RunSeconds(1.6);
    EXPECT_NEAR(glm::distance(hand.position(), rest), 0.0f, 1e-3f);
}

TEST(MatchUiHub, ReopeningBeforeTheHandIsBackRemembersWhereItIs) {
    MatchUiFixture f;
    f.levels.push_back(matchtest::Level({9, 1, 1}));
    f.Build();
    // Set by hand because no losses are stored and so no offer appears. It must follow the
    // constructor, which clears the flag.
    ConstrainsProperty::IsShowCollection = true;
    f.hub().startToPlay();
    auto& hand = f.Find("avatarTutorial").transform();
    f.hub().enableCombiSelectorUi(0);
    f.engine.RunSeconds(1.6);
    f.selector().OnClickApply();
    // The way back also waits a second first, so 1.25 s falls inside the glide, which is done by
    // 1.6 s.
    f.engine.RunSeconds(1.25);  // half-way back
    const glm::vec3 between = hand.position();
    f.hub().enableCombiSelectorUi(0);
    // Opening again stores the place where the hand is now, not the one it first started from.
    EXPECT_EQ(f.hub().setTutorial->avartarPos, between);
}

TEST(MatchUiHub, DecliningTheOfferLeavesSuggestionsOffAndShowsTheStartButton) {
    MatchUiFixture f;
    f.levels.push_back(matchtest::Level({5, 9, 9}));
    engine::PlayerPrefs::SetInt("KeyNumberLose", 3);
    f.Build();
    f.Press("btnNoThank");
    EXPECT_FALSE(f.Shown("tutorial"));
    EXPECT_FALSE(ConstrainsProperty::IsShowCollection);
    EXPECT_TRUE(f.Shown("tapToPlay"));
    EXPECT_EQ(GameManager::instance->currentGameState, GameManager::GameState::wait);
    f.Press("tapToPlay");
    auto& hand = f.Find("avatarTutorial").transform();
    const glm::vec3 rest = hand.position();
    f.hub()._indexHigher = 0;
    f.hub().enableCombiSelectorUi(2);
    EXPECT_TRUE(f.hub()._pointCurrent.empty());  // nothing computed
    // Longer than the wait and the glide together, so a hand that had been sent off would have
    // arrived.
    f.engine.RunSeconds(2.0);
    EXPECT_EQ(hand.position(), rest);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Shown(("imgSuggesCollection" + std::to_string(i)).c_str()));
}

TEST(MatchUiHub, ClosingTheConceptBannerHidesTheHandAndEndsSuggestions) {
    MatchUiFixture f;
    f.Build();
    ConstrainsProperty::IsShowCollection = true;
    // Started with suggestions on so that the hand is showing. Otherwise the checks after closing
    // would prove nothing.
    f.hub().startToPlay();
    f.hub().EnableConceptUi();
    EXPECT_TRUE(f.Shown("conceptLevelUi"));
    f.hub().DisableConceptUi();
    EXPECT_FALSE(f.Shown("conceptLevelUi"));
    EXPECT_FALSE(f.Shown("avatarTutorial"));
    EXPECT_FALSE(ConstrainsProperty::IsShowCollection);
}

TEST(MatchUiHub, CoinTextFollowsTheWalletOnlyWhileTheHubIsEnabled) {
    MatchUiFixture f;
    // Stored before Build, so the wallet opens with 40 and the first gain makes 45.
    engine::PlayerPrefs::SetInt("COINS", 40);
    f.Build();
    auto coins = CoinManager::Instance();
    auto text = [&] { return f.Find("textCurrency").GetComponent<engine::Text>()->text(); };
    coins->AddCoins(5, false);
    EXPECT_EQ(text(), "45");
    f.hub().setEnabled(false);
    // The wallet goes to 50 unseen. The removal further down then shows 50 - 20 = 30, so the text
    // takes the wallet's full amount and does not adjust its own last number.
    coins->AddCoins(5, false);
    EXPECT_EQ(text(), "45");
    f.hub().setEnabled(true);
    EXPECT_EQ(text(), "45");  // nothing until the next change
    coins->RemoveCoins(20, false);
    EXPECT_EQ(text(), "30");
}

TEST(MatchUiHub, ConceptBannerSlidesInAndNamesTheConceptInItsColour) {
    MatchUiFixture f;
    f.levels.push_back(matchtest::Level({1, 2, 3}));
    f.Build();
    auto& banner = *f.Find("conceptLevelUi").GetComponent<engine::RectTransform>();
    // The resting place has to be read first, because enabling the banner moves it to the origin
    // at once. It stays there for at least 0.9 s, then slides along y only and is in place by 1.6
    // s.
    const glm::vec2 rest = banner.anchoredPosition();
    f.hub().EnableConceptUi();
    EXPECT_EQ(banner.anchoredPosition(), glm::vec2(0.0f));
    f.engine.RunSeconds(0.9);
    EXPECT_EQ(banner.anchoredPosition(), glm::vec2(0.0f));
    f.engine.RunSeconds(0.7);
    EXPECT_NEAR(banner.anchoredPosition().y, rest.y, 1e-3f);
    EXPECT_EQ(banner.anchoredPosition().x, 0.0f);
    const auto& name = *f.Find("conceptName").GetComponent<engine::Text>();
    EXPECT_EQ(name.text(), "Test Gala");
    EXPECT_EQ(name.color(), engine::colors::FromBytes(200, 100, 50, 255));
}

TEST(MatchUiHub, TheGuideTypesHerLineInFiveSeconds) {
    MatchUiFixture f;
    engine::PlayerPrefs::SetInt("KeyNumberLose", 2);
    f.Build();
    const auto& line = *f.Find("guideText").GetComponent<engine::Text>();
    // Half of the typing time: a good part of the line must be there, but not all of it. The
    // second run ends at 5.1 s, just past the full five seconds.
    f.engine.RunSeconds(2.5);
    EXPECT_GT(line.text().size(), 10u);
    EXPECT_LT(line.text().size(), std::string(MoveTextController::kLine).size());
    f.engine.RunSeconds(2.6);
    EXPECT_EQ(line.text(), MoveTextController::kLine);
}
