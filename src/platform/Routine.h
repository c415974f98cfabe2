#pragma once
// Timed routines: C++20 coroutines owned by a component. A routine runs its first part at
// once when started, then resumes between frames after the thing it awaits:
//   co_await Wait(0.5f);          // game seconds (time scale applies)
//   co_await WaitRealtime(1.0f);  // real seconds
//   co_await NextFrame();         // the next frame
//   co_await WaitUntil([&]{ return ready; });
//   co_await OtherRoutine();      // until that routine has finished
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using RoutineHandle = std::uint64_t;  // 0: none

class Routine {
public:
    struct promise_type {
        enum class WaitKind { None, Seconds, Realtime, NextFrame, Until, Child };
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        long long frame = 0;  // the frame in which the routine suspended
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting another routine: it starts at once and the awaiting routine resumes when it ends.
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

class Component;
struct LifeToken;

// Owned by the engine: every running routine and delayed call, ticked once a frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void Invoke(Component& owner, std::string name, double dueTime, std::function<void()> fn);
    void CancelInvoke(Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // Resumes every routine whose wait is over, then runs due delayed calls.
    void Tick();
    // Frees the frames of stopped routines (never while one of them is running).
    void Collect();
    // Stops every routine and delayed call (the engine is shutting down).
    void Clear();
    std::size_t runningCount() const;

private:
    struct Slot {
        RoutineHandle id;
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        Routine::Handle handle;
        bool stopped;
    };
    struct Delayed {
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        std::string name;
        double due;
        long long frame;
        std::function<void()> fn;
        bool cancelled;
    };
    static bool Advance(Routine::Handle h);  // true when the routine has finished

    std::vector<Slot> slots_;
    std::vector<Delayed> delayed_;
    RoutineHandle nextId_ = 0;
    int depth_ = 0;  // > 0 while routines are being resumed
};

}  // namespace engine
