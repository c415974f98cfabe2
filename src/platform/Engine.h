#pragma once
// One engine instance runs the game: its clock, randomness, scenes, every component's
// handlers in frame order, timed routines, and the engine systems (tweens, animation,
// triggers, ...). Tests make one per test, which resets every singleton of the game.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace engine {

enum class Phase { SceneLoad, Start, Triggers, Update, Routines, Tweens, Animation, LateUpdate, Destroy };

// A part of the engine that runs at one or more phases of every frame (tweens, animators,
// trigger volumes, particles, audio, camera brain). Created on first use by `Engine::system<T>()`.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(Phase /*phase*/) {}
};

struct EngineOptions {
    double fixedDeltaTime = 1.0 / 60.0;  // the headless step
    std::uint64_t seed = 1;
    // Real time source; empty = the sum of unscaled steps (headless, deterministic).
    std::function<double()> realClock;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running now; asserts that there is one.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- frames
    void Step(double deltaSeconds);
    void StepFixed() { Step(options_.fixedDeltaTime); }
    void RunFrames(int frames);
    // Steps fixed frames until at least `seconds` of unscaled time have passed.
    void RunSeconds(double seconds);
    bool inFrame() const { return inFrame_; }
    const EngineOptions& options() const { return options_; }
    void setFixedDeltaTime(double dt) { options_.fixedDeltaTime = dt; }

    // ---- clock and randomness
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Rng& rng() { return rng_; }

    // ---- scenes and objects
    SceneManager& sceneManager() { return *sceneManager_; }
    Scene& activeScene() const { return *active_; }
    Scene& persistentScene() const { return *persistent_; }
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame (at once when called between frames).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // First active object with this name, or a path from a root ("a/b/c").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachScene([&](Scene& s) {
            if (found) return;
            for (const auto& o : s.objects()) {
                if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
                if (T* t = o->GetComponent<T>()) {
                    found = t;
                    return;
                }
            }
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachScene([&](Scene& s) {
            for (const auto& o : s.objects()) {
                if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
                for (T* t : o->GetComponents<T>()) out.push_back(t);
            }
        });
        return out;
    }
    void ForEachScene(const std::function<void(Scene&)>& fn) const;

    // ---- routines
    RoutineScheduler& routines() { return routines_; }

    // ---- systems
    template <class T>
    T& system() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systemOrder_.push_back(owned.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // ---- used by GameObject, Component and SceneManager
    void QueueStart(Component& c);
    // Handlers run between frames (Awake while a scene activates, AddComponent at run time)
    // hold their objects: a Destroy they request waits until the outermost one returns.
    void EnterDispatch() { ++dispatchDepth_; }
    void LeaveDispatch();
    void ActivateScene(std::unique_ptr<Scene> scene);  // unloads the old active scene
    std::size_t liveComponentCount() const { return updateList_.size(); }

private:
    void RunPhase(Phase phase);
    void RunStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void Unload(Scene& scene);

    EngineOptions options_;
    TimeState time_;
    Rng rng_;
    Engine* previous_ = nullptr;
    bool inFrame_ = false;
    int destroyDepth_ = 0;
    int dispatchDepth_ = 0;

    std::unique_ptr<SceneManager> sceneManager_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> unloading_;

    RoutineScheduler routines_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> updateList_;  // started components, in start order
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
};

}  // namespace engine
