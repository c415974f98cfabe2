/*
 * Delivers the Awake, OnEnable and OnDisable handlers as components are attached and objects are
 * switched on or off. Attaching, activating and re-parenting lead to the same activation step,
 * whose per-component flags stop a handler from being delivered twice. A change of state spreads
 * down the transform tree, and a component enabled for the first time is queued with the engine
 * for Start.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace engine {

bool GameObject::Pending(const Component& c) { return c.destroyRequested(); }

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components die before the object they belong to.
    for (auto& c : components_) c.reset();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    // In a scene not yet activated the component just waits, without Awake.
    if (scene_->activated() && activeInHierarchy_ && !destroyRequested_) Activate(c);
}

void GameObject::Activate(Component& c) {
    Engine& e = scene_->engine();
    e.EnterDispatch();
    ActivateNow(c);
    e.LeaveDispatch();
}

void GameObject::ActivateNow(Component& c) {
    // Awake ignores `enabled_`, so a disabled component on an active object still gets it, once.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled, deactivated or destroyed the component.
    if (c.destroyRequested_ || !c.enabled_ || !activeInHierarchy_ || c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) scene_->engine().QueueStart(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
    const Transform* p = transform_.parent();
    // A root counts as having an active parent, so its own flag decides.
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) {
            if (scene_->activated()) {
                // Index loop: a handler may add components to this object.
                for (std::size_t i = 0; i < components_.size(); ++i) Activate(*components_[i]);
            }
        } else {
            for (std::size_t i = 0; i < components_.size(); ++i) {
                Component& c = *components_[i];
                if (c.enabledCalled_) {
                    c.enabledCalled_ = false;
                    c.OnDisable();
                }
                // Applies to disabled components too: deactivating an object stops routines,
                // whereas setEnabled(false) leaves them alone.
                scene_->engine().routines().StopAll(c);
            }
        }
    }
    // Copy: a handler may re-parent children.
    const std::vector<Transform*> kids = transform_.children();
    // Passes the field and not `now`, since a handler may have toggled this object meanwhile.
    for (Transform* child : kids) child->gameObject().RefreshActive(activeInHierarchy_);
}

}  // namespace engine
