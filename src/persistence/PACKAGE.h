#pragma once
// Start-up component of the first scene: keeps its object across scene loads, keeps the
// screen awake and sets the frame rate (60, or the display's rate when it is faster).
//
// Also here: the main-thread dispatcher, a queue of actions run on the main thread in its
// Update. Platform callbacks that may arrive on another thread (ads, notifications on a
// phone) queue work through it. PACKAGE looks it up on its first frame so it exists before
// anyone queues on it.
#include <functional>
#include <mutex>
#include <vector>

#include "persistence/Singleton.h"

class PACKAGE : public engine::Component {
public:
    void Awake() override;
    void Start() override;
};

class MainThreadDispatcher : public Fernquill::Utils::SingletonMono<MainThreadDispatcher> {
public:
    // Unlike the other singletons, the dispatcher is a facility: when the loaded scenes hold
    // none, this makes one on an object of its own that survives scene loads. Main thread.
    static engine::Ref<MainThreadDispatcher> Instance();

    // Queues `action` for the next Update. Safe from any thread.
    void Enqueue(std::function<void()> action);
    std::size_t pending() const;

    void Update() override;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};
