// Whole-match timelines of "GamePlay" on the shipped content, a fixed seed and a 1/60 s step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MatchSceneFixture.h"
#include "audio/AudioManager.h"
#include "match/CamController.h"
#include "match/CharacterManager.h"
#include "match/FinishPlatformController.h"
#include "match/NpcController.h"
#include "match/PlayersController.h"
#include "match/TimeCountDownStartGame.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"

using matchtest::MatchScene;

namespace {
// One fixed step. An event is only seen at the end of the step it happens in, so the timing checks
// below allow this much on either side.
constexpr double kFrame = 1.0 / 60.0;

// Walks every station with the best option, applied shortly after the selector opens.
void PlayStationsBest(MatchScene& t) {
    // Eight is only an upper bound on the rounds. The helper leaves as soon as the finish has
    // started, or when 40 s pass with neither a station nor the finish.
    for (int station = 0; station < 8; ++station) {
        // The finish is part of the condition because no station opens after the last one. Without
        // it the last wait would use up its 40 s and run past the finish show the callers measure.
        if (!t.StepUntil([&] { return t.StationOpen() || t.Status().finishStarted; }, 40.0)) return;
        if (t.Status().finishStarted) return;
        const auto s = t.Status();
        // max_element gives the first of equal values, so points of 5, 9, 9 choose option 1.
        const int best = static_cast<int>(std::max_element(s.points.begin(), s.points.end()) - s.points.begin());
        // The condition is never true, so this simply runs about 0.3 s of game time and its false
        // result is ignored. That is well inside the four seconds after which the selector closes
        // by itself.
        t.StepUntil([] { return false; }, 0.3);
        // A failed ASSERT returns from this helper only. The calling test goes on to its next
        // line.
        ASSERT_TRUE(t.Press("option" + std::to_string(best)));
        ASSERT_TRUE(t.Press("btnApplys" + std::to_string(best)));
    }
}

// A missing manager, sound or source counts as not playing.
bool SoundPlaying(const char* name) {
    auto audio = AudioManager::Instance();
    const Sound* s = audio ? audio->FindSound(name) : nullptr;
    return s && s->source && s->source->isPlaying();
}
}  // namespace

TEST_F(MatchScene, MatchLineUpStopsWithinHalfAndRollsTenNamesIn2_2s) {
    ASSERT_TRUE(Press("tapToPlay"));
    auto npc = NpcController::instance;
    auto player = CharacterManager::instance;
    ASSERT_TRUE(npc && player);
    // The line-up is over once the name roll begins, so the clock and the distance are read at
    // that moment.
    ASSERT_TRUE(StepUntil([&] { return npc->_isSettingTextName; }, 10.0));
    const double rollStart = Now();
    const float spawnZ = PlayersController::Instance()->aiCharacterPos->transform().position().z;
    // The distance still left along z. Being under 0.5 but over 0.4 means the last step covered
    // less than 0.1, so the runner halted on the first step that brought it within range.
    const float gap = spawnZ - player->transform().position().z;
    EXPECT_LE(gap, 0.5f);
    EXPECT_GT(gap, 0.4f) << "the runner stops as soon as it is within 0.5";
    const float linedUpZ = player->transform().position().z;

    ASSERT_TRUE(StepUntil([&] { return player->reacheadStartPos; }, 5.0));
    // The wait checks its condition between steps, so the measured time can be off by one step.
    EXPECT_NEAR(Now() - rollStart, 2.2, kFrame + 1e-6);
    EXPECT_EQ(npc->nameRollCount(), 10) << "calling SetTextName every frame of the line-up starts one roll";
    EXPECT_FLOAT_EQ(player->transform().position().z, linedUpZ) << "no step while the names roll";
    EXPECT_TRUE(Character::canWalk);
}

TEST_F(MatchScene, MatchSpeedsDropAtAStationAndReturnOnApplyForBothRunners) {
    ASSERT_TRUE(Press("tapToPlay"));
    ASSERT_TRUE(StepUntil([&] { return StationOpen(); }, 30.0));
    auto s = Status();
    EXPECT_FLOAT_EQ(s.player.speed, 1.0f);
    EXPECT_FLOAT_EQ(s.opponent.speed, 1.0f);
    ASSERT_TRUE(Press("option1"));
    // No step runs between this press and the next status read, so both speeds must be restored
    // inside the press itself and not on a later frame.
    ASSERT_TRUE(Press("btnApplys1"));
    s = Status();
    EXPECT_FLOAT_EQ(s.player.speed, 3.0f);
    EXPECT_FLOAT_EQ(s.opponent.speed, 3.0f);
    EXPECT_FALSE(s.stationOpen);
    EXPECT_EQ(s.player.numberScore.size(), 1u) << "the apply scores the pick once";
}

TEST_F(MatchScene, MatchFinishShowTimelineOfAWin) {
    ASSERT_TRUE(Press("tapToPlay"));
    PlayStationsBest(*this);
    // The helper normally returns with the finish already started. StepUntil tests its condition
    // before stepping, so it then returns at once and t0 still marks the start of the finish.
    ASSERT_TRUE(StepUntil([&] { return Status().finishStarted; }, 60.0));
    const double t0 = Now();
    auto npc = NpcController::instance;
    auto player = CharacterManager::instance;
    EXPECT_TRUE(npc->objShowStar->activeSelf()) << "the opponent's star count shows at once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "End Final"), 1);
    // The opponent outscored by a wide margin cannot win: make the outcome certain.
    NpcOutfitController::instance->outfitScore = -100;

    // Times count from t0, not from the previous call: at(0.25) after at(0.15) adds only six
    // steps, from the 9th to the 15th. The 1e-9 absorbs rounding in the summed clock, which could
    // otherwise cost one step more. Calls must go forward in time, since the clock cannot be taken
    // back.
    auto at = [&](double t) { StepUntil([&] { return Now() >= t0 + t - 1e-9; }, t + 1.0); };
    // The probes come in pairs 0.05 s, or three steps, before and after an expected moment. The
    // first shows that it has not happened yet, the second that it has.
    at(0.15);
    EXPECT_FALSE(npc->anim->IsName("PoseOne") || npc->anim->IsName("PoseTwo"));
    at(0.25);
    // Either pose will do, as the test does not fix which one is played.
    EXPECT_TRUE(npc->anim->IsName("PoseOne") || npc->anim->IsName("PoseTwo")) << npc->anim->currentStateName();
    at(4.95);
    EXPECT_FALSE(CamController::instance->cameraEndPlayer->gameObject().activeSelf());
    at(5.05);
    EXPECT_TRUE(CamController::instance->cameraEndPlayer->gameObject().activeSelf()) << "the player's turn at 5 s";
    EXPECT_TRUE(player->objShowStar->activeSelf());
    at(9.95);
    EXPECT_TRUE(Status().winner.empty());
    // The choice falls at 10 s. The greeting follows one second later and the win view three
    // seconds later, at 11 s and 13 s from t0.
    at(10.05);
    EXPECT_EQ(Status().winner, "player");
    EXPECT_TRUE(CamController::instance->cameraBackWin->gameObject().activeSelf());
    at(10.95);
    EXPECT_FALSE(SoundPlaying("Greet"));
    at(11.05);
    EXPECT_TRUE(SoundPlaying("Greet"));
    at(12.95);
    EXPECT_FALSE(Shown("completedLevelUi"));
    at(13.05);
    EXPECT_TRUE(Shown("completedLevelUi")) << "the win view 3 s after the winner choice";
    EXPECT_FALSE(Shown("looseLevelUi"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "End Final"), 1) << "the finish volume fires once";
}

TEST_F(MatchScene, MatchLoseViewTwoSecondsAfterTheWinnerChoice) {
    ASSERT_TRUE(Press("tapToPlay"));
    PlayStationsBest(*this);
    ASSERT_TRUE(StepUntil([&] { return Status().finishStarted; }, 60.0));
    const double t0 = Now();
    // Enough to beat the best picks. It is written after the finish starts but before the choice
    // at 10 s, so it decides the match.
    NpcOutfitController::instance->outfitScore = 1000;
    // The result is not checked here. A choice that never came would show below as about 11 s
    // instead of 10.
    StepUntil([&] { return !Status().winner.empty(); }, 11.0);
    EXPECT_NEAR(Now() - t0, 10.0, kFrame + 1e-6);
    EXPECT_EQ(Status().winner, "opponent");
    EXPECT_TRUE(CamController::instance->cameraBack->gameObject().activeSelf());
    EXPECT_TRUE(SoundPlaying("Lose"));
    ASSERT_TRUE(StepUntil([&] { return Shown("looseLevelUi"); }, 3.0));
    // Two seconds after the choice, one second sooner than the win view.
    EXPECT_NEAR(Now() - t0, 12.0, kFrame + 1e-6);
    EXPECT_FALSE(Shown("completedLevelUi"));
}

TEST_F(MatchScene, MatchATieGoesToThePlayer) {
    ASSERT_TRUE(Press("tapToPlay"));
    PlayStationsBest(*this);
    ASSERT_TRUE(StepUntil([&] { return Status().finishStarted; }, 60.0));
    // The total depends on both the list of picks and the outfit score, so both are copied. The
    // next assertion confirms that the totals are equal before the tie is judged.
    NpcOutfitController::instance->numberScore = CharacterOutfitManager::instance->numberScore;
    NpcOutfitController::instance->outfitScore = CharacterOutfitManager::instance->outfitScoreVal;
    ASSERT_EQ(NpcOutfitController::instance->getOutfitScore(), CharacterOutfitManager::instance->getScorevalue());
    ASSERT_TRUE(StepUntil([&] { return !Status().winner.empty(); }, 11.0));
    EXPECT_EQ(Status().winner, "player");
    // Either sign is accepted, the player's flag or the opponent's animator parameter.
    EXPECT_TRUE(CharacterManager::instance->kickNpc || NpcController::instance->anim->GetBool("get_kick"))
        << "the finishing attack begins";
}

TEST_F(MatchScene, MatchCountdownStartsAnIdleMatchAt1_5sAndNeverTwice) {
    const double first = Now();  // the countdown's first frame ran in SetUp
    // Nothing is pressed, so only the countdown can bring the match into play.
    ASSERT_TRUE(StepUntil([&] { return Status().phase == "play"; }, 3.0));
    EXPECT_NEAR(Now() - first, 1.5, 2 * kFrame + 1e-6);
    EXPECT_FALSE(Shown("tapToPlay"));
}

TEST_F(MatchScene, MatchCountdownStopsWhenThePlayerStartsFirst) {
    auto* countdown = engine.FindObjectOfType<TimeCountDownStartGame>();
    ASSERT_NE(countdown, nullptr);
    // One second is late enough for the count to be under way and still short of the 1.5 s at
    // which it would start the match itself.
    StepUntil([&] { return Now() >= 1.0; }, 2.0);
    ASSERT_TRUE(Press("tapToPlay"));
    const int left = countdown->time;
    EXPECT_GT(left, 0);
    // Twice the length of the whole countdown, so a count still running would have changed the
    // value by now.
    engine.RunSeconds(3.0);
    EXPECT_EQ(countdown->time, left) << "the hidden menu's count stops with it";
}
