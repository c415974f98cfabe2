#pragma once
// Plays an AnimatorController on a figure: keeps its parameters, the current state and its
// time, takes transitions, blends, and calls back into the game at timed events. Advanced
// once per frame at the animation phase while active and enabled. A name that the
// controller does not know is a warning (once per name), never a crash.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;            // "" when nothing plays
    float normalizedTime = 0.0f; // passes so far: 2.5 = halfway through the third pass
    float time = 0.0f;           // seconds of state time (after speed)
    float length = 0.0f;
    bool loop = false;
};

// A parameter's current value, for the automation driver and the debug view.
struct AnimatorParameterValue {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // bools and triggers (a set trigger waiting to be used)
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    explicit Animator(AnimatorControllerHandle controller) { setController(std::move(controller)); }

    // Assigning a controller resets the parameters to their defaults and enters the default
    // state. Faults of the controller are logged as errors (see AnimatorController::Validate).
    void setController(AnimatorControllerHandle controller);
    const AnimatorControllerHandle& controller() const { return controller_; }

    float speed = 1.0f;  // multiplies every state's speed
    UpdateMode updateMode = UpdateMode::Normal;
    // When false (the default), disabling the animator or its object and enabling it again
    // starts over: default state, default parameters.
    bool keepStateOnDisable = false;

    // ---- parameters
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    const std::vector<AnimatorParameterValue>& parameters() const { return params_; }

    // ---- states
    // Plays a state at once, without a blend. Without a time, a state that is already
    // playing goes on; with one, it (re)starts at that normalized time.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    // Blends to a state over `seconds` from whatever plays now.
    void CrossFade(std::string_view state, float seconds);
    // Sets the machine back to the default state and default parameters.
    void Rebind();

    const std::string& currentStateName() const;
    AnimatorStateInfo currentState() const { return Info(current_); }
    float normalizedTime() const { return NormalizedTime(current_); }
    float timeInState() const { return current_.time; }
    bool IsName(std::string_view state) const { return currentStateName() == state; }
    // During a blend: the state blending out and the weight of the current state (0..1).
    bool IsInTransition() const { return previous_.state >= 0; }
    const std::string& previousStateName() const;
    AnimatorStateInfo previousState() const { return Info(previous_); }
    float blendWeight() const;

    // ---- timed events
    // `fn` runs when an event naming `function` fires, as long as `owner` lives. Several
    // listeners of one name run in the order they were added.
    ListenerId AddEventListener(std::string function, Component& owner, std::function<void(const AnimationEvent&)> fn);
    ListenerId AddEventListener(std::string function, Component& owner, std::function<void()> fn);
    void RemoveEventListener(ListenerId id);

    // Advances by `deltaSeconds` of the animator's clock (the animation system calls it).
    void Advance(float deltaSeconds);

    void Awake() override;
    void OnEnable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;
        float advancedFrom = 0.0f;  // normalized time before the last advance (exit points crossed)
        float eventsFrom = 0.0f;    // events after this normalized time are still due
        std::uint64_t serial = 0;   // changes on every entry, so events stop after a switch
    };
    struct Listener {
        ListenerId id;
        std::string function;
        Ref<Component> owner;
        std::function<void(const AnimationEvent&)> fn;
    };

    const AnimatorState* State(const Playing& p) const;
    float NormalizedTime(const Playing& p) const;
    AnimatorStateInfo Info(const Playing& p) const;
    float StateSpeed(const AnimatorState& s) const;
    void Enter(int state, float normalizedTime, float blendSeconds);
    bool TryTransitions();
    bool ConditionsPass(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorTransition& t) const;
    void FireEvents(float from, float to);
    void Dispatch(const AnimationEvent& e);

    AnimatorParameterValue* Find(std::string_view name, AnimatorParameterType wanted, const char* op);
    const AnimatorParameterValue* Find(std::string_view name, AnimatorParameterType wanted, const char* op) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    std::string Where() const;

    AnimatorControllerHandle controller_;
    std::vector<AnimatorParameterValue> params_;
    std::vector<bool> usable_;  // per transition of the controller
    Playing current_;
    Playing previous_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    std::uint64_t nextSerial_ = 0;
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 0;
    bool everEnabled_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
