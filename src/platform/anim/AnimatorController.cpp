/*
 * Builds the description of an animation state machine through chained Add calls, looks its parts
 * up by name and checks it for faults. The Add methods append what they are given without checking
 * it, so a transition may name states or parameters that are added later. Checking comes
 * afterwards: TransitionFault finds the first fault of one transition, TransitionUsable reduces
 * that to yes or no, and Validate collects the faults of the whole description as text. Lookups
 * scan from the front, so with duplicate names the earlier entry wins.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>
#include <set>

namespace engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the enum, since the switch covers all four types.
    return "bool";
}

// A repeated name is appended as a second entry and does not replace the first, so FindParameter
// goes on returning the first default.
AnimatorController& AnimatorController::AddBool(std::string n, bool value) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Bool};
    p.defaultBool = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string n, float value) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Float};
    p.defaultFloat = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string n, int value) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Int};
    p.defaultInt = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string n) {
    parameters.push_back({std::move(n), AnimatorParameterType::Trigger});
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

// The result points into `parameters`, so adding another parameter can leave it dangling.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view n) const {
    for (const auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

int AnimatorController::FindState(std::string_view n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// With states Idle and Run, a defaultState of "Run" gives 1, while an empty or unknown name gives
// 0. Validate reports the unknown name, but the machine still has a state to start in.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int i = FindState(defaultState);
    return i < 0 ? 0 : i;
}

// Stops at the first fault, so a transition adds at most one line to Validate. `index` must be in
// range; both callers make sure of that before calling.
std::optional<std::string> AnimatorController::TransitionFault(std::size_t index) const {
    const AnimatorTransition& t = transitions[index];
    if (t.from != AnyState && FindState(t.from) < 0) return "unknown source state \"" + t.from + "\"";
    if (FindState(t.to) < 0) return "unknown destination state \"" + t.to + "\"";
    if (t.conditions.empty() && !t.exitTime) return "needs a condition or an exit time (it would fire every frame)";
    // isfinite is needed beside the range test because positive infinity would pass `>= 0`. NaN
    // fails both, and 0 is accepted.
    if (t.exitTime && !(std::isfinite(*t.exitTime) && *t.exitTime >= 0.0f)) return "exit time must be 0 or more";
    if (!(std::isfinite(t.duration) && t.duration >= 0.0f)) return "blend duration must be 0 or more";
    for (const auto& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(c.parameter);
        if (!p) return "condition on unknown parameter \"" + c.parameter + "\"";
        using M = AnimatorCondition::Mode;
        // Equals and NotEqual are neither `flag` nor `compare`, which keeps them for ints: Equals
        // on a float leaves `compare` false and is refused, while on an int `!flag` is true and it
        // fits.
        const bool flag = c.mode == M::If || c.mode == M::IfNot;
        const bool compare = c.mode == M::Greater || c.mode == M::Less;
        bool fits = false;
        switch (p->type) {
            case AnimatorParameterType::Bool: fits = flag; break;
            case AnimatorParameterType::Trigger: fits = c.mode == M::If; break;
            case AnimatorParameterType::Float: fits = compare; break;
            case AnimatorParameterType::Int: fits = !flag; break;
        }
        if (!fits)
            return std::string("condition does not fit the ") + ToString(p->type) + " parameter \"" + c.parameter +
                   "\" (bools take If/IfNot, triggers If, floats Greater/Less, ints comparisons)";
    }
    return std::nullopt;
}

// The range test has to come first, because TransitionFault indexes the vector unchecked.
bool AnimatorController::TransitionUsable(std::size_t index) const {
    return index < transitions.size() && !TransitionFault(index);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> faults;
    const std::string where = "animator controller \"" + name + "\": ";
    // One set serves parameters and states. The "p:" and "s:" prefixes keep them apart, so a
    // trigger and a state may both be called "Grading" without counting as a duplicate.
    std::set<std::string> seen;
    for (const auto& p : parameters) {
        // Nameless entries never enter `seen`, so two of them give two "has no name" lines and no
        // "declared twice" line.
        if (p.name.empty()) faults.push_back(where + "a parameter has no name");
        else if (!seen.insert("p:" + p.name).second) faults.push_back(where + "parameter \"" + p.name + "\" is declared twice");
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        const std::string at = where + "state \"" + s.name + "\": ";
        if (s.name.empty()) faults.push_back(where + "state " + std::to_string(i) + " has no name");
        else if (!seen.insert("s:" + s.name).second) faults.push_back(at + "the name is used twice");
        if (!(std::isfinite(s.length) && s.length >= 0.0f)) faults.push_back(at + "length must be 0 or more seconds");
        if (!std::isfinite(s.speed)) faults.push_back(at + "speed must be a finite number");
        if (!s.speedParameter.empty()) {
            const AnimatorParameter* p = FindParameter(s.speedParameter);
            // An undeclared name comes back as null and must be caught before the type is read.
            if (!p || p->type != AnimatorParameterType::Float)
                faults.push_back(at + "speed parameter \"" + s.speedParameter + "\" must be a declared float");
        }
        for (const auto& e : s.events)
            if (e.function.empty() || !(std::isfinite(e.normalizedTime) && e.normalizedTime >= 0.0f))
                faults.push_back(at + "an event needs a function name and a normalized time of 0 or more");
    }
    if (!defaultState.empty() && FindState(defaultState) < 0)
        faults.push_back(where + "default state \"" + defaultState + "\" is not a state");
    for (std::size_t i = 0; i < transitions.size(); ++i)
        if (auto f = TransitionFault(i))
            faults.push_back(where + "transition " + std::to_string(i) + " (" + transitions[i].from + " -> " +
                             transitions[i].to + "): " + *f);
    return faults;
}

}  // namespace engine
