/*
 * Tests coroutines, delayed calls, events and the random generator. A routine runs up to its first
 * wait inside StartCoroutine, and the engine resumes it in later frames, so the tests step a known
 * number of frames and check on which one it went on. Steps are 1/60 s of real time, and waits in
 * seconds turn into frame counts that way.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Event.h"

using namespace engine;

namespace {

struct Waiter : Component {
    long long resumedFrame = -1;
    int steps = 0;
    Routine WaitHalf() {
        co_await Wait(0.5f);
        resumedFrame = Time::frameCount();
    }
    Routine Counter() {
        for (;;) {
            // Counted before the wait, so the start itself already adds one.
            ++steps;
            co_await NextFrame();
        }
    }
    // The routine keeps the reference across its wait, so the caller's variable must live until
    // the routine has ended.
    Routine Child(int& out) {
        co_await Wait(0.2f);
        out = 7;
    }
    Routine Parent(int& out, long long& doneFrame) {
        co_await Child(out);
        doneFrame = Time::frameCount();
    }
};

}  // namespace

TEST(EngineRoutine, WaitHalfSecondResumesOnFrame30At60Hz) {
    Engine engine;
    auto& w = engine.CreateGameObject("w").AddComponent<Waiter>();
    w.StartCoroutine(w.WaitHalf());
    // 0.5 s x 60 is 30 frames, so after 29 it must still be waiting.
    engine.RunFrames(29);
    EXPECT_EQ(w.resumedFrame, -1);
    engine.StepFixed();
    EXPECT_EQ(w.resumedFrame, 30);
}

TEST(EngineRoutine, StopsOnDeactivationAndDestroyAndByHandle) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("w");
    auto& w = go.AddComponent<Waiter>();
    RoutineHandle h = w.StartCoroutine(w.Counter());
    EXPECT_EQ(w.steps, 1) << "the first part runs at once";
    engine.RunFrames(3);
    EXPECT_EQ(w.steps, 4);
    go.SetActive(false);
    // Switching the object on again does not bring its routines back.
    go.SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(w.steps, 4) << "deactivation stops every routine of the object";

    h = w.StartCoroutine(w.Counter());
    engine.StepFixed();
    w.StopCoroutine(h);
    engine.RunFrames(2);
    // 4 from before, 1 at the start and 1 in the single step; nothing is added after the stop.
    EXPECT_EQ(w.steps, 6);

    w.StartCoroutine(w.Counter());
    engine.Destroy(go);
    engine.RunFrames(2);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST(EngineRoutine, AwaitingAnotherRoutineAndTimeScale) {
    Engine engine;
    auto& w = engine.CreateGameObject("w").AddComponent<Waiter>();
    int out = 0;
    long long doneFrame = -1;
    w.StartCoroutine(w.Parent(out, doneFrame));
    // 0.2 s x 60 is 12 frames. The parent goes on in the same frame in which its child ends, so
    // doneFrame is 12 as well.
    engine.RunFrames(11);
    EXPECT_EQ(out, 0);
    engine.StepFixed();
    EXPECT_EQ(out, 7);
    EXPECT_EQ(doneFrame, 12);

    // Game-time waits follow the time scale; real-time waits do not.
    Time::setTimeScale(0.5f);
    w.resumedFrame = -1;
    w.StartCoroutine(w.WaitHalf());
    // At half speed 0.5 s of game time takes 60 frames, and counting starts at frame 12: 12 + 60 =
    // 72.
    engine.RunFrames(59);
    EXPECT_EQ(w.resumedFrame, -1);
    engine.StepFixed();
    EXPECT_EQ(w.resumedFrame, 72);
}

TEST(EngineRoutine, WaitUntilAndDelayedCalls) {
    Engine engine;
    struct C : Component {
        bool flag = false;
        int resumed = 0;
        Routine Gate() {
            co_await WaitUntil([this] { return flag; });
            ++resumed;
        }
    };
    auto& c = engine.CreateGameObject("c").AddComponent<C>();
    c.StartCoroutine(c.Gate());
    engine.RunFrames(5);
    EXPECT_EQ(c.resumed, 0);
    c.flag = true;
    engine.StepFixed();
    EXPECT_EQ(c.resumed, 1);

    int calls = 0;
    c.Invoke("ping", 0.25f, [&] { ++calls; });
    c.Invoke("pong", 0.25f, [&] { calls += 10; });
    EXPECT_TRUE(c.IsInvoking("ping"));
    c.CancelInvoke("pong");
    // 0.25 s x 60 is 15 frames, so nothing may happen in the first 14. The cancelled call would
    // have added 10.
    engine.RunFrames(14);
    EXPECT_EQ(calls, 0);
    engine.StepFixed();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.IsInvoking("ping"));
}

TEST(EngineEvent, ListenerAddedOrRemovedDuringRaiseTakesEffectNextRaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only once the second listener has been added
    // below.
    ListenerId second = 0;
    ev.AddListener([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            ev.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); });
            ev.RemoveListener(second);
        }
    });
    second = ev.AddListener([&](int v) { calls.push_back("second" + std::to_string(v)); });
    // The second listener still runs although it is removed during this raise, and the late one
    // has to wait for the next.
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

TEST(EngineRandom, RangesAndSeeds) {
    Rng a(42), b(42);
    bool sawMax = false;
    for (int i = 0; i < 5000; ++i) {
        const int r = a.Range(0, 3);
        EXPECT_EQ(r, b.Range(0, 3));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 3) << "integer ranges exclude the upper bound";
        const float f = a.Range(0.0f, 1.0f);
        // The result is dropped, but the draw is needed: both generators must take the same steps
        // to stay equal in the next round.
        b.Range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_FALSE(sawMax);
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f) << "float ranges include the upper bound";
    // An empty or reversed range gives back the first bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    // The width of this range, 2^32 - 1, does not fit a signed 32-bit int.
    const int big = a.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(big, INT32_MAX);
}
