#pragma once
// A behaviour attached to a game object. The engine calls its handlers in the frame order:
// scene-load step, pending Starts, trigger enters, Update, timed routines, tweens,
// animation, LateUpdate, deferred destroys, draw.
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Engine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Handlers (all optional).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // Timed routines owned by this component: they run their first part at once and stop
    // when the component's object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls by name.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    template <class T>
    T* GetComponent() const;

    bool started() const { return started_; }
    bool awoken() const { return awoken_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyRequested_ = false;
    int routineCount_ = 0;
};

}  // namespace engine

#include "platform/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
