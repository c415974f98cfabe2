/*
 * Registers scene builders and replaces the active scene, either in one go or spread over frames.
 * LoadScene only notes a name; the next Tick builds that scene, hands it to the engine for
 * activation and then fires sceneLoaded. LoadSceneAsync sets up an empty scene on which Tick runs
 * at most one build step per call, and activation then waits for the operation's permission. A
 * pending direct load takes precedence and discards the background one.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

namespace {
// A background load reports progress on at least this many frames before activation.
constexpr std::size_t kMinBuildFrames = 3;
}  // namespace

int SceneRegistry::Register(std::string name, SceneBuildStep build) {
    return Register(std::move(name), std::vector<SceneBuildStep>{std::move(build)});
}

int SceneRegistry::Register(std::string name, std::vector<SceneBuildStep> steps) {
    ENGINE_ASSERT(!Find(name), "a scene of this name is registered twice: give each scene builder its own name");
    // The build index is the position in scenes_, which the lookup by index relies on, so entries
    // must keep their order.
    const int index = static_cast<int>(scenes_.size());
    scenes_.push_back({std::move(name), index, std::move(steps)});
    return index;
}

const SceneDefinition* SceneRegistry::Find(std::string_view name) const {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneDefinition& d) { return d.name == name; });
    // The result points into scenes_. A background load keeps such a pointer across frames, so the
    // entry must stay in place until then.
    return it == scenes_.end() ? nullptr : &*it;
}

const SceneDefinition* SceneRegistry::Find(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return nullptr;
    return &scenes_[static_cast<std::size_t>(buildIndex)];
}

Scene& SceneManager::GetActiveScene() const { return engine_.activeScene(); }

const SceneDefinition& SceneManager::Require(std::string_view name) const {
    const SceneDefinition* def = registry_.Find(name);
    ENGINE_ASSERT(def, "unknown scene name: register its builder in the scene registry (src/scenes)");
    return *def;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!registry_.Find(name)) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" is registered");
        return;
    }
    // A second request before the next Tick replaces the first; an unknown name leaves an earlier
    // request standing.
    pendingLoad_ = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    const SceneDefinition* def = registry_.Find(buildIndex);
    if (!def) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_ = def->name;
}

void SceneManager::LoadSceneNow(std::string_view name) {
    ENGINE_ASSERT(!engine_.inFrame(), "LoadSceneNow inside a frame: call LoadScene, which loads at the next frame");
    const SceneDefinition& def = Require(name);
    // Drops both kinds of waiting load, so a later Tick cannot replace the scene loaded here.
    async_.reset();
    pendingLoad_.reset();
    auto scene = std::make_unique<Scene>(engine_, def.name, def.buildIndex);
    for (const auto& step : def.steps) step(*scene);
    Scene& s = *scene;
    engine_.ActivateScene(std::move(scene));
    sceneLoaded.Invoke(s);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    const SceneDefinition* def = registry_.Find(name);
    if (!def) {
        Log::Error("LoadSceneAsync: no scene named \"" + std::string(name) + "\" is registered");
        return op;  // never done: the caller's loading bar stays, and the error says why
    }
    // A background load still in progress is dropped here together with its partly built scene.
    async_ = std::make_unique<AsyncLoad>();
    async_->def = def;
    async_->scene = std::make_unique<Scene>(engine_, def->name, def->buildIndex);
    // A scene with one step still takes three ticks, reporting progress 0.3, 0.6 and 0.9.
    async_->totalSteps = std::max(kMinBuildFrames, def->steps.size());
    async_->op = op;
    return op;
}

void SceneManager::Tick() {
    if (pendingLoad_) {
        const std::string name = *pendingLoad_;
        // Cleared before the build, so a LoadScene made by a build step or a sceneLoaded handler
        // stays pending for the next Tick.
        pendingLoad_.reset();
        async_.reset();
        const SceneDefinition& def = Require(name);
        auto scene = std::make_unique<Scene>(engine_, def.name, def.buildIndex);
        for (const auto& step : def.steps) step(*scene);
        Scene& s = *scene;
        engine_.ActivateScene(std::move(scene));
        sceneLoaded.Invoke(s);
        return;
    }
    if (!async_) return;
    AsyncLoad& a = *async_;
    if (a.nextStep < a.totalSteps) {
        if (a.nextStep < a.def->steps.size()) a.def->steps[a.nextStep](*a.scene);
        ++a.nextStep;
        a.op->progress = 0.9f * static_cast<float>(a.nextStep) / static_cast<float>(a.totalSteps);
        // Returning even after the last step puts activation in a later Tick, with progress
        // resting at 0.9 until then.
        return;
    }
    if (!a.op->allowSceneActivation) return;
    // Taken out of async_ first, so a LoadSceneAsync made during activation or by a handler can
    // fill it without destroying the load being finished.
    std::unique_ptr<AsyncLoad> done = std::move(async_);
    Scene& s = *done->scene;
    engine_.ActivateScene(std::move(done->scene));
    done->op->progress = 1.0f;
    done->op->isDone = true;
    sceneLoaded.Invoke(s);
}

}  // namespace engine
