#pragma once
// A small match scene for the outfit, judging, economy and match-UI tests: the shipped
// content, the managers the rules reach (DataManager, GlobalConfig, GameManager,
// LevelManager, AudioManager with the match's sounds, EffectManagerController with two
// praise effects, HeartController) and a "Player" object. A test adds what it needs in
// `extra` (run inside the scene builder, before any Awake), and may replace the level table
// with levels of its own points (`Level`).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundList.h"
#include "economy/HeartController.h"
#include "match/Cards.h"
#include "match/EffectManagerController.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/ContentLoader.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/WorldText.h"

namespace matchtest {

// A level whose every slot offers three options worth `points` (0..9 each).
inline std::unique_ptr<Cards> Level(const std::array<int, 3>& points, std::vector<int> stations = {0, 1, 2, 3}) {
    auto card = std::make_unique<Cards>();
    card->concepttemName = "Test Gala";
    card->color = content::Color32{200, 100, 50, 255};
    for (int slot = 0; slot < 8; ++slot) {
        auto* pics = card->pictures(slot);
        auto* pts = card->points(slot);
        for (int o = 0; o < 3; ++o) {
            pics->push_back(content::Sprite{"garment/0/" + std::to_string(slot) + "/" + std::to_string(o)});
            pts->push_back(static_cast<POINTITEM>(points[static_cast<std::size_t>(o)]));
        }
    }
    card->items = std::move(stations);
    return card;
}

// The "Managers" object of a match scene: DataManager, GlobalConfig, GameManager and
// LevelManager, whose table `levels` replaces when not empty.
inline void AddMatchManagers(engine::Scene& scene, const std::vector<std::unique_ptr<Cards>>& levels) {
    auto& managers = scene.CreateGameObject("Managers");
    managers.AddComponent<DataManager>();
    managers.AddComponent<GlobalConfig>();
    managers.AddComponent<GameManager>();
    auto& levelManager = managers.AddComponent<LevelManager>();
    if (!levels.empty()) {
        levelManager.levelsData.clear();
        for (auto& l : levels) levelManager.levelsData.emplace_back(l.get());
    }
}

struct MatchRulesFixture {
    std::unique_ptr<content::ScopedContent> installed;
    engine::Engine engine;
    std::vector<std::unique_ptr<Cards>> levels;  // replaces the content's table when not empty
    engine::GameObject* player = nullptr;
    engine::WorldText* heartText = nullptr;

    using Extra = std::function<void(engine::Scene&, MatchRulesFixture&)>;

    MatchRulesFixture() {
        engine::PlayerPrefs::Reset();
        content::LoadResult loaded = content::LoadContent(content::FindContentDir());
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        installed = std::make_unique<content::ScopedContent>(std::move(loaded.content));
    }

    void Build(const Extra& extra = {}) {
        static int counter = 0;
        const std::string name = "MatchRules" + std::to_string(++counter);
        engine.sceneManager().registry().Register(name, [this, extra](engine::Scene& scene) {
            AddMatchManagers(scene, levels);
            auto& audio = scene.CreateGameObject("AudioManager").AddComponent<AudioManager>();
            audio.sounds = LoadSceneSounds(engine, "gameplay");
            auto& effects = scene.CreateGameObject("EffectManager").AddComponent<EffectManagerController>();
            for (int i = 0; i < 2; ++i) {
                auto& fx = scene.CreateGameObject("praise" + std::to_string(i), &effects.transform());
                engine::ParticleSettings s;
                s.duration = 0.5f;
                s.burstCount = 4;
                s.rate = 0.0f;
                s.playOnAwake = false;
                fx.AddComponent<engine::ParticleEffect>(s);
                effects.deActiveEffDowns.push_back(fx.AddComponent<DeActiveEffDown>());
                fx.SetActive(false);
            }
            player = &scene.CreateGameObject("Player");
            player->setTag("Player");
            auto& hearts = scene.CreateGameObject("HeartCounter").AddComponent<HeartController>();
            auto& heartObj = scene.CreateGameObject("heartObj", &hearts.transform());
            heartObj.transform().setLocalPosition({50.0f, 0.0f, 0.0f});
            hearts.heartObj = heartObj;
            heartText = &heartObj.AddComponent<engine::WorldText>("0");
            hearts.textHeart = *heartText;
            if (extra) extra(scene, *this);
        });
        engine.sceneManager().LoadSceneNow(name);
        engine.StepFixed();  // every Start
    }

    engine::Ref<HeartController> hearts() const { return HeartController::Instance(); }
};

}  // namespace matchtest
