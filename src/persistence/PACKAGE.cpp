/*
 * Sets up the display at start and runs queued actions on the main thread. Enqueue and Update
 * share one queue under a mutex, and Update takes the whole batch per frame.
 */
#include "persistence/PACKAGE.h"

#include "platform/services/AppService.h"

void PACKAGE::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

void PACKAGE::Start() {
    MainThreadDispatcher::Instance();
    engine::AppService& app = engine::AppService::Current();
    app.setSleepTimeout(engine::SleepTimeout::NeverSleep);
    const int refresh = app.refreshRate();
    // A 50 Hz display still gets 60, a 120 Hz one gets 120.
    app.setTargetFrameRate(refresh <= 60 ? 60 : refresh);
}

engine::Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
    if (auto found = SingletonMono<MainThreadDispatcher>::Instance()) return found;
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject& object = e.CreateGameObject("MainThreadDispatcher");
    e.DontDestroyOnLoad(object);
    MainThreadDispatcher& made = object.AddComponent<MainThreadDispatcher>();
    _instance = &made;  // also when the persistent scene awakes it later
    return _instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // An empty function is dropped here, because calling it in Update would throw.
    if (!action) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::Update() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);  // actions queued by these actions run next frame
    }
    // Runs after the lock is released: an action that calls Enqueue would otherwise lock the same
    // non-recursive mutex twice.
    for (auto& action : batch) action();
}
