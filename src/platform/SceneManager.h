#pragma once
// Named scenes from a registry of builders, loaded at once or in the background.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"

namespace engine {

class Scene;
class Engine;

using SceneBuildStep = std::function<void(Scene&)>;

struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    std::vector<SceneBuildStep> steps;  // a background load runs one step per frame
};

class SceneRegistry {
public:
    // Build indices follow the order of registration, starting at 0.
    int Register(std::string name, SceneBuildStep build);
    int Register(std::string name, std::vector<SceneBuildStep> steps);
    const SceneDefinition* Find(std::string_view name) const;
    const SceneDefinition* Find(int buildIndex) const;
    const std::vector<SceneDefinition>& all() const { return scenes_; }
    void Clear() { scenes_.clear(); }

private:
    std::vector<SceneDefinition> scenes_;
};

// The state of a background load, shared with the caller.
struct AsyncOperation {
    float progress = 0.0f;  // 0..0.9 while building, 1 when activated
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    SceneRegistry& registry() { return registry_; }
    const SceneRegistry& registry() const { return registry_; }

    Scene& GetActiveScene() const;

    // Loads at the next frame's scene-load step (a replay button calls it mid-frame).
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Builds and activates at once; only between frames (tests, the driver, start-up).
    void LoadSceneNow(std::string_view name);
    // Builds over several frames while the current scene runs, then activates.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool loading() const { return static_cast<bool>(async_); }

    Event<Scene&> sceneLoaded;

    // Called by the engine at the start of each frame.
    void Tick();

private:
    const SceneDefinition& Require(std::string_view name) const;

    Engine& engine_;
    SceneRegistry registry_;
    std::optional<std::string> pendingLoad_;

    struct AsyncLoad {
        const SceneDefinition* def;
        std::unique_ptr<Scene> scene;
        std::size_t nextStep = 0;
        std::size_t totalSteps = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    std::unique_ptr<AsyncLoad> async_;
};

}  // namespace engine
