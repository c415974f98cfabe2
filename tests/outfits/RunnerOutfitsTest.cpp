/*
 * Builds the player and the NPC with the scene builders and checks what the outfit and emoji
 * controllers then hold. Each test first makes a Runners, which stores a level index and builds
 * both objects, and then reads the result through the controllers' static instances. That index is
 * the one input that differs between tests: it picks the level card whose garments get built,
 * while the other levels keep empty sets.
 */
#include <gtest/gtest.h>

#include "match/CharacterManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/EmojiController.h"
#include "outfits/MatchRulesFixture.h"
#include "outfits/NpcOutfitController.h"
#include "outfits/PlayerEmojiController.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/Judging.h"
#include "scenes/gameplay/Outfits.h"

using matchtest::MatchRulesFixture;

namespace {

// Both runners built by the "GamePlay" builders on the shipped content, at a stored level.
struct Runners : MatchRulesFixture {
    // Filled in while the scene is being built and owned by that scene; null until then.
    engine::GameObject* npc = nullptr;
    explicit Runners(int storedLevel) {
        // The index goes in before Build, because the builders read it to choose which level to
        // dress.
        engine::PlayerPrefs::SetInt("CurrentLevelIndex", storedLevel);
        Build([this](engine::Scene& scene, MatchRulesFixture& m) {
            m.player->AddComponent<CharacterManager>();
            dressup::BuildEmojiDisplay(*m.player, true);
            dressup::BuildRunnerOutfits(*m.player, true);
            npc = &scene.CreateGameObject("NPC");
            dressup::BuildEmojiDisplay(*npc, false);
            dressup::BuildRunnerOutfits(*npc, false);
        });
    }
};

}  // namespace

TEST(OutfitsRunnerOutfits, OneOutfitObjectPerLevelAndModelsForTheLevelPlayed) {
    Runners f(2);
    const auto& levels = content::InstalledContent().levelsData;
    auto& keeper = *CharacterOutfitManager::instance;
    ASSERT_EQ(keeper.outfitController.size(), levels.size());
    ASSERT_EQ(NpcOutfitController::instance->outfitController.size(), levels.size());
    EXPECT_EQ(keeper._currentOufitController, keeper.outfitController[2]);

    const Cards& card = *levels[2];
    LevelConceptsController& set = *keeper._currentOufitController->concepts();
    for (int slot : card.items) {
        const auto* list = set.listForSlot(slot);
        if (!list) continue;  // necklaces
        // Garments run parallel to the card's points, so one option index selects both the garment
        // and its score.
        ASSERT_EQ(list->size(), card.points(slot)->size()) << "slot " << slot;
        for (const auto& garment : *list) {
            EXPECT_FALSE(garment->activeSelf());
            // The true argument includes inactive objects; without it the renderers of these
            // switched-off garments would not be found.
            EXPECT_FALSE(garment->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << "slot " << slot;
        }
    }
    // Other levels' sets are there but empty: their garments are never worn in this match.
    EXPECT_TRUE(keeper.outfitController[0]->concepts()->topDress.empty());
}

TEST(OutfitsRunnerOutfits, APickShowsTheBuiltGarmentOfThatOption) {
    Runners f(0);
    const Cards& card = *content::InstalledContent().levelsData[0];
    const int slot = card.items.front();
    auto& keeper = *CharacterOutfitManager::instance;
    // Option 1 rather than 0, so a pick that merely fell back to the first garment would fail the
    // checks below.
    keeper.changeOutfit(1, slot, false);
    if (const auto* list = keeper._currentOufitController->concepts()->listForSlot(slot)) {
        EXPECT_TRUE((*list)[1]->activeSelf());
        EXPECT_FALSE((*list)[0]->activeSelf());
    }
    keeper.updatePlayerFeedbackProgress();
    // One pick gives one entry: the card's points for option 1, cut down to an int.
    EXPECT_EQ(keeper.numberScore, std::vector<int>{static_cast<int>((*card.points(slot))[1])});
}

TEST(OutfitsRunnerOutfits, EmojiDisplaysHaveFourFacesOfEachKindStartingUnseen) {
    Runners f(0);
    for (EmojiScoreDisplay* d : {static_cast<EmojiScoreDisplay*>(PlayerEmojiController::instance.get()),
                                 static_cast<EmojiScoreDisplay*>(EmojiController::instance.get())}) {
        ASSERT_NE(d, nullptr);
        // Faces are hidden by alpha 0 and lines by an x scale of 0, so the two loops look at
        // different properties. Four kinds of four make 16 faces and 16 lines per display.
        for (auto* faces : {&d->smile, &d->second, &d->normal, &d->cry}) {
            ASSERT_EQ(faces->size(), 4u);
            for (const auto& face : *faces) EXPECT_FLOAT_EQ(face->color.a, 0.0f);
        }
        for (auto* lines : {&d->lineSmile, &d->lineSecond, &d->lineNormal, &d->lineCry}) {
            ASSERT_EQ(lines->size(), 4u);
            for (const auto& line : *lines) EXPECT_FLOAT_EQ(line->transform().localScale().x, 0.0f);
        }
    }
    EXPECT_EQ(PlayerEmojiController::instance->gameObject().name(), "emojiPoint");
}

TEST(OutfitsRunnerOutfits, AStoredLevelOutsideTheTableBuildsTheFirstLevel) {
    // Opened before the runners are built, since the warning is logged during the build.
    engine::LogCapture log;
    Runners f(999);
    EXPECT_EQ(CharacterOutfitManager::instance->_currentOufitController,
              CharacterOutfitManager::instance->outfitController[0]);
    // A non-zero count shows that level 0 really got garments, since a level can also be present
    // with an empty set.
    std::size_t garments = 0;
    for (int slot = 0; slot < 8; ++slot)
        if (const auto* list = CharacterOutfitManager::instance->_currentOufitController->concepts()->listForSlot(slot))
            garments += list->size();
    EXPECT_GT(garments, 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CurrentLevelIndex"), 1);  // one warning, not one per reader
}
