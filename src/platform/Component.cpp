/*
 * Passes a component's requests on to its owner object, that object's scene and the engine.
 * `owner_` must therefore be set before they run. Enabling goes through the owner's activation,
 * which may deliver Awake first, while timed routines and delayed calls go to the engine's
 * scheduler together with this component as their owner.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && owner_->activeInHierarchy() && !destroyRequested_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until the scene is activated and the object is active, only the flag changes; a later
    // activation reads it.
    if (!owner_->scene().activated() || !owner_->activeInHierarchy()) return;
    if (enabled) {
        owner_->Activate(*this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Log::Warning("a timed routine was not started: its object \"" + owner_->name() + "\" is inactive");
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { engine().routines().Stop(handle); }
void Component::StopAllCoroutines() { engine().routines().StopAll(*this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
    Engine& e = engine();
    // The due time is on the scaled clock: a delay of 2 asked for at time 10 is due at 12, which
    // is 4 unscaled seconds away at timeScale 0.5.
    e.routines().Invoke(*this, name, e.time().time + delaySeconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { engine().routines().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { engine().routines().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return engine().routines().IsInvoking(*this, name); }

}  // namespace engine
