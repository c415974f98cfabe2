/*
 * Prepares a match scene in two stages, so that a test can set things up in between. The
 * constructor clears the stored values and installs the content; the test may then write
 * preferences and fill the levels; Build loads the scene and runs its first frame. The accessors
 * work on the active scene and on the managers' static instances, so they are valid only after
 * Build.
 */
#pragma once
// The match interface on a small scene: the content managers, the match's managers and
// canvas from the "GamePlay" builders, the player's runner with its outfit keeper (one
// level of garments), and the opponent's keeper. Levels of chosen points replace the
// content's table when `levels` is filled before Build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/CharacterManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/UiManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/CombineUiController.h"
#include "outfits/MatchRulesFixture.h"
#include "outfits/NpcOutfitController.h"
#include "persistence/ConstrainsProperty.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/gameplay/MatchUi.h"

namespace matchuitest {

// Hangs one wearable level under a runner and adds it to that keeper's list. It makes 21 garments,
// three for each of seven lists. The names garment0 to garment2 repeat in every list, so a garment
// cannot be told apart by name.
inline void AddOutfitLevel(engine::Scene& scene, engine::GameObject& runner,
                           std::vector<engine::Ref<OutfitController>>& into) {
    auto& level = scene.CreateGameObject("outfitLevel", &runner.transform());
    auto& set = level.AddComponent<LevelConceptsController>();
    auto& outfit = level.AddComponent<OutfitController>();
    for (auto* list : {&set.topDress, &set.nightClubShoe, &set.nightDress, &set.nightClubHair, &set.bottomDress,
                       &set.nightClubGlasses, &set.nightClubGloves})
        for (int i = 0; i < 3; ++i) {
            auto& g = scene.CreateGameObject("garment" + std::to_string(i), &level.transform());
            // Garments start hidden, so nothing is worn until an outfit is chosen.
            g.SetActive(false);
            list->push_back(g);
        }
    into.emplace_back(outfit);
}

// Members are destroyed in reverse order, so the engine and its scene go before the installed
// content they read.
struct MatchUiFixture {
    std::unique_ptr<content::ScopedContent> installed;
    engine::Engine engine;
    std::vector<std::unique_ptr<Cards>> levels;

    MatchUiFixture() {
        // The preferences and the flag are static and outlive a fixture. Clearing them here gives
        // each fixture a clean start, and means a test must write its own values after
        // constructing it.
        engine::PlayerPrefs::Reset();
        ConstrainsProperty::IsShowCollection = false;
        content::LoadResult loaded = content::LoadContent(content::FindContentDir());
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        installed = std::make_unique<content::ScopedContent>(std::move(loaded.content));
    }
    // A test may leave suggestions switched on, and the static flag would carry over into the next
    // one.
    ~MatchUiFixture() { ConstrainsProperty::IsShowCollection = false; }

    void Build() {
        // Counts across all fixtures in the process, so each Build registers a scene name of its
        // own: MatchUiTest1, then MatchUiTest2.
        static int counter = 0;
        const std::string name = "MatchUiTest" + std::to_string(++counter);
        // The builder holds a pointer to the fixture and reads the levels when it runs, so the
        // fixture has to stay alive and in place while the scene can be loaded.
        engine.sceneManager().registry().Register(name, [this](engine::Scene& scene) {
            matchtest::AddMatchManagers(scene, levels);
            dressup::BuildMatchManagers(scene);
            dressup::BuildMatchUi(scene);
            auto& player = scene.CreateGameObject("Player");
            player.setTag("Player");
            player.AddComponent<CharacterManager>();
            auto& keeper = player.AddComponent<CharacterOutfitManager>();
            AddOutfitLevel(scene, player, keeper.outfitController);
            auto& npc = scene.CreateGameObject("NPC");
            npc.setTag("NPC");
            auto& npcKeeper = npc.AddComponent<NpcOutfitController>();
            AddOutfitLevel(scene, npc, npcKeeper.outfitController);
        });
        engine.sceneManager().LoadSceneNow(name);
        // One step lets the first-frame work finish before a test looks at the scene.
        engine.StepFixed();
    }

    // Also finds hidden objects, which is what lets Shown report false for them. The name must
    // exist in the active scene. A fatal assertion is not possible here because the function
    // returns a value.
    engine::GameObject& Find(const char* name) const {
        engine::GameObject* o = engine.activeScene().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // A visible object under a hidden parent counts as not shown.
    bool Shown(const char* name) const { return Find(name).activeInHierarchy(); }
    // Expects the button to accept the press. A test that expects a refusal calls the button
    // directly.
    void Press(const char* name) { EXPECT_TRUE(Find(name).GetComponent<engine::Button>()->Press()) << name; }
    UiManager& hub() const { return *UiManager::instance; }
    CombineUiController& selector() const { return *Find("combiSelectorUi").GetComponent<CombineUiController>(); }
    CharacterOutfitManager& player() const { return *CharacterOutfitManager::instance; }
    float fill() const { return Find("fillTimeSprite").GetComponent<engine::Image>()->fillAmount(); }
};

}  // namespace matchuitest
