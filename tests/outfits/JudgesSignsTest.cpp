/*
 * Checks the row of three judges' signs: how a total is split into three values, which badge each
 * sign shows, and when it pops up. Signs builds the row and the player's managers into a match
 * scene; the tests hand showUpSigns the picks and their total, run the engine through the
 * staggered reveal, and read the badges with Shown. A value v is shown as badge v + 1, so Shown
 * minus one gives the value back unless the badge was clamped.
 */
#include <gtest/gtest.h>

#include "match/CharacterManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/MatchRulesFixture.h"
#include "outfits/SignValues.h"
#include "outfits/SignsManager.h"
#include "platform/Log.h"
#include "scenes/gameplay/Judging.h"
#include "scenes/gameplay/MatchUiSkin.h"

using matchtest::MatchRulesFixture;

namespace {

struct Signs : MatchRulesFixture {
    Signs() {
        Build([](engine::Scene& scene, MatchRulesFixture& m) {
            dressup::BuildJudgesSigns(scene.CreateGameObject("EndPlatform"));
            m.player->AddComponent<CharacterManager>();
            m.player->AddComponent<CharacterOutfitManager>();
        });
    }
    SignsManager& row() { return *engine.FindObjectOfType<SignsManager>(); }
    // The shown badge's number of each sign (0: none shown).
    std::vector<int> Shown() {
        std::vector<int> out;
        for (const auto& sign : row().signsController) {
            int shown = 0;
            // Badges are children in number order, so child k stands for number k + 1. If several
            // were active, the highest would be reported.
            for (int k = 0; k < sign->transform().childCount(); ++k)
                if (sign->transform().GetChild(k)->gameObject().activeSelf()) shown = k + 1;
            out.push_back(shown);
        }
        return out;
    }
};

}  // namespace

TEST(OutfitsJudgesSigns, ThreePicksPopUpOneAfterAnotherFromOneSecond) {
    Signs f;
    ASSERT_EQ(f.row().signsController.size(), 3u);
    f.row().showUpSigns({9, 4, 0}, 13);
    f.engine.RunSeconds(0.95);
    EXPECT_EQ(f.Shown(), (std::vector<int>{0, 0, 0}));
    f.engine.RunSeconds(0.1);  // 1.05 s
    EXPECT_EQ(f.Shown(), (std::vector<int>{10, 0, 0}));
    f.engine.RunSeconds(0.2);  // 1.25 s
    EXPECT_EQ(f.Shown(), (std::vector<int>{10, 5, 0}));
    f.engine.RunSeconds(0.2);  // 1.45 s
    EXPECT_EQ(f.Shown(), (std::vector<int>{10, 5, 1}));
    f.engine.RunSeconds(0.6);
    for (const auto& sign : f.row().signsController) EXPECT_NEAR(sign->transform().position().y, 1.3f, 1e-4f);
}

TEST(OutfitsJudgesSigns, ATotalOfNothingShowsNumbersTwoZeroAndOne) {
    Signs f;
    engine::LogCapture log;
    // The three values still add up to the total: 1 - 1 + 0 = 0. The -1 becomes number 0, which
    // has no badge, hence the one logged error.
    f.row().showUpSigns({}, 0);  // values 1, -1, 0
    f.engine.RunSeconds(2.0);
    EXPECT_EQ(f.row().currentSelectedCharcterOutfitScore, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(f.Shown(), (std::vector<int>{2, 1, 1}));  // number 0 shows the first badge
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "id sign 0"), 1);
}

TEST(OutfitsJudgesSigns, LargeTotalsNeverReadPastTheBadges) {
    Signs f;
    // The trimming loop ends only because Destroy lowers childCount at once; a removal put off to
    // a later step would keep it spinning.
    for (auto* sign : {f.row().signsController[1].get()}) {
        // a sign with only ten badges, as a smaller template might carry
        while (sign->transform().childCount() > 10)
            f.engine.Destroy(sign->transform().GetChild(sign->transform().childCount() - 1)->gameObject());
    }
    f.row().showUpSigns({9, 9, 9, 9, 9}, 34);  // middle value 16: sign number 17
    f.engine.RunSeconds(2.0);
    EXPECT_EQ(f.Shown()[1], 10);
    EXPECT_EQ(f.row().signsController[1]->selectedBadge, 9);
    // The middle value is read from the stored list because its badge was clamped to 10; the outer
    // two are recovered from their badges: 18 + 16 = 34.
    EXPECT_EQ(f.Shown()[0] - 1 + f.row().currentSelectedCharcterOutfitScore[1] + f.Shown()[2] - 1, 34);
}

TEST(OutfitsJudgesSigns, ThePlayersTurnMovesTheRowAndShowsHerScoreAndStars) {
    Signs f;
    auto& keeper = *CharacterOutfitManager::instance;
    keeper.numberScore = {8, 7, 9, 6};
    keeper.outfitScoreVal = 30;
    f.row().showUpSigns({2, 3, 4}, 9);  // the opponent's turn
    f.engine.RunSeconds(2.0);
    f.row().resetChildPos();
    for (const auto& sign : f.row().signsController) EXPECT_FLOAT_EQ(sign->transform().localPosition().y, 0.0f);
    // Moving the row also starts the player's reveal: no second showUpSigns call follows, yet the
    // badges change to her values.
    f.row().changePosToPlayerPos();
    EXPECT_EQ(f.row().transform().localPosition(), f.row().playerPos);
    f.engine.RunSeconds(2.0);
    const auto& values = f.row().currentSelectedCharcterOutfitScore;
    EXPECT_EQ(values[0] + values[1] + values[2], 20);  // four picks: 30 - 10
    EXPECT_EQ(f.Shown(), (std::vector<int>{values[0] + 1, values[1] + 1, values[2] + 1}));
}

TEST(OutfitsJudgesSigns, EverySignCarriesABadgeForEveryNumberTheSplitCanGive) {
    Signs f;
    int largest = 0;
    for (int total = 0; total <= 80; ++total)
        for (int a = 5; a <= 7; ++a)
            for (int v : SplitSignValues({}, total, a)) largest = std::max(largest, v + 1);
    for (const auto& sign : f.row().signsController) EXPECT_GE(sign->transform().childCount(), largest);
    EXPECT_LE(largest, dressup::matchui::kSignBadges);
}
