/*
 * Builds the tweens for transforms, plain values and delayed calls, and implements the handles
 * that control them. A factory fills in a core with its target, getters and setters, and Register
 * gives it to the TweenManager. The caller gets a handle with only a weak pointer, so holding a
 * handle does not keep a tween alive, and calls on an expired one do nothing. Calls by id or
 * target go to the manager, and the Sequence methods forward to SequenceCore.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace detail {

// For a component the owner is its game object, otherwise the target itself. The life token is the
// target's own, so a component destroyed before its game object can still be noticed.
void SetTargetOf(TweenCore& core, const Object& target) {
    core.target = &target;
    const auto* c = dynamic_cast<const Component*>(&target);
    core.owner = c ? static_cast<const Object*>(&c->gameObject()) : &target;
    core.targetLife = target.lifeToken();
}

void SetLinkOf(TweenCore& core, const Object& object) {
    core.linkLife = object.lifeToken();
}

// Returns true when the call must be dropped. A nested tween's time is set by its sequence, so
// controlling it directly would put the two out of step.
bool RefuseNested(const TweenCore& core, const char* what) {
    if (!core.inSequence) return false;
    Log::Warning(std::string("Tween ") + what + " on a tween inside a sequence does nothing: control the sequence");
    return true;
}

// Transform tweens are filed under the game object, not under the Transform, so looking them up
// must use the same key.
TweenTarget TargetOf(const Transform& t) {
    const GameObject& g = t.gameObject();
    return {&g, &g, g.lifeToken()};
}

namespace {

// Turns Euler angles; Fast takes the short way on each axis.
class EulerTween : public TweenCore {
public:
    Transform* transform = nullptr;
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    glm::vec3 start{0.0f}, end{0.0f}, change{0.0f};

    bool Begin() override {
        // Read when the tween begins, not when it is made, so a delayed turn starts from the
        // angles the object has by then.
        start = local ? transform->localEulerAngles() : transform->eulerAngles();
        // `end` holds an offset until this point and an absolute angle after it.
        if (relative) end = start + end;
        change = end - start;
        // A relative turn keeps its full size, so adding 720 degrees still makes two rounds.
        if (mode == RotateMode::Fast && !relative) {
            for (int i = 0; i < 3; ++i) {
                // From 350 to 10 the change is -340, which becomes +20: the angle runs up to 370,
                // the same direction as 10. Whole rounds drop out, and a change of exactly 180
                // keeps its sign.
                float d = std::fmod(change[i], 360.0f);
                if (d > 180.0f) d -= 360.0f;
                if (d < -180.0f) d += 360.0f;
                change[i] = d;
            }
        }
        return true;
    }
    void Apply(float eased) override {
        const glm::vec3 e = start + change * eased;
        if (local)
            transform->setLocalEulerAngles(e);
        else
            transform->setEulerAngles(e);
    }
    // In degrees over the three axes together, measured after the short way has been chosen.
    float Distance() const override { return glm::length(change); }
};

// Swings around the start value and comes back to it.
class PunchTween : public TweenCore {
public:
    std::function<glm::vec3()> get;
    std::function<void(const glm::vec3&)> set;
    glm::vec3 punch{0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;
    glm::vec3 start{0.0f};
    std::vector<glm::vec3> points;  // offsets: 0, swings..., 0

    bool Begin() override {
        // All offsets are added to this value, so the punch ends where it began, and changes made
        // to the property by others meanwhile are overwritten.
        start = get();
        // `vibrato` counts swings per second, with at least two in total: 10 over 0.5 seconds
        // gives 5.
        const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        // Scales only the swings to the opposite side: at 0 they stop at the start value, at 1
        // they are as strong as the decay allows.
        const float e = std::clamp(elasticity, 0.0f, 1.0f);
        points.clear();
        points.push_back(glm::vec3(0.0f));
        for (int i = 0; i < swings; ++i) {
            // Falls evenly with each swing. Five swings have strengths 1, 0.8, 0.6, 0.4 and 0.2,
            // the second and fourth of them reversed and multiplied by `e`.
            const float amp = static_cast<float>(swings - i) / static_cast<float>(swings);
            points.push_back(punch * amp * (i % 2 == 0 ? 1.0f : -e));
        }
        points.push_back(glm::vec3(0.0f));
        return true;
    }
    void Apply(float eased) override {
        const float segs = static_cast<float>(points.size() - 1);
        // An ease may leave 0..1, as OutBack does; unclamped, a negative value could not be turned
        // into an index.
        const float x = std::clamp(eased, 0.0f, 1.0f) * segs;
        // At the end `x` equals the number of segments. Holding the index at the last segment
        // makes `f` 1 there and keeps `i + 1` inside the list.
        const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
        const float f = x - static_cast<float>(i);
        set(start + points[i] + (points[i + 1] - points[i]) * f);
    }
};

// Changes no property: it exists for its delay and its completion callback.
class CallTween : public TweenCore {
public:
    bool Begin() override { return true; }
    void Apply(float) override {}
};

// Looked up on each call instead of being cached, so it follows whichever engine is current.
TweenManager& Manager() {
    return Engine::Current().system<TweenManager>();
}

TweenHandle Euler(Transform& t, const glm::vec3& end, float duration, RotateMode mode, bool local) {
    auto core = std::make_shared<EulerTween>();
    const TweenTarget target = TargetOf(t);
    core->target = target.key;
    core->owner = target.owner;
    core->targetLife = target.life;
    // A raw pointer that does not keep the Transform alive; the life token set above is what can
    // show that the object is gone.
    core->transform = &t;
    core->local = local;
    core->mode = mode;
    core->end = end;
    core->duration = duration;
    return Tween::Register(std::move(core));
}

// Shared by the scale and position punches, which differ only in the getter and setter they pass.
TweenHandle Punch(Transform& t, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                  const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    auto core = std::make_shared<PunchTween>();
    const TweenTarget target = TargetOf(t);
    core->target = target.key;
    core->owner = target.owner;
    core->targetLife = target.life;
    core->get = std::move(get);
    core->set = std::move(set);
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    core->duration = duration;
    return Tween::Register(std::move(core));
}

// One axis of a vector property: reads the whole vector and writes back one component.
template <class Get, class Set>
TweenHandle Axis(const TweenTarget& target, Get get, Set set, int axis, float end, float duration) {
    // The tween itself runs on a single float, so only the chosen axis has a start and an end
    // value.
    return Tween::MakeValue<float>(
        target, [get, axis] { return get()[axis]; },
        [get, set, axis](const float& v) {
            // The vector is read afresh at each step, so tweens on other axes can run at the same
            // time. With a position of (0, 2, 0), MoveX writes (v, 2, 0) and leaves a running
            // MoveY its own axis.
            auto all = get();
            all[axis] = v;
            set(all);
        },
        end, duration);
}

}  // namespace
}  // namespace detail

// ---- handles

bool TweenHandleCore::IsActive() const {
    // Locking the weak pointer keeps the core alive until the function returns. A paused tween
    // still counts as active.
    auto c = core_.lock();
    return c && !c->killed && c->Alive();
}

bool TweenHandleCore::IsPlaying() const {
    auto c = core_.lock();
    // Narrower than IsActive: a paused or completed tween is not playing.
    return c && !c->killed && c->Alive() && !c->paused && !c->completed;
}

bool TweenHandleCore::IsComplete() const {
    auto c = core_.lock();
    // False once the core has been released, even if the tween had completed, so a caller cannot
    // tell that from an unfinished one.
    return c && c->completed;
}

float TweenHandleCore::Duration() const {
    // An expired handle answers 0, as do Elapsed and CompletedLoops.
    auto c = core_.lock();
    return c ? c->duration : 0.0f;
}

float TweenHandleCore::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->elapsed) : 0.0f;
}

int TweenHandleCore::CompletedLoops() const {
    auto c = core_.lock();
    return c ? c->completedLoops : 0;
}

void TweenHandleCore::Kill(bool complete) {
    // `c` holds the core for the whole call, so it stays valid even if the manager lets go of it
    // meanwhile. The other control methods follow the same pattern.
    if (auto c = core_.lock(); c && !detail::RefuseNested(*c, "Kill")) c->Kill(complete);
}

void TweenHandleCore::Complete() {
    if (auto c = core_.lock(); c && !detail::RefuseNested(*c, "Complete")) c->Complete();
}

void TweenHandleCore::Restart() {
    if (auto c = core_.lock(); c && !detail::RefuseNested(*c, "Restart")) c->Restart();
}

void TweenHandleCore::Rewind() {
    if (auto c = core_.lock(); c && !detail::RefuseNested(*c, "Rewind")) c->Rewind();
}

// ---- sequences

namespace {
// The caller supplies `hold`, which must live as long as the returned pointer is used: it is the
// share that keeps the core from being freed.
detail::SequenceCore* SequenceOf(const std::weak_ptr<detail::TweenCore>& w, std::shared_ptr<detail::TweenCore>& hold) {
    hold = w.lock();
    // The cast is not checked at run time. It relies on the handle having been made for a
    // SequenceCore, as CreateSequence does.
    return hold && !hold->killed ? static_cast<detail::SequenceCore*>(hold.get()) : nullptr;
}
}  // namespace

Sequence& Sequence::Append(const TweenHandleCore& tween) {
    std::shared_ptr<detail::TweenCore> hold;
    // When the sequence is killed or gone the tween is left out, and the chain of calls goes on.
    // The methods below do the same.
    if (auto* s = SequenceOf(core_, hold)) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandleCore& tween) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandleCore& tween) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->Insert(time, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandleCore& tween) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = SequenceOf(core_, hold)) s->InsertCallback(time, std::move(fn));
    return *this;
}

float Sequence::TimelineDuration() const {
    std::shared_ptr<detail::TweenCore> hold;
    auto* s = SequenceOf(core_, hold);
    // Taken from the timeline, so it is right while the sequence is still being built; Duration()
    // gets this length only when the sequence begins.
    return s ? static_cast<float>(s->timelineEnd()) : 0.0f;
}

Sequence Tween::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The ease of a sequence bends its whole timeline. With the usual OutQuad, a four-second
    // sequence would already be at second 3 after two seconds.
    core->ease = Ease::Linear;
    std::weak_ptr<detail::TweenCore> w = core;
    detail::Manager().Add(std::move(core));
    return Sequence(std::move(w));
}

// ---- registration and control

TweenHandle Tween::Register(std::shared_ptr<detail::TweenCore> core) {
    // Taken before the move below, which leaves `core` empty.
    std::weak_ptr<detail::TweenCore> w = core;
    detail::Manager().Add(std::move(core));
    return TweenHandle(std::move(w));
}

int Tween::Kill(std::string_view id, bool complete) {
    return detail::Manager().KillById(id, complete);
}
int Tween::Kill(const Object& target, bool complete) {
    return detail::Manager().KillByTarget(target, complete, true);
}
int Tween::Kill(const Transform& transform, bool complete) {
    // Uses the game object because TargetOf files transform tweens under it.
    return detail::Manager().KillByTarget(transform.gameObject(), complete, false);
}
int Tween::Complete(std::string_view id) {
    return detail::Manager().CompleteById(id);
}
int Tween::Complete(const Object& target) {
    return detail::Manager().CompleteByTarget(target, true);
}
int Tween::Pause(std::string_view id) {
    // Pause and Play are the same manager call with opposite flags.
    return detail::Manager().SetPausedById(id, true);
}
int Tween::Play(std::string_view id) {
    return detail::Manager().SetPausedById(id, false);
}
void Tween::KillAll(bool complete) {
    detail::Manager().KillAll(complete);
}
bool Tween::IsTweening(std::string_view id) {
    return detail::Manager().IsTweening(id);
}
bool Tween::IsTweening(const Object& target) {
    return detail::Manager().IsTweening(target, true);
}
int Tween::ActiveCount() {
    return detail::Manager().activeCount();
}

// ---- transforms

TweenHandle Tween::Move(Transform& t, const glm::vec3& end, float duration) {
    // The closures outlive this call, so they hold a pointer; capturing `t` by value would copy
    // the Transform.
    Transform* p = &t;
    return MakeValue<glm::vec3>(
        detail::TargetOf(t), [p] { return p->position(); }, [p](const glm::vec3& v) { p->setPosition(v); }, end,
        duration);
}

TweenHandle Tween::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return MakeValue<glm::vec3>(
        detail::TargetOf(t), [p] { return p->localPosition(); }, [p](const glm::vec3& v) { p->setLocalPosition(v); },
        end, duration);
}

TweenHandle Tween::Scale(Transform& t, const glm::vec3& end, float duration) {
    Transform* p = &t;
    return MakeValue<glm::vec3>(
        detail::TargetOf(t), [p] { return p->localScale(); }, [p](const glm::vec3& v) { p->setLocalScale(v); }, end,
        duration);
}

// One number for all three axes: the scale goes to (end, end, end), whatever its proportions were
// before.
TweenHandle Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, glm::vec3(end), duration);
}

// Generates the one-axis tweens. The getter's result is turned into a vec3 value, so that Axis can
// change one component of its own copy before handing it to the setter.
#define ENGINE_TWEEN_AXIS(Name, Getter, Setter, AxisIndex)                                                          \
    TweenHandle Tween::Name(Transform& t, float end, float duration) {                                              \
        Transform* p = &t;                                                                                          \
        return detail::Axis(                                                                                        \
            detail::TargetOf(t), [p] { return glm::vec3(p->Getter()); }, [p](const glm::vec3& v) { p->Setter(v); }, \
            AxisIndex, end, duration);                                                                              \
    }
ENGINE_TWEEN_AXIS(MoveX, position, setPosition, 0)
ENGINE_TWEEN_AXIS(MoveY, position, setPosition, 1)
ENGINE_TWEEN_AXIS(MoveZ, position, setPosition, 2)
ENGINE_TWEEN_AXIS(LocalMoveX, localPosition, setLocalPosition, 0)
ENGINE_TWEEN_AXIS(LocalMoveY, localPosition, setLocalPosition, 1)
ENGINE_TWEEN_AXIS(LocalMoveZ, localPosition, setLocalPosition, 2)
ENGINE_TWEEN_AXIS(ScaleX, localScale, setLocalScale, 0)
ENGINE_TWEEN_AXIS(ScaleY, localScale, setLocalScale, 1)
ENGINE_TWEEN_AXIS(ScaleZ, localScale, setLocalScale, 2)
#undef ENGINE_TWEEN_AXIS

TweenHandle Tween::Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    // The last argument selects world angles here and local angles in LocalRotate.
    return detail::Euler(t, endEuler, duration, mode, false);
}

TweenHandle Tween::LocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return detail::Euler(t, endEuler, duration, mode, true);
}

TweenHandle Tween::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    // The punch is an offset, not a target: scale 1 with punch 0.2 swings to 1.2 first.
    Transform* p = &t;
    return detail::Punch(
        t, [p] { return p->localScale(); }, [p](const glm::vec3& v) { p->setLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}

TweenHandle Tween::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return detail::Punch(
        t, [p] { return p->localPosition(); }, [p](const glm::vec3& v) { p->setLocalPosition(v); }, punch, duration,
        vibrato, elasticity);
}

// ---- plain values and calls

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // No object owns this number, so both closures share it on the heap. With separate copies the
    // getter would go on returning `from`, whatever had been written.
    auto value = std::make_shared<float>(from);
    // The empty target ties the tween to no object, so `onValue` must not use anything that may be
    // destroyed before the tween ends or is killed.
    return MakeValue<float>(
        {}, [value] { return *value; },
        [value, fn = std::move(onValue)](const float& v) {
            *value = v;
            // Calling an empty std::function throws, so a tween without a callback just counts.
            if (fn) fn(v);
        },
        to, duration);
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    auto core = std::make_shared<detail::CallTween>();
    // Negative values and NaN both fail the comparison and become no delay.
    core->delay = seconds > 0.0f ? seconds : 0.0f;
    // The whole wait is in the delay, so nothing is left to play after it and completion is what
    // calls `fn`.
    core->duration = 0.0f;
    core->unscaled = realTime;
    core->ease = Ease::Linear;
    core->onComplete = std::move(fn);
    return Register(std::move(core));
}

}  // namespace engine
