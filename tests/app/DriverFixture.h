#pragma once
// A driver on a fresh engine with the program's scenes and an empty in-memory preference
// store.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneList.h"

namespace dressup {

class DriverScene : public ::testing::Test {
protected:
    DriverScene() {
        RegisterScenes(engine.sceneManager().registry());
        engine::Log::ClearRecent();
    }

    DriverJson Run(std::string_view line) { return driver.Execute(line); }
    DriverJson RunOk(std::string_view line) {
        DriverJson a = Run(line);
        EXPECT_EQ(a.value("ok", false), true) << line << " -> " << a.dump();
        return a;
    }

    engine::Engine engine;
    engine::MemoryPrefs& prefs = engine::PlayerPrefs::Reset();
    Driver driver{engine};
};

}  // namespace dressup
