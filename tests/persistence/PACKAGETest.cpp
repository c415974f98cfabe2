// The start-up component and the main-thread dispatcher.
#include "persistence/PACKAGE.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/Engine.h"
#include "platform/prefs/PrefsTestUtil.h"
#include "platform/services/RecordingAppService.h"

namespace {

using StartupSettings = prefstest::PlatformStateTest;

// Counts its own creation and start calls, so a test can tell a skipped handler from a repeated
// one.
class Counted : public engine::Component {
public:
    int awakes = 0, starts = 0;
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
};

// The target is the larger of the display rate and 60: 61 Hz gives 61, while 30 Hz is raised to
// 60.
TEST_F(StartupSettings, NeverSleepsAndRunsAtSixtyOrTheFasterDisplayRate) {
    const struct { int refresh, target; } cases[] = {{120, 120}, {90, 90}, {61, 61}, {60, 60}, {30, 60}};
    for (const auto& c : cases) {
        // A new recorder per case, so no target from the previous rate can satisfy the check.
        auto& app = engine::AppService::Install(std::make_unique<engine::RecordingAppService>());
        app.refresh = c.refresh;
        engine::Engine engine;
        engine.CreateGameObject("PACKAGE").AddComponent<PACKAGE>();
        engine.StepFixed();
        EXPECT_EQ(app.targetFps, c.target) << c.refresh << " Hz";
        EXPECT_EQ(app.sleep, engine::SleepTimeout::NeverSleep);
    }
}

TEST_F(StartupSettings, PackageOutlivesSceneLoadsAndEveryOtherStartUpObjectStillStarts) {
    engine::Engine engine;
    // PACKAGE comes first and leaves this scene for the persistent one. The two objects behind it
    // would show if that move made the engine skip or repeat a neighbour.
    engine.sceneManager().registry().Register("Boot", [](engine::Scene& s) {
        s.CreateGameObject("PACKAGE").AddComponent<PACKAGE>();
        s.CreateGameObject("next").AddComponent<Counted>();
        s.CreateGameObject("last").AddComponent<Counted>();
    });
    engine.sceneManager().registry().Register("MainHome", [](engine::Scene& s) { s.CreateGameObject("home"); });
    engine.sceneManager().LoadSceneNow("Boot");
    engine.StepFixed();
    for (const char* name : {"next", "last"}) {
        auto* o = engine.activeScene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->GetComponent<Counted>()->awakes, 1) << name;
        EXPECT_EQ(o->GetComponent<Counted>()->starts, 1) << name;
    }

    engine.sceneManager().LoadSceneNow("MainHome");
    engine.StepFixed();
    EXPECT_NE(engine.FindObjectOfType<PACKAGE>(), nullptr);
    EXPECT_EQ(&engine.FindObjectOfType<PACKAGE>()->gameObject().scene(), &engine.persistentScene());
    EXPECT_TRUE(MainThreadDispatcher::Instance()) << "PACKAGE makes the dispatcher on its first frame";
    EXPECT_EQ(engine.FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
}

TEST(MainThreadDispatcherTest, RunsQueuedActionsInItsUpdateInOrder) {
    engine::Engine engine;
    engine::Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Instance();
    ASSERT_TRUE(dispatcher);
    EXPECT_EQ(MainThreadDispatcher::Instance().get(), dispatcher.get()) << "made once";
    EXPECT_EQ(&dispatcher->gameObject().scene(), &engine.persistentScene());

    std::vector<int> ran;
    // Enqueued from another thread and joined at once, which fixes the order: 1 is in the queue
    // before 2. The action itself runs later, on the thread that steps the engine.
    std::thread worker([&] { dispatcher->Enqueue([&] { ran.push_back(1); }); });
    worker.join();
    dispatcher->Enqueue([&] {
        ran.push_back(2);
        // Queued while the queue is being run. It stays pending after the first step, so an action
        // that enqueues another cannot keep one frame from ending.
        dispatcher->Enqueue([&] { ran.push_back(3); });  // waits for the next frame
    });
    EXPECT_TRUE(ran.empty());
    engine.StepFixed();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(dispatcher->pending(), 1u);
    engine.StepFixed();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
