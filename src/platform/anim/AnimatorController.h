#pragma once
// An animation state machine described as data: parameters with defaults, states with a
// length or a loop, transitions on conditions, timed events. Scene data builds one per
// figure kind and shares it between every animator that plays it:
//
//   auto c = std::make_shared<AnimatorController>("Runner");
//   c->AddBool("runDefault").AddFloat("time", 1.0f).AddTrigger("Grading");
//   c->AddState({.name = "Idle", .length = 2.0f, .loop = true});
//   c->AddState({.name = "Run", .length = 0.8f, .loop = true, .speedParameter = "time"});
//   c->AddTransition({.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("runDefault")},
//                     .duration = 0.15f});
//   c->AddTransition({.from = AnyState, .to = "Grading", .conditions = {AnimatorCondition::If("Grading")}});
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Animator;

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
const char* ToString(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// One test on a parameter. A trigger or a bool passes with `If`; a set trigger is used up
// when its transition is taken.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;

    static AnimatorCondition If(std::string p) { return {std::move(p), Mode::If, 0.0f}; }
    static AnimatorCondition IfNot(std::string p) { return {std::move(p), Mode::IfNot, 0.0f}; }
    static AnimatorCondition Greater(std::string p, float v) { return {std::move(p), Mode::Greater, v}; }
    static AnimatorCondition Less(std::string p, float v) { return {std::move(p), Mode::Less, v}; }
    static AnimatorCondition Equals(std::string p, int v) { return {std::move(p), Mode::Equals, static_cast<float>(v)}; }
    static AnimatorCondition NotEqual(std::string p, int v) {
        return {std::move(p), Mode::NotEqual, static_cast<float>(v)};
    }
};

// At `normalizedTime` of a state (0 = its start, 1 = its end) the animator calls the
// callback registered under `function` (Animator::AddEventListener). It fires once per
// pass through the state, on every pass of a looping state.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string function;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    // A float parameter that multiplies `speed` (the run cycle follows "time"); empty = none.
    std::string speedParameter;
    std::vector<AnimationEvent> events;
    // Called after every advance with the time within the current pass (0..1; a finished
    // state that does not loop holds 1) and the state's blend weight, so scene data can move
    // props without a keyframe format (a swinging marker, a bobbing sign).
    std::function<void(Animator& animator, float passTime, float weight)> sample;
};

// The source of an Any State transition.
inline constexpr const char* AnyState = "Any State";

struct AnimatorTransition {
    std::string from;  // a state's name, or AnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must pass
    // When set, the transition waits until the source state reaches this normalized time
    // (on a looping state below 1: that point of any pass).
    std::optional<float> exitTime;
    float duration = 0.0f;  // blend seconds; 0 cuts
    float offset = 0.0f;    // normalized time at which the destination starts
    // Any State transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = "Controller") : name(std::move(controllerName)) {}

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty = the first state

    AnimatorController& AddBool(std::string n, bool value = false);
    AnimatorController& AddFloat(std::string n, float value = 0.0f);
    AnimatorController& AddInt(std::string n, int value = 0);
    AnimatorController& AddTrigger(std::string n);
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(AnimatorTransition transition);

    const AnimatorParameter* FindParameter(std::string_view n) const;
    int FindState(std::string_view n) const;  // -1 when absent
    int defaultStateIndex() const;            // -1 when there are no states

    // Every fault of the description, one line each naming the controller, the place and the
    // rule; empty when it is sound. The animator logs these as errors and skips the broken
    // transitions, and content checks can call it directly.
    std::vector<std::string> Validate() const;
    // Whether transition `index` passed validation (states and parameters exist, types fit).
    bool TransitionUsable(std::size_t index) const;

private:
    std::optional<std::string> TransitionFault(std::size_t index) const;
};

using AnimatorControllerHandle = std::shared_ptr<const AnimatorController>;

}  // namespace engine
