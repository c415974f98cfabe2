#pragma once
// A loaded "GamePlay" scene on the shipped content, a fresh in-memory store, a fixed seed
// and step; helpers that step until something happens and press the match's controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/Character.h"
#include "persistence/ConstrainsProperty.h"
#include "persistence/content/ContentLoader.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchAutoplay.h"
#include "scenes/gameplay/MatchStatus.h"

namespace matchtest {

inline std::unique_ptr<content::GameContent> ShippedContent() {
    auto r = content::LoadContent(std::string(DRESSUP_SOURCE_DIR) + "/assets/data");
    EXPECT_TRUE(r.ok()) << r.error;
    return std::move(r.content);
}

struct MatchScene : ::testing::Test {
    content::ScopedContent content{ShippedContent()};
    engine::LogCapture log;
    engine::Engine engine{engine::EngineOptions{.fixedDeltaTime = 1.0 / 60.0, .seed = 7}};

    void SetUp() override {
        engine::PlayerPrefs::Reset();
        engine::HapticsService::Reset();
        Character::canWalk = false;
        ConstrainsProperty::IsShowCollection = false;
        Prepare();
        engine.sceneManager().registry().Register(dressup::gameplay::kSceneName, dressup::gameplay::GamePlaySceneSteps());
        engine.sceneManager().LoadSceneNow(dressup::gameplay::kSceneName);
        engine.StepFixed();  // first frame: the runway is laid, the runners dress
    }
    // Runs before the scene loads (stored values a test needs).
    virtual void Prepare() {}

    double Now() const { return engine.time().time; }
    dressup::gameplay::MatchStatus Status() const { return dressup::gameplay::ReadMatchStatus(); }

    // Steps until `done` holds; false after `seconds` of game time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds / engine.options().fixedDeltaTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.StepFixed();
        }
        return done();
    }
    bool Press(const std::string& name) { return dressup::gameplay::PressButton(engine, name); }
    bool Shown(const std::string& name) const { return engine.Find(name) != nullptr; }
    bool StationOpen() const { return Status().stationOpen; }
};

}  // namespace matchtest
