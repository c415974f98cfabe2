/*
 * Checks the option selector from opening to applying: the bar's time limit, trying on, the single
 * apply for each opening, the suggestion marks and the option pictures. Most tests begin with the
 * selector just opened and its bar full, then press options and run the engine for part of the
 * four seconds. What was applied is read from the player's list of scores. The three options have
 * different points, so a score tells which one was taken.
 */
#include <gtest/gtest.h>

#include "match/MatchUiFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/Haptics.h"

using matchuitest::MatchUiFixture;

namespace {

// A match that has reached a station of slot 3 (hair) whose options score (2, 8, 5).
struct AtStation : MatchUiFixture {
    // The base constructor has already cleared the suggestion flag, so the selector opens with
    // suggestions off. The level must be added before Build, which hands the levels to the scene.
    AtStation() {
        levels.push_back(matchtest::Level({2, 8, 5}));
        Build();
        hub().enableCombiSelectorUi(3);
    }
    // Each apply adds one score, so the length of the list is the number of applies.
    int applies() const { return static_cast<int>(player().numberScore.size()); }
};

}  // namespace

TEST(MatchUiSelector, WithoutATapTheBarClosesThePanelAfterFourSecondsWithARandomPick) {
    AtStation f;
    EXPECT_TRUE(f.Shown("combiSelectorUi"));
    f.engine.RunSeconds(3.95);
    EXPECT_TRUE(f.Shown("combiSelectorUi"));
    // With 0.05 s of 4 s left the bar stands at 0.05 / 4 = 0.0125. The tolerance of 0.01 equals
    // 0.04 s.
    EXPECT_NEAR(f.fill(), 0.0125f, 0.01f);
    EXPECT_EQ(f.applies(), 0);
    f.engine.RunSeconds(0.1);
    EXPECT_FALSE(f.Shown("combiSelectorUi"));
    ASSERT_EQ(f.applies(), 1);
    const int points = f.player().numberScore[0];
    // The pick is random, so the points of all three options are allowed.
    EXPECT_TRUE(points == 2 || points == 8 || points == 5);
    // Longer than a whole bar, so a timer still running after the close would apply again.
    f.engine.RunSeconds(5.0);
    EXPECT_EQ(f.applies(), 1);
}

TEST(MatchUiSelector, OptionsOutlivingTheSelectorsControllerCallNothingOfIt) {
    AtStation f;
    // The option's button still accepts the press, but no apply button may appear, since showing
    // it is the controller's work.
    f.engine.Destroy(f.selector());  // the component alone: its options and buttons stay
    f.Press("option1");
    EXPECT_FALSE(f.Shown("btnApplys1"));
}

TEST(MatchUiSelector, ATapWornUntilTheBarRunsOutIsTheOneApplied) {
    AtStation f;
    f.engine.RunSeconds(1.0);
    f.Press("option1");
    EXPECT_TRUE(f.Shown("btnApplys1"));
    // The total is 4.5 s. A tap does not refill the bar: if it did, the panel would stay open
    // until 5 s.
    f.engine.RunSeconds(3.5);
    EXPECT_FALSE(f.Shown("combiSelectorUi"));
    EXPECT_EQ(f.player().numberScore, std::vector<int>{8});
}

TEST(MatchUiSelector, OnlyTheLastTapIsShownWornAndApplied) {
    AtStation f;
    f.Press("option1");
    f.engine.RunSeconds(0.5);
    f.Press("option2");
    EXPECT_FALSE(f.Shown("btnApplys0"));
    EXPECT_FALSE(f.Shown("btnApplys1"));
    EXPECT_TRUE(f.Shown("btnApplys2"));
    EXPECT_EQ(f.player().currentOufitIndex, 2);
    f.Press("btnApplys2");
    EXPECT_FALSE(f.Shown("combiSelectorUi"));
    // The 5 is option 2's score. Option 1, worn for half a second before, leaves none behind.
    EXPECT_EQ(f.player().numberScore, std::vector<int>{5});
}

TEST(MatchUiSelector, ApplyAtThreePointNineSecondsAppliesOnce) {
    AtStation f;
    f.Press("option0");
    f.engine.RunSeconds(3.9);
    f.Press("btnApplys0");
    // Pressed directly because the fixture's helper expects the press to be accepted.
    EXPECT_FALSE(f.selector().btnApplys[0]->Press());  // the panel is closed: no second apply
    // Runs past the 4 s mark, so the bar's own end cannot add a second apply either.
    f.engine.RunSeconds(3.0);
    EXPECT_EQ(f.player().numberScore, std::vector<int>{2});
}

TEST(MatchUiSelector, TwoApplyPressesInOneFrameApplyOnce) {
    AtStation f;
    f.Press("option1");
    // Calls the handler itself, as the button would refuse a press once the panel is closed. The
    // second call must do nothing by its own check.
    f.selector().OnClickApply();
    f.selector().OnClickApply();
    EXPECT_EQ(f.applies(), 1);
}

TEST(MatchUiSelector, EachOpeningStartsAFreshChoice) {
    AtStation f;
    f.Press("option2");
    f.Press("btnApplys2");
    f.hub().enableCombiSelectorUi(1);  // the next station
    EXPECT_FLOAT_EQ(f.fill(), 1.0f);
    EXPECT_FALSE(f.selector().reacheadEndTime);
    for (const char* apply : {"btnApplys0", "btnApplys1", "btnApplys2"}) EXPECT_FALSE(f.Shown(apply));
    // Each option has to know the new slot, or it would try on a garment of the previous station.
    for (const auto& option : f.selector().optionC) EXPECT_EQ(option->currentIndex, 1);
}

TEST(MatchUiSelector, SuggestionMarksOnlyWithSuggestionsOn) {
    AtStation f;  // opened with suggestions off: no mark was touched
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Shown(("imgSuggesCollection" + std::to_string(i)).c_str()));
    f.Find("imgSuggesCollection2").SetActive(true);  // a mark left shown keeps its state
    // With suggestions off, opening leaves the marks alone and does not even hide one.
    f.hub().enableCombiSelectorUi(3);
    EXPECT_TRUE(f.Shown("imgSuggesCollection2"));

    ConstrainsProperty::IsShowCollection = true;
    // With suggestions on, opening sets all three marks, so the one left showing on option 2 is
    // cleared as well.
    f.hub().enableCombiSelectorUi(3);  // best option: 1 (8 points)
    EXPECT_FALSE(f.Shown("imgSuggesCollection0"));
    EXPECT_TRUE(f.Shown("imgSuggesCollection1"));
    EXPECT_FALSE(f.Shown("imgSuggesCollection2"));
}

TEST(MatchUiSelector, OptionPicturesFollowTheSlotUnlessItHasOneOrTwo) {
    MatchUiFixture f;
    auto level = matchtest::Level({1, 2, 3});
    level->hairItemsAvatar = {{"hair/a"}};                 // one picture: images unchanged
    level->shoesItemsAvatar = {{"shoes/a"}, {"shoes/b"}};  // two: the last one repeats
    f.levels.push_back(std::move(level));
    f.Build();
    // Reads the name of the sprite an option shows at the moment.
    auto picture = [&](int i) {
        return f.Find(("optionPicture" + std::to_string(i)).c_str()).GetComponent<engine::Image>()->sprite().name();
    };
    f.hub().enableCombiSelectorUi(0);
    EXPECT_EQ(picture(2), "garment/0/0/2");
    // Closes the panel, so that the next opening is a new station.
    f.selector().OnClickApply();
    f.hub().enableCombiSelectorUi(3);
    // Slot 3 has a single picture, so the images still show what slot 0 put there.
    EXPECT_EQ(picture(0), "garment/0/0/0");
    f.selector().OnClickApply();
    f.hub().enableCombiSelectorUi(1);
    EXPECT_EQ(picture(1), "shoes/b");
    // With two pictures for three options, the third shows the second picture again.
    EXPECT_EQ(picture(2), "shoes/b");
}

TEST(MatchUiSelector, TryingOnPlaysChoseAndApplyingVibratesWhenVibrationIsOn) {
    for (const int vibrate : {0, 1}) {
        AtStation f;
        // Written after the scene is built, so the setting must be read when the pick is applied.
        // As with the sound, 0 means on.
        engine::PlayerPrefs::SetInt("Vibrate", vibrate);
        auto* haptics = dynamic_cast<engine::RecordingHaptics*>(&engine::HapticsService::Current());
        ASSERT_NE(haptics, nullptr);
        // Drops pulses recorded earlier, so the first one left belongs to this choice.
        haptics->Clear();
        f.Press("option0");
        EXPECT_TRUE(AudioManager::Instance()->FindSound("Chose")->source->isPlaying());
        f.Press("btnApplys0");
        if (vibrate == 0) {
            ASSERT_FALSE(haptics->pulses().empty());  // the runner's apply step adds its own pulse
            EXPECT_FLOAT_EQ(haptics->pulses()[0].amplitude, 0.85f);
            EXPECT_FLOAT_EQ(haptics->pulses()[0].frequency, 0.05f);
        } else {
            EXPECT_TRUE(haptics->pulses().empty());
        }
    }
}

TEST(MatchUiSelector, EveryOptionPictureOfTheLevelPlayedCanBeDrawn) {
    MatchUiFixture f;
    // No levels are added, so the content's own table is used and this index selects its fourth
    // entry.
    engine::PlayerPrefs::SetInt("CurrentLevelIndex", 3);
    f.Build();
    const auto& sprites = f.engine.system<engine::SpriteLibrary>();
    const Cards& card = *content::InstalledContent().levelsData[3];
    int pictures = 0;
    for (int slot : card.items)
        for (const auto& picture : *card.pictures(slot)) {
            EXPECT_TRUE(sprites.Has(picture.name)) << picture.name;
            ++pictures;
        }
    // Keeps the test from passing on empty lists. Nine is, for example, three slots with three
    // pictures each.
    EXPECT_GE(pictures, 9);
}
