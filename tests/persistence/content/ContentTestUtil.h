#pragma once
// Helpers for tests that need the game's content: the shipped files, a copy of one of them
// edited in place, and small hand-made catalogues.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/ContentLoader.h"
#include "persistence/content/JsonCheck.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace contenttest {

inline std::filesystem::path ShippedDir() { return std::filesystem::path(DRESSUP_SOURCE_DIR) / "assets" / "data"; }

inline std::string ShippedText(content::ContentFile file) {
    std::ifstream in(ShippedDir() / std::string(content::FileName(file)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped content, loaded and checked (a failed load fails the test with its message).
inline std::unique_ptr<content::GameContent> LoadShipped() {
    content::LoadResult r = content::LoadContent(ShippedDir());
    EXPECT_TRUE(r.ok()) << r.error;
    return std::move(r.content);
}

// Builds a scene with `build` and activates it, so fields set by `build` are in place before
// any Awake (the way scene builders work).
inline engine::Scene& BuildScene(engine::Engine& e, const std::function<void(engine::Scene&)>& build) {
    static int counter = 0;
    const std::string name = "ContentTest" + std::to_string(++counter);
    e.sceneManager().registry().Register(name, build);
    e.sceneManager().LoadSceneNow(name);
    return e.activeScene();
}

// DataManager and GlobalConfig on one object, as a scene has them: the installed content's
// catalogue set up and a fresh install's first items owned.
inline engine::GameObject& AddConfigManagers(engine::Engine& e) {
    engine::GameObject& managers = e.CreateGameObject("managers");
    managers.AddComponent<DataManager>();
    managers.AddComponent<GlobalConfig>();
    return managers;
}

}  // namespace contenttest
