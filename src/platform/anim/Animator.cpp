/*
 * Plays one state of a controller at a time, with a second, outgoing state while a blend runs.
 * Each Advance first looks for a transition unless a blend is running, then moves the state times,
 * fires the events passed on the way and samples the poses. State changes go through Enter,
 * whether they come from game code, a transition or a rebind, so the time marks and the serial
 * number are reset in one place. Event callbacks may change or destroy the animator, so the steps
 * after them check what is left.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimatorSystem.h"

namespace engine {

namespace {
// A lasting empty string, so the name getters can return a reference even when no state is
// playing.
const std::string kNoState;
constexpr int kMaxPassesPerFrame = 64;  // a runaway speed must not flood the game with events
constexpr float kEntryEpsilon = 1e-6f;  // events at the entry time itself fire on the first advance

float Frac(float x) { return x - std::floor(x); }
}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::setController(AnimatorControllerHandle controller) {
    controller_ = std::move(controller);
    usable_.clear();
    if (controller_) {
        for (const std::string& fault : controller_->Validate()) Log::Error(fault);
        // Runs parallel to the controller's transitions and is indexed with them in
        // TryTransitions, so it has to be rebuilt whenever the controller changes.
        for (std::size_t i = 0; i < controller_->transitions.size(); ++i) usable_.push_back(controller_->TransitionUsable(i));
    }
    Rebind();
}

// Puts parameters back to their defaults, drops a running blend and starts the default state at
// time 0. Event listeners are kept.
void Animator::Rebind() {
    params_.clear();
    current_ = {};
    previous_ = {};
    blendElapsed_ = blendDuration_ = 0.0f;
    if (!controller_) return;
    std::set<std::string> seen;
    for (const AnimatorParameter& p : controller_->parameters) {
        if (!seen.insert(p.name).second) continue;  // reported by Validate; the first one counts
        AnimatorParameterValue v{p.name, p.type};
        v.floatValue = p.defaultFloat;
        v.intValue = p.defaultInt;
        // A trigger starts unset even if its default is true, so no transition fires from it
        // before SetTrigger is called.
        v.boolValue = p.type == AnimatorParameterType::Bool && p.defaultBool;
        params_.push_back(std::move(v));
    }
    const int start = controller_->defaultStateIndex();
    if (start >= 0) Enter(start, 0.0f, 0.0f);
}

void Animator::Awake() { engine().system<AnimatorSystem>().Register(*this); }

void Animator::OnEnable() {
    // The first enable skips the rebind, so parameters and states set before it are kept. Later
    // enables start afresh unless keepStateOnDisable is set.
    if (everEnabled_ && !keepStateOnDisable) Rebind();
    everEnabled_ = true;
}

// ---------------------------------------------------------------- parameters

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // Game code may repeat a bad call every frame; the key lets its message through only the first
    // time.
    if (warned_.insert(key).second) Log::Warning(text);
}

// Gives null for an unknown name or a wrong type, after a warning. Setters then do nothing and
// getters return 0 or false.
const AnimatorParameterValue* Animator::Find(std::string_view name, AnimatorParameterType wanted, const char* op) const {
    for (const auto& p : params_) {
        if (p.name != name) continue;
        const bool fits = p.type == wanted;
        if (!fits) {
            // The operation is part of the key, so a wrong SetBool and a wrong GetBool on one
            // parameter are each reported.
            WarnOnce("type:" + p.name + ":" + op, Where() + ": " + op + " on parameter \"" +
                                                       p.name + "\", which is a " + ToString(p.type) + ", not a " +
                                                       ToString(wanted));
            return nullptr;
        }
        return &p;
    }
    WarnOnce("name:" + std::string(name), Where() + ": parameter \"" + std::string(name) +
                                             "\" does not exist" +
                                             (controller_ ? " in controller \"" + controller_->name + "\"" : " (no controller)"));
    return nullptr;
}

AnimatorParameterValue* Animator::Find(std::string_view name, AnimatorParameterType wanted, const char* op) {
    return const_cast<AnimatorParameterValue*>(static_cast<const Animator*>(this)->Find(name, wanted, op));
}

std::string Animator::Where() const { return "Animator on \"" + name() + "\""; }

void Animator::SetBool(std::string_view n, bool value) {
    if (auto* p = Find(n, AnimatorParameterType::Bool, "SetBool")) p->boolValue = value;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (auto* p = Find(n, AnimatorParameterType::Float, "SetFloat")) p->floatValue = value;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (auto* p = Find(n, AnimatorParameterType::Int, "SetInteger")) p->intValue = value;
}
void Animator::SetTrigger(std::string_view n) {
    // Triggers share boolValue with bools. The flag stays up until a transition uses it,
    // ResetTrigger clears it or a rebind rebuilds the parameters.
    if (auto* p = Find(n, AnimatorParameterType::Trigger, "SetTrigger")) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto* p = Find(n, AnimatorParameterType::Trigger, "ResetTrigger")) p->boolValue = false;
}
bool Animator::GetBool(std::string_view n) const {
    const auto* p = Find(n, AnimatorParameterType::Bool, "GetBool");
    return p && p->boolValue;
}
float Animator::GetFloat(std::string_view n) const {
    const auto* p = Find(n, AnimatorParameterType::Float, "GetFloat");
    return p ? p->floatValue : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    const auto* p = Find(n, AnimatorParameterType::Int, "GetInteger");
    return p ? p->intValue : 0;
}
bool Animator::IsTriggerSet(std::string_view n) const {
    const auto* p = Find(n, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p && p->boolValue;
}
bool Animator::HasParameter(std::string_view n) const {
    return std::any_of(params_.begin(), params_.end(), [&](const auto& p) { return p.name == n; });
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::State(const Playing& p) const {
    if (!controller_ || p.state < 0 || p.state >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[static_cast<std::size_t>(p.state)];
}

float Animator::NormalizedTime(const Playing& p) const {
    const AnimatorState* s = State(p);
    if (!s) return 0.0f;
    // A state without length is over as soon as it has been advanced once.
    if (!(s->length > 0.0f)) return p.time > 0.0f ? 1.0f : 0.0f;
    // Not wrapped for loops: 5 seconds in a state of length 2 gives 2.5, halfway through the third
    // pass.
    return p.time / s->length;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    const AnimatorState* s = State(p);
    if (!s) return {};
    return {s->name, NormalizedTime(p), p.time, s->length, s->loop};
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = State(current_);
    return s ? s->name : kNoState;
}

const std::string& Animator::previousStateName() const {
    const AnimatorState* s = State(previous_);
    return s ? s->name : kNoState;
}

float Animator::blendWeight() const {
    // Outside a blend the current state has full weight; this also keeps a zero duration out of
    // the division.
    if (!IsInTransition() || !(blendDuration_ > 0.0f)) return 1.0f;
    return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty()) {
        for (const auto& p : params_)
            if (p.name == s.speedParameter && p.type == AnimatorParameterType::Float) v *= p.floatValue;
    }
    return std::isfinite(v) ? v : 0.0f;
}

void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    // A blend needs a state to fade from; otherwise this is a hard cut. Entering with a blend
    // while another runs drops the older outgoing state and fades from the current one.
    if (blendSeconds > 0.0f && current_.state >= 0) {
        previous_ = current_;
        blendElapsed_ = 0.0f;
        blendDuration_ = blendSeconds;
    } else {
        previous_ = {};
        blendElapsed_ = blendDuration_ = 0.0f;
    }
    const float nt = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    current_.state = state;
    current_.time = nt * std::max(0.0f, s.length);
    // FireEvents leaves out the start of its range, so both marks sit just before the entry point.
    // With a mark of exactly 0, an event at 0 would be missed.
    current_.advancedFrom = nt - kEntryEpsilon;
    current_.eventsFrom = nt - kEntryEpsilon;
    // A new number for each entry, even into the same state, lets FireEvents notice a restart that
    // the state index would not show.
    current_.serial = ++nextSerial_;
}

void Animator::Play(std::string_view state) {
    if (!controller_) {
        WarnOnce("play:" + std::string(state), Where() + ": Play(\"" + std::string(state) + "\") without a controller");
        return;
    }
    const int i = controller_->FindState(state);
    if (i < 0) {
        WarnOnce("play:" + std::string(state), Where() + ": Play: state \"" + std::string(state) +
                                                    "\" does not exist in controller \"" + controller_->name + "\"");
        return;
    }
    // Asking for the state that already plays changes nothing, so this can be called every frame
    // without restarting it.
    if (i == current_.state) return;
    Enter(i, 0.0f, 0.0f);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller_ || controller_->FindState(state) < 0) {
        Play(state);  // warns
        return;
    }
    // Unlike Play without a time, this restarts the state even if it is already playing.
    Enter(controller_->FindState(state), normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!controller_ || controller_->FindState(state) < 0) {
        Play(state);  // warns
        return;
    }
    // Negative or non-finite seconds count as 0 and so cut at once. Fading to the current state
    // restarts it and blends it with its own earlier pass.
    Enter(controller_->FindState(state), 0.0f, std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f);
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionsPass(const AnimatorTransition& t) const {
    using M = AnimatorCondition::Mode;
    // All conditions must hold, so an empty list passes. A condition on a parameter that does not
    // exist fails the transition.
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameterValue* p = nullptr;
        for (const auto& v : params_)
            if (v.name == c.parameter) p = &v;
        if (!p) return false;
        const float value = p->type == AnimatorParameterType::Float ? p->floatValue : static_cast<float>(p->intValue);
        bool ok = false;
        switch (c.mode) {
            case M::If: ok = p->boolValue; break;
            case M::IfNot: ok = !p->boolValue; break;
            case M::Greater: ok = value > c.threshold; break;
            case M::Less: ok = value < c.threshold; break;
            // Equality compares whole numbers, with the threshold rounded: 2.6 matches an integer
            // of 3.
            case M::Equals: ok = p->intValue == static_cast<int>(std::lround(c.threshold)); break;
            case M::NotEqual: ok = p->intValue != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& t) const {
    if (!t.exitTime) return true;
    const AnimatorState* s = State(current_);
    const float e = *t.exitTime;
    const float now = NormalizedTime(current_);
    // Here the exit time counts from the state's start, not within a pass: an exit time of 2 on a
    // looping state waits for two full passes.
    if (!s->loop || e >= 1.0f) return now >= e;
    // A looping state reaches a fractional exit point on every pass.
    if (Frac(now) >= e) return true;
    const float from = current_.advancedFrom;
    // Catches an exit point stepped over when the last advance wrapped into a new pass. With exit
    // 0.75, going from 0.7 to 1.1 leaves a fraction of only 0.1, but floor(0.35) is above
    // floor(-0.05), so the exit counts.
    return std::floor(now - e) > std::floor(from - e) && now >= e;
}

// Takes at most one transition per call. The target must exist, because Enter indexes the states
// without checking.
bool Animator::TryTransitions() {
    const auto& list = controller_->transitions;
    // Any State transitions first, then the current state's own, each in declaration order.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const AnimatorTransition& t = list[i];
            if (!usable_[i]) continue;
            const bool any = t.from == AnyState;
            if ((pass == 0) != any) continue;
            if (!any && controller_->FindState(t.from) != current_.state) continue;
            const int to = controller_->FindState(t.to);
            if (any && to == current_.state && !t.canTransitionToSelf) continue;
            if (!ConditionsPass(t) || !ExitReached(t)) continue;
            // Done only once everything else has passed, so a trigger stays set while its
            // transition still waits for another condition or its exit time.
            for (const AnimatorCondition& c : t.conditions)  // a trigger is used up by the transition it fires
                for (auto& p : params_)
                    if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.boolValue = false;
            Enter(to, t.offset, t.duration);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- advancing

void Animator::Advance(float dt) {
    if (!controller_ || current_.state < 0 || !std::isfinite(dt)) return;
    // A transition waits for the running blend to finish (no interruptions).
    if (!IsInTransition()) TryTransitions();

    // Animator speed scales both states and the blend clock; a non-finite speed stands still.
    const float scaled = dt * (std::isfinite(speed) ? speed : 0.0f);
    if (IsInTransition()) {
        previous_.advancedFrom = NormalizedTime(previous_);
        // The outgoing state keeps moving while it fades, but its events no longer fire.
        previous_.time = std::max(0.0f, previous_.time + scaled * StateSpeed(*State(previous_)));
        // The absolute value lets a blend finish in reverse play: speed -2 over 0.1 seconds still
        // adds 0.2. The states' own speeds do not affect it.
        blendElapsed_ += std::abs(scaled);
        if (blendElapsed_ >= blendDuration_) {
            previous_ = {};
            blendElapsed_ = blendDuration_ = 0.0f;
        }
    }
    const AnimatorState& s = *State(current_);
    // The time after the last advance (just before the entry point after a state change).
    const float eventsFrom = current_.eventsFrom;
    current_.time = std::max(0.0f, current_.time + scaled * StateSpeed(s));
    const float to = NormalizedTime(current_);
    // Both marks are stored before any callback runs. Writing them afterwards would overwrite
    // those of a state that a callback has just entered.
    current_.advancedFrom = eventsFrom;
    current_.eventsFrom = to;
    // Moving backwards or standing still fires nothing. The mark has moved back too, so events
    // passed again going forward fire again.
    if (to > eventsFrom) {
        Ref<Animator> self(*this);
        FireEvents(eventsFrom, to);
        if (!self) return;
    }

    // Sample the poses (props that scene data moves by state time).
    auto sample = [this](const Playing& p, float weight) {
        const AnimatorState* st = State(p);
        if (!st || !st->sample) return;
        const float nt = NormalizedTime(p);
        // A loop samples within its pass, so 2.25 becomes 0.25, while other states hold their end
        // pose at 1.
        const float pass = st->loop && st->length > 0.0f ? Frac(nt) : std::min(nt, 1.0f);
        st->sample(*this, pass, weight);
    };
    // Read after the events, so a state entered by a callback is the one sampled. At 0.1 of a 0.4
    // second blend the weights are 0.75 for the old state and 0.25 for the new.
    const float w = blendWeight();
    if (IsInTransition()) sample(previous_, 1.0f - w);
    sample(current_, w);
}

// Gathers the due events first and then calls them in time order, since one long frame can pass
// several events or several loops.
void Animator::FireEvents(float from, float to) {
    const AnimatorState& s = *State(current_);
    if (s.events.empty()) return;
    struct Due {
        float at;
        std::size_t index;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        const float t = s.events[i].normalizedTime;
        if (!s.loop || !(s.length > 0.0f)) {
            if (t > from && t <= to) due.push_back({t, i});
            continue;
        }
        // Pass k fires at k + t, for every k whose point lies in (from, to].
        const float first = std::max(0.0f, std::floor(from - t) + 1.0f);
        // For an event at 0.25 and a range from 0.9 to 2.3, the first pass is floor(0.65) + 1 = 1,
        // giving 1.25 and 2.25. The lower bound of 0 stops an event at 1 from firing on entry as
        // pass -1. The cap counts per event.
        for (float k = first, n = 0; k + t <= to && n < kMaxPassesPerFrame; k += 1.0f, ++n) due.push_back({k + t, i});
    }
    // Stable, so events due at the same time keep their order in the state.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const std::uint64_t serial = current_.serial;
    // Tells whether the animator still exists after a callback; it has to be tested before any
    // member is read.
    Ref<Animator> self(*this);
    for (const Due& d : due) {
        const AnimationEvent e = s.events[d.index];  // copy: a callback may replace the controller
        Dispatch(e);
        // A callback may switch states, swap the controller or destroy the animator.
        if (!self || current_.serial != serial || !controller_) return;
    }
}

void Animator::Dispatch(const AnimationEvent& e) {
    // Callbacks are copied out because one of them may add or remove listeners while the calls
    // run. Such changes take effect from the next event.
    std::vector<std::function<void(const AnimationEvent&)>> calls;
    for (const Listener& l : listeners_)
        if (l.function == e.function && l.owner && !l.owner->destroyRequested()) calls.push_back(l.fn);
    // Listeners whose owner is gone or about to be destroyed do not count as receivers.
    if (calls.empty()) {
        WarnOnce("event:" + e.function, Where() + ": animation event \"" + e.function + "\" has no receiver");
        return;
    }
    // Only the local list is used from here on, since a callback may destroy the animator.
    for (auto& fn : calls) fn(e);
}

// ---------------------------------------------------------------- listeners

ListenerId Animator::AddEventListener(std::string function, Component& owner,
                                      std::function<void(const AnimationEvent&)> fn) {
    ENGINE_ASSERT(static_cast<bool>(fn), "AddEventListener needs a callback: pass the function to call at the event");
    const ListenerId id = ++nextListener_;
    // The owner is held as a Ref so that Dispatch can skip the listener once that component is
    // gone.
    listeners_.push_back({id, std::move(function), Ref<Component>(owner), std::move(fn)});
    return id;
}

ListenerId Animator::AddEventListener(std::string function, Component& owner, std::function<void()> fn) {
    // Must be checked before wrapping: the lambda below is never empty, so the other overload's
    // check would pass even with no callback inside.
    ENGINE_ASSERT(static_cast<bool>(fn), "AddEventListener needs a callback: pass the function to call at the event");
    return AddEventListener(std::move(function), owner, [f = std::move(fn)](const AnimationEvent&) { f(); });
}

// An unknown or already removed id changes nothing.
void Animator::RemoveEventListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

}  // namespace engine
