// The runway layout, the runner base, the opponent and the cameras, on the real scene.
#include <gtest/gtest.h>

#include <set>

#include "MatchSceneFixture.h"
#include "match/CamController.h"
#include "match/CharacterManager.h"
#include "match/FinishPlatformController.h"
#include "match/MidPlatformController.h"
#include "match/NpcController.h"
#include "match/PlatformManager.h"
#include "match/TimeCountDownStartGame.h"
#include "persistence/GlobalConfig.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/WorldText.h"

using matchtest::MatchScene;

namespace {

// A level whose stations are given, played as level 0.
struct StationsScene : MatchScene {
    std::vector<int> items;
    explicit StationsScene(std::vector<int> stations) : items(std::move(stations)) {}
    // Replaces the stations of level 0 in the test's content, the level that is played here.
    void Prepare() override { content->levelsData[0]->items = items; }
};
struct ThreeStations : StationsScene {
    ThreeStations() : StationsScene({3, 0, 1}) {}
};
struct NoStations : StationsScene {
    NoStations() : StationsScene({}) {}
};

// Returns the index of the one visible sign of a station. Any other number of visible signs gives
// a value that cannot be an index: none gives -100, two give -102.
int ShownSign(const MidPlatformController& m) {
    const engine::Transform& holder = m.avatarHolder->transform();
    int shown = -1, count = 0;
    // Child 0 is not a sign, so the search starts at 1 and child 4 stands for sign 3.
    for (int c = 1; c < holder.childCount(); ++c)
        if (holder.GetChild(c)->gameObject().activeSelf()) {
            shown = c - 1;
            ++count;
        }
    return count == 1 ? shown : -100 - count;
}

}  // namespace

TEST_F(ThreeStations, MatchRunwayLaysOnePartPerStationThenTheEnd) {
    auto* pm = engine.FindObjectOfType<PlatformManager>();
    ASSERT_NE(pm, nullptr);
    ASSERT_EQ(pm->stations().size(), 3u);
    const int expectedSign[] = {3, 0, 1};  // hair, top, shoes: each its own entry of the level
    for (int i = 0; i < 3; ++i) {
        const MidPlatformController& m = *pm->stations()[static_cast<std::size_t>(i)];
        // Parts are 15 units apart, so the three stations lie at z = 0, 15 and 30.
        EXPECT_NEAR(m.transform().position().z, 15.0f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(ShownSign(m), expectedSign[i]);
    }
    const glm::vec3 end = pm->endPlatform()->transform().position();
    // The end lies 3.2 units after the place where a next station would go: 3 * 15 + 3.2 = 48.2.
    EXPECT_NEAR(glm::length(end - glm::vec3(0.0f, 0.2f, 48.2f)), 0.0f, 1e-4f);
}

TEST_F(NoStations, MatchRunwayWithoutStationsIsOnlyTheEnd) {
    auto* pm = engine.FindObjectOfType<PlatformManager>();
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(pm->stations().empty());
    // With no stations just the 3.2 units remain, so an empty list still yields a complete runway.
    EXPECT_NEAR(glm::length(pm->endPlatform()->transform().position() - glm::vec3(0.0f, 0.2f, 3.2f)), 0.0f, 1e-4f);
}

TEST_F(MatchScene, MatchRunnerBaseStarCountSkinsAndName) {
    engine.FindObjectOfType<TimeCountDownStartGame>()->setEnabled(false);  // no match: nothing else fades
    auto npc = NpcController::instance;
    ASSERT_TRUE(npc);
    struct Case {
        int stars;
        const char* shownAtEnd;
    };
    for (Case c : {Case{0, "0"}, Case{-4, "-4"}, Case{7, "7"}}) {
        // The text left by the previous case, such as 0 when -4 is tested, must stay until
        // counting begins.
        const std::string before = npc->textStar->text;
        npc->ShowCoutStar(c.stars);
        EXPECT_TRUE(npc->objShowStar->activeSelf());
        engine.RunSeconds(1.45);
        EXPECT_EQ(npc->textStar->text, before) << "counting starts after 1.5 s";
        // Brings the time to 2.9 s, by which the count has to have reached its final number.
        engine.RunSeconds(1.45);
        EXPECT_EQ(npc->textStar->text, c.shownAtEnd);
    }
    // The negative count is shown as it is but logged as an error; the counts 0 and 7 do not add
    // to this one entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Number Star -4"), 1);

    npc->ChangeSkin(2);
    for (std::size_t i = 0; i < npc->modelSkin.size(); ++i) EXPECT_EQ(npc->modelSkin[i]->activeSelf(), i == 2);

    auto player = CharacterManager::instance;
    EXPECT_EQ(player->textName->text, "You") << "a fresh store names the player You";
    player->FadeName();
    // 0.98 s is just inside the visible second. The next wait leads to 1.53 s, so the fade itself
    // has to finish in about half a second.
    engine.RunSeconds(0.98);
    EXPECT_FLOAT_EQ(player->textName->color.a, 1.0f) << "fully visible for 1 s";
    engine.RunSeconds(0.55);
    EXPECT_FLOAT_EQ(player->textName->color.a, 0.0f);
}

TEST_F(MatchScene, MatchRunnersNeverMoveWhileWalkingIsOffAndGlideAfterTheShow) {
    auto npc = NpcController::instance;
    auto player = CharacterManager::instance;
    const float npcZ = npc->transform().position().z;
    const float playerZ = player->transform().position().z;
    Character::canWalk = true;  // not started: the player's runner stays put all the same
    engine.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(player->transform().position().z, playerZ);
    // 3 units per second over 0.5 s give 1.5 units. The opponent needs just the walking flag,
    // while the player also has to be started.
    EXPECT_NEAR(npc->transform().position().z - npcZ, 1.5f, 0.06f) << "3 units per second while walking";
    Character::canWalk = false;
    const float stopped = npc->transform().position().z;
    engine.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(npc->transform().position().z, stopped);

    // Places the goal 2 units ahead, so the remaining distance can be compared with that number.
    npc->setEndPos(npc->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
    npc->stopShow();
    engine.RunSeconds(1.0);
    const float left = npc->endPos.z - npc->transform().position().z;
    EXPECT_GT(left, 0.0f);
    // With a speed of 3 the glide closes 1.5 times its distance per second, leaving about 2 *
    // e^-1.5 = 0.45 after one second. That is below the limit of 0.6 and above 0, so the goal is
    // approached without being passed.
    EXPECT_LT(left, 2.0f * 0.3f) << "closes half of movementSpeed times its distance per second";
    EXPECT_TRUE(npc->anim->IsName("Grading"));
}

TEST_F(MatchScene, MatchOpponentNameRollWithOneNameAndNoVibration) {
    GlobalConfig::Instance()->nameArr = {"Solo"};
    // A stored 1 turns vibration off, which is why no pulses are expected at the end.
    engine::PlayerPrefs::SetInt("Vibrate", 1);
    // The cast to a reference throws if another haptics service is current, so the test cannot
    // pass without a recorder to look at.
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(engine::HapticsService::Current());
    auto npc = NpcController::instance;
    for (int i = 0; i < 5; ++i) npc->SetTextName();
    engine.RunSeconds(2.3);
    // Five calls in the same frame still end in ten name changes, so the rolls do not add up.
    EXPECT_EQ(npc->nameRollCount(), 10);
    EXPECT_EQ(npc->textName->text, "Solo");
    EXPECT_TRUE(haptics.pulses().empty());
}

TEST_F(MatchScene, MatchFinishingAttacksByMove) {
    auto player = CharacterManager::instance;
    auto npc = NpcController::instance;
    Press("tapToPlay");
    engine.StepFixed();
    player->reacheadStartPos = true;  // skip the walk: stand 3 units from the opponent
    // Keeps both runners from walking on while the cases place the player by hand.
    Character::canWalk = false;
    struct Case {
        int move;
        bool startsAtOnce;
        bool turns;
    };
    // Moves 4 and 5 strike from where the player stands, while 0 and 2 first have to close the 3
    // units. Of these four, move 0 alone strikes without turning.
    for (Case c : {Case{4, true, true}, Case{5, true, true}, Case{0, false, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.move);
        player->transform().setPosition(npc->transform().position() + glm::vec3(-3.0f, 0.0f, 0.0f));
        // The turn of an earlier case is undone, so the yaw measured below belongs to the current
        // move.
        player->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        player->idAnimFinish = c.move;
        player->kickNpc = true;
        engine.StepFixed();
        const char* trigger = CharacterManager::AttackTrigger(c.move);
        // The trigger may still be waiting or may already have led to its state, so either one
        // counts as started.
        EXPECT_EQ(player->anim->IsTriggerSet(trigger) || player->anim->IsName(trigger), c.startsAtOnce);
        // Walk up until within reach, then strike.
        StepUntil([&] { return player->anim->IsName(trigger); }, 4.0);
        EXPECT_TRUE(player->anim->IsName(trigger));
        const float yaw = player->transform().localEulerAngles().y;
        // The player stands on the negative x side of the opponent, and a move that turns ends at
        // a yaw of 270 degrees.
        EXPECT_EQ(std::abs(yaw - 270.0f) < 0.5f, c.turns) << yaw;
        // The hit at the impact moment ends the attack step.
        StepUntil([&] { return !player->kickNpc; }, 3.0);
        EXPECT_FALSE(player->kickNpc);
        EXPECT_TRUE(npc->anim->GetBool("get_kick"));
        // Lets the current attack run out before the next case moves the player, and then the
        // opponent's flag is cleared so that the next hit has to set it again.
        engine.RunSeconds(2.1);
        npc->anim->SetBool("get_kick", false);
    }
}

TEST_F(MatchScene, MatchWinViewComesThreeSecondsAfterKickEvenWithoutAHit) {
    auto player = CharacterManager::instance;
    player->idAnimFinish = 9;  // no attack: nothing ever hits
    player->kick();
    engine.RunSeconds(2.95);
    EXPECT_FALSE(Shown("completedLevelUi"));
    // 2.95 s and then 3.05 s lie closely on both sides of the 3 s at which the win view opens.
    engine.RunSeconds(0.1);
    EXPECT_TRUE(Shown("completedLevelUi"));
    // The attack step stays open because a hit is what ends it, and the view does not wait for
    // that.
    EXPECT_TRUE(player->kickNpc);
}

TEST_F(MatchScene, MatchCamerasFollowTheShowInOrder) {
    auto cams = CamController::instance;
    ASSERT_TRUE(cams);
    EXPECT_TRUE(cams->cameraFollowPlayer->gameObject().activeSelf());
    EXPECT_EQ(cams->cameraEndEnemy->follow.get(), NpcController::instance->gameObject().lifeToken() ? &NpcController::instance->gameObject() : nullptr);
    // An object that is neither runner, so the camera chosen below cannot come from the argument.
    engine::GameObject& anywhere = engine.CreateGameObject("anywhere");
    cams->selecteModel(anywhere.transform());
    EXPECT_TRUE(cams->cameraEndEnemy->gameObject().activeSelf()) << "the first call shows the opponent, whatever it is given";
    EXPECT_FALSE(cams->cameraEndPlayer->gameObject().activeSelf());
    // The choice depends on how many calls came before: the opponent's camera first, the player's
    // second.
    cams->selecteModel(anywhere.transform());
    EXPECT_TRUE(cams->cameraEndPlayer->gameObject().activeSelf());
    cams->selecteModel(anywhere.transform());  // a third call activates nothing
    EXPECT_FALSE(cams->cameraBack->gameObject().activeSelf());
    EXPECT_FALSE(cams->cameraBackWin->gameObject().activeSelf());
    for (bool win : {false, true}) {
        cams->moveBack(win, anywhere.transform());
        // Both back cameras get the target whether or not the match was won, so either can be
        // shown afterwards.
        EXPECT_EQ(cams->cameraBack->follow.get(), &anywhere);
        EXPECT_EQ(cams->cameraBackWin->follow.get(), &anywhere);
    }
}
