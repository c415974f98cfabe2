/*
 * Checks the match interface inside the complete match scene, where the small fixture cannot show
 * whether everything is wired together. The base fixture loads the scene and runs its first frame
 * before each test body. One group starts from an empty store and the other with two stored
 * losses, so the same scene opens with the plain start or with the offer of help.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "match/EffectManagerController.h"
#include "match/GameManager.h"
#include "match/MatchSceneFixture.h"
#include "match/UiManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "outfits/SignsManager.h"

namespace {

// Adds nothing; it gives these tests a suite name of their own.
struct MatchUiScene : matchtest::MatchScene {};

struct MatchUiSceneAfterTwoLosses : matchtest::MatchScene {
    // Runs after the store is reset and before the scene loads. Written earlier the value would be
    // erased, and written later the opening panel would already be chosen.
    void Prepare() override { engine::PlayerPrefs::SetInt("KeyNumberLose", 2); }
};

}  // namespace

TEST_F(MatchUiScene, TheMatchSceneCarriesEveryNamedControlAndKeeper) {
    // Looked up through the active scene, which also returns hidden objects such as the closed
    // selector. Being present and being shown are therefore separate checks.
    for (const char* name : {"mainMenuUi",       "combiSelectorUi", "option0",
                             "option1",          "option2",         "btnApplys0",
                             "btnApplys1",       "btnApplys2",      "imgSuggesCollection0",
                             "fillTimeSprite",   "conceptLevelUi",  "textCurrency",
                             "completedLevelUi", "looseLevelUi",    "tutorial",
                             "btnUseCollection", "btnNoThank",      "avatarTutorial",
                             "tapToPlay",        "emojiPoint"})
        EXPECT_NE(engine.activeScene().Find(name), nullptr) << name;
    EXPECT_TRUE(Shown("tapToPlay"));
    EXPECT_FALSE(Shown("tutorial"));
    EXPECT_FALSE(Shown("combiSelectorUi"));
    ASSERT_TRUE(UiManager::instance);
    ASSERT_TRUE(AudioManager::Instance());
    EXPECT_NE(AudioManager::Instance()->FindSound("GamePlay"), nullptr);
    EXPECT_EQ(EffectManagerController::Instance()->deActiveEffDowns.size(), 26u);
    // Both runners need one outfit set for each level of the content, so the expected number is
    // read from the content and follows it when levels are added.
    const std::size_t levels = content::InstalledContent().levelsData.size();
    EXPECT_EQ(CharacterOutfitManager::instance->outfitController.size(), levels);
    EXPECT_EQ(NpcOutfitController::instance->outfitController.size(), levels);
    engine.StepFixed();  // the end platform is laid on the first frame; its row starts on the next
    auto* signs = engine.FindObjectOfType<SignsManager>(true);
    // Fatal, because the lines below go through the pointer.
    ASSERT_NE(signs, nullptr);
    ASSERT_EQ(signs->signsController.size(), 3u);
    for (const auto& sign : signs->signsController) EXPECT_GE(sign->transform().childCount(), 17);
}

TEST_F(MatchUiSceneAfterTwoLosses, TheOfferOfHelpOpensTheMatchAndAcceptingStartsIt) {
    EXPECT_TRUE(Shown("tutorial"));
    EXPECT_FALSE(Shown("tapToPlay"));
    // No step follows, so accepting must switch suggestions on, start the match and swap the
    // panels within the press.
    ASSERT_TRUE(Press("btnUseCollection"));
    EXPECT_TRUE(ConstrainsProperty::IsShowCollection);
    EXPECT_EQ(GameManager::instance->currentGameState, GameManager::GameState::play);
    EXPECT_FALSE(Shown("mainMenuUi"));
    EXPECT_TRUE(Shown("avatarTutorial"));
}

TEST_F(MatchUiSceneAfterTwoLosses, DecliningLeavesThePlainStartWhichTheCountdownTakes) {
    ASSERT_TRUE(Press("btnNoThank"));
    EXPECT_FALSE(ConstrainsProperty::IsShowCollection);
    EXPECT_TRUE(Shown("tapToPlay"));
    // Nothing more is pressed: the countdown has to start the match by itself, and 3 s leaves it
    // ample time.
    ASSERT_TRUE(
        StepUntil([&] { return GameManager::instance->currentGameState == GameManager::GameState::play; }, 3.0));
    // Checked again because the match has now started by another route, which must not switch the
    // suggestions back on.
    EXPECT_FALSE(ConstrainsProperty::IsShowCollection);
}
