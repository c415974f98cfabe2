#pragma once
// The inside of a tween: timing, loops, eases, callbacks and the value it drives. Game code
// uses the handles of Tween.h; this header is for the tween factories and the manager.
#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

// Restart: every loop runs from the start value again. Yoyo: every other loop runs back.
enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings, made through the handle before the tween starts
    float duration = 0.0f;  // seconds; units per second while `speedBased` and not started
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float easeOvershoot = kUnsetEaseParam;
    float easePeriod = kUnsetEaseParam;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
    bool speedBased = false;
    bool unscaled = false;  // real time: ignores the time scale
    bool autoKill = true;
    bool relative = false;  // the end value is an offset from the start value
    std::string id;
    // The key to kill by (a game object for transform tweens, the component otherwise) and
    // the game object that carries it; `targetLife` ends the tween when the target goes.
    const Object* target = nullptr;
    const Object* owner = nullptr;
    std::shared_ptr<LifeToken> targetLife;
    std::shared_ptr<LifeToken> linkLife;  // SetLink: a second object the tween dies with
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state
    bool begun = false;  // start values captured (the delay is over)
    bool paused = false;
    bool killed = false;
    bool completed = false;  // reached the end of its last loop
    bool inSequence = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // time into the loops, 0..Total()
    int completedLoops = 0;

    bool Alive() const { return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive); }
    double Total() const;
    float Progress(float t) const;  // eased, or the curve

    // A stand-alone tween's frame: the delay, then the loops.
    void Advance(double dt);
    // Captures the start values (and turns a speed into a duration). False: target gone.
    bool Start();
    // Puts the tween at `time` into its loops: applies the value, fires the callbacks.
    void Goto(double time);
    void Complete();
    void Kill(bool complete);
    void Restart();
    void Rewind();
    // Dies without any callback: its target is gone.
    void Drop() { killed = true; }

    // ---- what each kind of tween does
    virtual bool Begin() = 0;                        // capture the start value; false when the target is gone
    virtual void Apply(float eased) = 0;             // set the value at eased progress (0 start, 1 end)
    virtual float Distance() const { return 0.0f; }  // for speed-based durations
    virtual bool IsSequence() const { return false; }

private:
    void ApplyAt(int loop, double local);
    void BackToStart(bool pause);                // Restart and Rewind: the first loop's start, paused or not
    bool Fire(const std::function<void()>& fn);  // false when the callback killed the tween
};

// A tween of any value with + and * by a float, through a getter and a setter.
template <class V>
class ValueTween : public TweenCore {
public:
    std::function<V()> get;
    std::function<void(const V&)> set;
    std::function<float(const V&)> length;  // for speed-based durations
    V start{};
    V end{};
    V change{};

    bool Begin() override {
        start = get();
        if (relative) end = start + end;
        change = end - start;
        return true;
    }
    void Apply(float eased) override { set(start + change * eased); }
    float Distance() const override { return length ? length(change) : 0.0f; }
};

}  // namespace detail
}  // namespace engine
