/*
 * Runs coroutines and delayed calls in step with the engine's frame clock. An awaiter only records
 * in the promise what the routine waits for and in which frame; Tick later has Advance check that
 * record and resume the routine once the wait is over. Stopping or cancelling just marks an entry,
 * because it can happen inside the loops over the lists, and Collect frees marked entries once
 * depth_ is back to zero. Entries hold their owner's life token, so those of a dead component are
 * skipped.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

namespace {
// A wait that ends at `t` is over once the clock reaches it; the tolerance absorbs the
// rounding of summing a fixed step (30 steps of 1/60 s must reach 0.5 s).
constexpr double kTimeTolerance = 1e-7;

void Suspend(Routine::Handle h, Routine::promise_type::WaitKind kind, double until) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = until;
    p.frame = Engine::Current().time().frameCount;
}
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    // Rethrowing recovers the exception's type for the log. Since nothing escapes, the coroutine
    // goes on to its final suspend and counts as done, so a parent awaiting it resumes normally.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("a timed routine stopped on an unknown exception");
    }
}

bool Routine::await_ready() {
    // The child's first part runs inside the parent's co_await. If it ends without suspending, the
    // parent carries on in the same frame; an empty Routine counts as finished.
    if (!h_) return true;
    h_.resume();
    return h_.done();
}

void Routine::await_suspend(Handle parent) {
    auto& p = parent.promise();
    p.wait = promise_type::WaitKind::Child;
    // This handle is borrowed: the awaited Routine object still owns the child's frame and
    // destroys it.
    p.child = h_;
    p.frame = Engine::Current().time().frameCount;
}

void Wait::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::promise_type::WaitKind::Seconds, Engine::Current().time().time + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::promise_type::WaitKind::Realtime, Engine::Current().time().realtime + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::promise_type::WaitKind::NextFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Suspend(h, Routine::promise_type::WaitKind::Until, 0.0);
    h.promise().predicate = std::move(predicate);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : slots_)
        if (s.handle) s.handle.destroy();
}

bool RoutineScheduler::Advance(Routine::Handle h) {
    using K = Routine::promise_type::WaitKind;
    auto& p = h.promise();
    const TimeState& t = Engine::Current().time();
    if (p.wait != K::None && t.frameCount <= p.frame) return false;  // never resume in the frame it waited
    switch (p.wait) {
        case K::None:
        case K::NextFrame: break;
        case K::Seconds:
            if (t.time + kTimeTolerance < p.until) return false;
            break;
        case K::Realtime:
            if (t.realtime + kTimeTolerance < p.until) return false;
            break;
        case K::Until:
            if (!p.predicate()) return false;
            p.predicate = nullptr;
            break;
        case K::Child:
            // The child keeps its own wait in its own promise, so nested routines are advanced
            // recursively from the outermost one. A child that ends here lets its parent resume in
            // the same tick.
            if (!p.child.done()) {
                Advance(p.child);
                if (!p.child.done()) return false;
            }
            p.child = nullptr;
            break;
    }
    // Cleared before resuming, because the routine's next co_await writes a new wait during
    // resume() and clearing afterwards would erase it.
    p.wait = K::None;
    h.resume();
    return h.done();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    const RoutineHandle id = ++nextId_;
    // release() hands the frame to the slot; otherwise the Routine parameter would destroy it on
    // return.
    slots_.push_back({id, &owner, owner.lifeToken(), routine.release(), false});
    owner.routineCount_++;
    const std::size_t index = slots_.size() - 1;
    // The handle is copied because a nested Start can reallocate slots_. A raised depth_ keeps
    // Collect from destroying this frame while it runs.
    Routine::Handle h = slots_[index].handle;
    ++depth_;
    h.resume();  // the first part runs at once; it may start or stop other routines
    --depth_;
    if (h.done()) Stop(id);
    return id;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : slots_) {
        if (s.id == handle && !s.stopped) {
            s.stopped = true;
            // The count lives in the component, so it may be touched only while the token says the
            // owner exists.
            if (s.ownerLife->alive) s.owner->routineCount_--;
        }
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& s : slots_) {
        // A new component can reuse a dead one's address; the token check keeps leftover slots
        // from being counted as its own.
        if (s.owner == &owner && !s.stopped && s.ownerLife->alive) {
            s.stopped = true;
            owner.routineCount_--;
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Slot& s) { return s.id == handle && !s.stopped; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; }));
}

void RoutineScheduler::Invoke(Component& owner, std::string name, double dueTime, std::function<void()> fn) {
    // The current frame is stored so that even a call already due waits for a later frame.
    delayed_.push_back({&owner, owner.lifeToken(), std::move(name), dueTime,
                        Engine::Current().time().frameCount, std::move(fn), false});
}

void RoutineScheduler::CancelInvoke(Component& owner, const std::string* name) {
    // A null name cancels all of the owner's delayed calls.
    for (auto& d : delayed_)
        if (d.owner == &owner && (!name || d.name == *name)) d.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return d.owner == &owner && !d.cancelled && d.name == name;
    });
}

void RoutineScheduler::Tick() {
    ++depth_;
    const std::size_t n = slots_.size();  // routines started during the tick wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        if (slots_[i].stopped || !slots_[i].ownerLife->alive) continue;
        // Handle and id are copied out, as Advance may start routines and reallocate slots_.
        Routine::Handle h = slots_[i].handle;
        const RoutineHandle id = slots_[i].id;
        if (Advance(h)) Stop(id);
    }
    const TimeState& t = Engine::Current().time();
    const std::size_t m = delayed_.size();
    for (std::size_t i = 0; i < m; ++i) {
        Delayed& d = delayed_[i];
        if (d.cancelled || !d.ownerLife->alive) {
            d.cancelled = true;
            continue;
        }
        if (t.frameCount <= d.frame || t.time + kTimeTolerance < d.due) continue;
        // Marked before the call runs, so the function can schedule itself again under the same
        // name and IsInvoking reports only the new entry.
        d.cancelled = true;
        // Moved out of the list first, since a push_back during the call could reallocate delayed_
        // and destroy the function while it executes.
        auto fn = std::move(d.fn);
        fn();  // may add delayed calls: `d` is not used after this
    }
    --depth_;
    Collect();
}

void RoutineScheduler::Clear() {
    for (auto& s : slots_) s.stopped = true;
    for (auto& d : delayed_) d.cancelled = true;
    Collect();
}

void RoutineScheduler::Collect() {
    // A Stop or Clear from inside a running routine leaves its frame in place until a later
    // Collect at depth zero.
    if (depth_ > 0) return;
    for (auto& s : slots_) {
        if (!s.stopped && !s.ownerLife->alive) s.stopped = true;
        if (s.stopped && s.handle) {
            s.handle.destroy();
            s.handle = nullptr;
        }
    }
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.stopped; }), slots_.end());
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled; }),
                   delayed_.end());
}

}  // namespace engine
