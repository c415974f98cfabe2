/*
 * Drives the game frame by frame and controls when objects come to life and die. A step advances
 * the clocks, then runs the phases in a fixed order; in each phase the engine's own work comes
 * first and the registered systems follow. Components enter through the start queue, move to the
 * update list when started and leave both in the destroy pass. Destroy requests made during a
 * frame or a dispatched handler are only marked and queued, which keeps the raw pointers in these
 * lists valid until the pass runs.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;  // constant-initialised; set by the live engine
}

Engine::Engine(EngineOptions options) : options_(std::move(options)), rng_(options_.seed) {
    // Engines may nest: the destructor puts this pointer back, so the inner engine has to end
    // before the outer one.
    previous_ = g_current;
    g_current = this;
    sceneManager_ = std::make_unique<SceneManager>(*this);
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
    persistent_->Activate();
    active_ = std::make_unique<Scene>(*this, "", -1);
    active_->Activate();
}

Engine::~Engine() {
    g_current = this;  // handlers that run during shutdown see this engine
    routines_.Clear();
    if (active_) Unload(*active_);
    if (persistent_) Unload(*persistent_);
    // Cleared a second time because OnDisable and OnDestroy handlers run by the unloads can start
    // new routines.
    routines_.Clear();
    active_.reset();
    persistent_.reset();
    systemOrder_.clear();
    systems_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    ENGINE_ASSERT(g_current, "no engine is running: construct an engine::Engine first (tests: one per test)");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::Step(double dt) {
    ENGINE_ASSERT(!inFrame_, "Engine::Step called from inside a frame: never step the engine from a handler");
    g_current = this;
    if (dt < 0.0) dt = 0.0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    // Only `deltaTime` and `time` follow timeScale: a step of 0.02 at scale 0.5 moves `time` by
    // 0.01 and `unscaledTime` by 0.02.
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.time += dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.realtime = options_.realClock ? options_.realClock() : time_.realtime + dt;

    inFrame_ = true;
    RunPhase(Phase::SceneLoad);
    RunPhase(Phase::Start);
    RunPhase(Phase::Triggers);
    RunPhase(Phase::Update);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Destroy);
    inFrame_ = false;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepFixed();
}

void Engine::RunSeconds(double seconds) {
    const double dt = options_.fixedDeltaTime;
    // Rounds up to whole frames: 0.04 s at 1/60 is 2.4 steps, so 3 run. The small subtraction
    // keeps a quotient such as 60.00000000001, caused by floating-point error, from costing an
    // extra frame. A step of zero or less runs nothing, since no number of frames would get there.
    const int frames = dt > 0.0 ? static_cast<int>(std::ceil(seconds / dt - 1e-9)) : 0;
    RunFrames(frames);
}

void Engine::RunPhase(Phase phase) {
    switch (phase) {
        case Phase::SceneLoad: sceneManager_->Tick(); break;
        case Phase::Start: RunStarts(); break;
        case Phase::Update: {
            const std::size_t n = updateList_.size();
            for (std::size_t i = 0; i < n; ++i) {
                Component* c = updateList_[i];
                // Checked for each component at its turn, because an earlier Update in the same
                // pass may have disabled it, deactivated its object or requested its destruction.
                if (c->isActiveAndEnabled()) c->Update();
            }
            break;
        }
        case Phase::Routines: routines_.Tick(); break;
        case Phase::LateUpdate: {
            const std::size_t n = updateList_.size();
            for (std::size_t i = 0; i < n; ++i) {
                Component* c = updateList_[i];
                if (c->isActiveAndEnabled()) c->LateUpdate();
            }
            break;
        }
        case Phase::Destroy: ProcessDestroys(); break;
        default: break;
    }
    // Phases without a case above reach the systems alone. The size is read again on each turn
    // because a system may create another one from OnPhase; the new one is appended and still gets
    // this phase. Systems run after ProcessDestroys in the Destroy phase, so what they destroy
    // there waits for a later pass.
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnPhase(phase);
}

void Engine::QueueStart(Component& c) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void Engine::RunStarts() {
    std::vector<Component*> batch;
    batch.swap(startQueue_);  // components queued by a Start wait for the next frame
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        if (!c->startQueued_) continue;  // removed meanwhile (destroyed)
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when enabled
        // Both are set before the call: if Start disables and re-enables its component, it is not
        // queued again. Being in the update list already, the component gets its first Update
        // later in this same frame.
        c->started_ = true;
        updateList_.push_back(c);
        c->Start();
    }
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    // A child joins its parent's scene, so an object created under a persistent parent also
    // outlives scene changes.
    Scene& s = parent ? parent->gameObject().scene() : *active_;
    return s.CreateGameObject(std::move(name), parent);
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    Scene& s = parent ? parent->gameObject().scene() : *active_;
    return s.Instantiate(prefab, parent);
}

GameObject& Engine::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    Scene& s = parent ? parent->gameObject().scene() : *active_;
    return s.Instantiate(prefab, position, rotation, parent);
}

namespace {
void MarkSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) MarkSubtree(c->gameObject(), out);
}
}  // namespace

void Engine::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.push_back(&object);
    // Within a frame or handler the object stays allocated, since callers up the stack may still
    // be using it. Its children are not marked until the pass starts.
    if (!inFrame_ && dispatchDepth_ == 0) ProcessDestroys();
}

void Engine::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.push_back(&component);
    if (!inFrame_ && dispatchDepth_ == 0) ProcessDestroys();
}

void Engine::LeaveDispatch() {
    --dispatchDepth_;
    if (dispatchDepth_ == 0 && !inFrame_) ProcessDestroys();
}

void Engine::ProcessDestroys() {
    if (destroyDepth_ > 0) return;  // a handler's own Destroy joins the running pass
    ++destroyDepth_;
    // Handlers called below may request more destroys, so rounds repeat until both queues stay
    // empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(destroyObjects_);
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);

        std::vector<GameObject*> doomed;
        for (GameObject* r : roots) MarkSubtree(*r, doomed);
        // Order matters: OnDisable comes first and only to balance a delivered OnEnable, then the
        // routines stop, then OnDestroy runs. A component that never got Awake gets no OnDestroy
        // either.
        auto farewell = [&](Component& c) {
            c.destroyRequested_ = true;
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                c.OnDisable();
            }
            routines_.StopAll(c);
            if (c.awoken_) c.OnDestroy();
        };
        // Handlers run from parent to child while the whole subtree is still allocated; freeing
        // comes later, in the opposite direction.
        for (GameObject* o : doomed) {
            o->destroyRequested_ = true;
            for (std::size_t i = 0; i < o->components_.size(); ++i) farewell(*o->components_[i]);
        }
        for (Component* c : comps)
            if (!c->owner_->destroyRequested_) farewell(*c);

        auto gone = [](Component* c) { return c->destroyRequested_ || c->owner_->destroyRequested_; };
        // The update and start lists hold raw pointers, so they are purged before any component is
        // freed.
        updateList_.erase(std::remove_if(updateList_.begin(), updateList_.end(), gone), updateList_.end());
        startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone), startQueue_.end());
        routines_.Collect();

        for (Component* c : comps) {
            if (c->owner_->destroyRequested_) continue;  // goes with its object below
            auto& list = c->owner_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        for (GameObject* r : roots) {
            Transform* p = r->transform().parent();
            // Only a surviving parent needs its child list corrected; a doomed one drops its list
            // below.
            if (p && !p->gameObject().destroyRequested_) r->transform().DetachFromParent();
        }
        // Children first, so a parent never goes before what hangs under it.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            GameObject* o = *it;
            // The children were freed earlier in this reverse walk, so their pointers are dropped
            // before the object itself goes.
            o->transform_.children_.clear();
            std::unique_ptr<GameObject> owned = o->scene_->Take(*o);
            owned.reset();
        }
    }
    --destroyDepth_;
}

void Engine::DestroyNow(GameObject& object) {
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        destroyObjects_.push_back(&object);
    }
    ProcessDestroys();
}

void Engine::Unload(Scene& scene) {
    // Queuing the roots is enough, because the pass extends each one to its subtree. This does not
    // wait for the end of the frame.
    for (GameObject* r : scene.rootObjects()) {
        if (!r->destroyRequested_) {
            r->destroyRequested_ = true;
            destroyObjects_.push_back(r);
        }
    }
    ProcessDestroys();
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
    if (active_) Unload(*active_);
    // The new scene is installed before it activates, so objects that its Awake handlers create
    // without a parent land in it and not in the old scene. The old scene's farewell handlers have
    // already run by then.
    active_ = std::move(scene);
    EnterDispatch();
    active_->Activate();
    LeaveDispatch();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, not just the given object, which keeps a parent and its children in
    // the same scene.
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() == persistent_.get()) return;
    Scene& from = root.scene();
    std::vector<GameObject*> subtree;
    MarkSubtree(root, subtree);
    for (GameObject* o : subtree) persistent_->Adopt(from.Take(*o));
}

void Engine::ForEachScene(const std::function<void(Scene&)>& fn) const {
    // The active scene comes first, so lookups that stop at the first match prefer it to the
    // persistent one.
    if (active_) fn(*active_);
    if (persistent_) fn(*persistent_);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachScene([&](Scene& s) {
        if (found) return;
        for (const auto& o : s.objects())
            if (!o->destroyRequested_ && o->activeInHierarchy() && o->CompareTag(tag)) {
                found = o.get();
                return;
            }
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachScene([&](Scene& s) {
        for (const auto& o : s.objects())
            if (!o->destroyRequested_ && o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    });
    return out;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    ForEachScene([&](Scene& s) {
        if (found) return;
        if (nameOrPath.find('/') != std::string_view::npos) {
            GameObject* g = s.Find(nameOrPath);
            // An inactive match does not count, and the search goes on to the next scene.
            if (g && g->activeInHierarchy()) found = g;
            return;
        }
        for (const auto& o : s.objects())
            if (!o->destroyRequested_ && o->activeInHierarchy() && o->name() == nameOrPath) {
                found = o.get();
                return;
            }
    });
    return found;
}

}  // namespace engine
