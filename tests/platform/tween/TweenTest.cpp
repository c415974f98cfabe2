/*
 * Runs single tweens through their whole life on a real engine: start, delay, easing, loops,
 * pause, completion, and death by id, target, link or scene unload. Each test creates tweens,
 * advances a counted number of 1/60 s frames and reads back the value, the callback counts or the
 * number of active tweens. That count is reached through static calls, not through an engine
 * object, so tests that expect zero also show that nothing was left behind.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::Tween;

// The order of the members matters: the object comes from the engine and the transform reference
// from the object.
struct TweenRun : ::testing::Test {
    engine::Engine e;
    engine::GameObject& go = e.CreateGameObject("mover");
    engine::Transform& t = go.transform();
    // Frames of the fixed 1/60 s step.
    void Frames(int n) { e.RunFrames(n); }
    float X() const { return t.localPosition().x; }
};

TEST_F(TweenRun, ReachesTheEndAfterItsDurationAndCompletesOnce) {
    int completed = 0;
    engine::TweenHandle h = Tween::LocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(15);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_TRUE(h.IsPlaying());
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());  // killed once complete
    // Extra frames after the end show that completion is not reported twice.
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenRun, DefaultEaseIsOutQuad) {
    Tween::LocalMoveX(t, 1.0f, 1.0f);
    // Halfway, OutQuad gives 0.75 where a linear tween would give 0.5, so the default can't be
    // mistaken.
    Frames(30);
    EXPECT_NEAR(X(), engine::EaseValue(Ease::OutQuad, 0.5f), 1e-3f);
}

TEST_F(TweenRun, DelayHoldsTheValueAndTheStartIsReadWhenTheDelayEnds) {
    // The delay is 30 frames. The move at frame 20 falls inside it, so the tween runs from 4 to 10
    // and is at 4 + 6 / 2 = 7 halfway, 15 frames after the delay.
    Tween::LocalMoveX(t, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(20);
    EXPECT_EQ(X(), 0.0f);                    // nothing before the delay is over
    t.setLocalPosition({4.0f, 0.0f, 0.0f});  // moved meanwhile: the tween starts from here
    Frames(10);
    EXPECT_NEAR(X(), 4.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(X(), 7.0f, 1e-2f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenRun, ChainedByDelaysEachStartsWhereThePreviousLeftOff) {
    // The coin burst: pop in, then shrink away later, on the same scale.
    t.setLocalScale(glm::vec3(0.0f));
    // Both tweens are created while the scale is 0. The second must read its start after its
    // delay, when the scale is 1; a start taken at creation would run from 0 to 0.
    Tween::Scale(t, 1.0f, 0.1f).SetEase(Ease::OutBack);
    Tween::Scale(t, 0.0f, 0.3f).SetDelay(1.0f).SetEase(Ease::OutBack);
    // 30 frames are 0.5 s: the pop has ended and the shrink still waits. At 90 frames, 1.5 s, the
    // shrink has passed its end at 1.3 s.
    Frames(30);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.0f);
}

TEST_F(TweenRun, KillByIdStopsExactlyThoseTweens) {
    engine::GameObject& other = e.CreateGameObject("other");
    float value = 0.0f;
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetId("movePointUI");
    Tween::LocalMoveY(t, 10.0f, 1.0f).SetId("movePointUI");
    Tween::LocalMoveX(other.transform(), 10.0f, 1.0f).SetId("other");
    // This one has neither an id nor a target object, and must survive a kill by id.
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Frames(6);
    // Taken before the kill, so the later comparison also shows that killing doesn't move the
    // target.
    const glm::vec3 stopped = t.localPosition();
    EXPECT_EQ(Tween::Kill("movePointUI"), 2);
    EXPECT_FALSE(Tween::IsTweening("movePointUI"));
    Frames(60);
    EXPECT_EQ(t.localPosition(), stopped);  // left where it was
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Tween::Kill("movePointUI"), 0);
}

TEST_F(TweenRun, KillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetId("a").OnComplete([&] { ++completed; });
    Frames(3);
    // The second argument asks for completion first: after 3 of 60 frames the value jumps to 10
    // and OnComplete runs once.
    EXPECT_EQ(Tween::Kill("a", true), 1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenRun, KillByTargetTellsTheObjectFromItsTransform) {
    // A component made up for the test; its color member is what Tween::Fade works on here.
    struct Tinted : engine::Component {
        glm::vec4 color{1.0f};
    };
    auto& tinted = go.AddComponent<Tinted>();
    Tween::LocalMoveX(t, 10.0f, 1.0f);
    Tween::Fade(tinted, 0.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(t), 1);  // the transform's tween only
    EXPECT_TRUE(Tween::IsTweening(tinted));
    // Replaces the move just killed, so the object again has two tweens: this one and the fade.
    Tween::LocalMoveX(t, 10.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(go), 2);  // the object: its transform and its components
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenRun, YoyoLoopComesBackAndRestartLoopsRepeat) {
    int steps = 0;
    // Each loop takes 30 frames: x is 10 at frame 30, back at 5 at frame 45 and home at frame 60.
    // The step callback runs at the end of each loop, so twice.
    Tween::LocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    Frames(30);
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(X(), 5.0f, 1e-2f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(steps, 2);

    // Endless Restart loops jump back to the start each time.
    engine::GameObject& spinner = e.CreateGameObject("spinner");
    engine::TweenHandle h = Tween::LocalMoveX(spinner.transform(), 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1);
    // A loop is 15 frames, so 188 frames are 12 loops and 8 frames over. 8/15 is about 0.53,
    // within the tolerance of 0.5.
    Frames(60 * 3 + 8);  // 12 loops and a half
    EXPECT_NEAR(spinner.transform().localPosition().x, 0.5f, 0.05f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(h.CompletedLoops(), 12);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenRun, ATweenOnADestroyedTargetDiesSilently) {
    // Captures the log so that the test can also prove the silence: no warning and no error.
    engine::LogCapture log;
    int calls = 0;
    // Neither callback may run when the target is destroyed, not even OnKill. All three callbacks
    // share one counter, so the final 1 leaves room for the sequence's alone.
    Tween::LocalMoveX(t, 10.0f, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    engine::Sequence s = Tween::CreateSequence();
    s.Append(Tween::Scale(t, 2.0f, 1.0f)).OnComplete([&] { ++calls; });
    Frames(10);
    e.Destroy(go);
    Frames(120);
    EXPECT_EQ(calls, 1);  // only the sequence, which has no target of its own, completes
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TweenRun, LinkedTweensDieWithTheLink) {
    engine::GameObject& owner = e.CreateGameObject("owner");
    float v = 0.0f;
    bool called = false;
    // A plain float tween has no object to follow; the link gives it one whose destruction ends
    // it.
    Tween::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetLink(owner).OnComplete([&] { called = true; });
    Frames(6);
    e.Destroy(owner);
    const float at = v;
    Frames(120);
    EXPECT_EQ(v, at);
    EXPECT_FALSE(called);
}

TEST_F(TweenRun, SpeedBasedMovesTakeDistanceOverSpeed) {
    // With SetSpeedBased the 5.0 is a speed, not a time. The distance is the length of (6, 8, 0),
    // which is 10, so the move takes 120 frames.
    engine::TweenHandle h = Tween::LocalMove(t, {6.0f, 8.0f, 0.0f}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(h.Duration(), 2.0f);  // 10 units at 5 per second
    Frames(59);
    EXPECT_NEAR(glm::length(t.localPosition()), 5.0f, 1e-2f);
    Frames(60);
    EXPECT_FLOAT_EQ(t.localPosition().y, 8.0f);
}

TEST_F(TweenRun, RealTimeTweensIgnoreTheTimeScale) {
    engine::GameObject& other = e.CreateGameObject("other");
    engine::Time::setTimeScale(0.0f);
    // True selects unscaled time, so this tween finishes in 30 frames although the time scale is
    // 0. The other one gets no time at all and stays put.
    Tween::LocalMoveX(t, 1.0f, 0.5f).SetUpdate(true);
    Tween::LocalMoveX(other.transform(), 1.0f, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_EQ(other.transform().localPosition().x, 0.0f);
}

TEST_F(TweenRun, PunchSwingsAndComesBack) {
    float peak = 1.0f;
    // The peak is sampled from the update callback, the low after each frame below. The 12 frames
    // of the loop are the whole 0.2 s, after which the scale must be back at 1.
    Tween::PunchScale(t, glm::vec3(0.2f), 0.2f, 1, 1.0f).OnUpdate([&] { peak = std::max(peak, t.localScale().x); });
    float low = 1.0f;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        low = std::min(low, t.localScale().x);
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_LT(low, 1.0f);  // elasticity 1 swings back past the start
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(TweenRun, RotateTakesTheShortWayAndFullTurnsWhenAsked) {
    t.setLocalEulerAngles({0.0f, 0.0f, 350.0f});
    // From 350 to 10 the short way is 20 degrees forward, so halfway is 360, which reads as 0.
    Tween::LocalRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 0.1f);  // through 0, not back through 180
    Frames(30);
    EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 1e-3f);

    engine::Transform& wheel = e.CreateGameObject("wheel").transform();
    // By the short way 0 to 360 would be no turn at all; this mode keeps the angle as given, so
    // halfway is 180.
    Tween::LocalRotate(wheel, {0.0f, 0.0f, 360.0f}, 1.0f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(wheel.localEulerAngles().z, 180.0f, 0.1f);  // a whole turn, not none
}

TEST_F(TweenRun, PauseCompleteAndKeptTweens) {
    // Without auto kill the handle stays usable after completion, which Restart below depends on.
    engine::TweenHandle h = Tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(30);
    h.Pause();
    Frames(30);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    h.Play();
    h.Complete();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_TRUE(h.IsActive());  // kept: not killed once complete
    // Restart puts the value back at once, before a frame has run.
    h.Restart();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenRun, ATweenMadeInACallbackStartsNextFrame) {
    // The reward bar's half swings: each swing starts the next one when it completes.
    int swings = 0;
    // A std::function lets the lambda call itself by name. The callback takes `to` by value
    // because that parameter is gone when the tween completes; `swing` and `swings` are taken by
    // reference and must outlive the tweens.
    std::function<void(float)> swing = [&](float to) {
        Tween::LocalMoveX(t, to, 0.5f).SetId("swing").SetEase(Ease::Linear).OnComplete([&, to] {
            ++swings;
            swing(-to);
        });
    };
    swing(10.0f);
    Frames(30);
    EXPECT_EQ(swings, 1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    Frames(30);
    EXPECT_EQ(swings, 2);
    // A swing from 10 to -10 covers 20 units in 30 frames, about 0.67 a frame, so 0.7 allows for
    // one frame.
    EXPECT_NEAR(X(), -10.0f, 0.7f);  // one frame of lag per swing at most
    // Ends the chain: a killed swing doesn't complete, so it starts no successor.
    Tween::Kill("swing");
    const float stopped = X();
    Frames(60);
    EXPECT_EQ(X(), stopped);
}

TEST_F(TweenRun, CurvesEaseTheProgress) {
    // Slow to fast: the curve's own shape, spread over the tween.
    const engine::AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f, 0.0f}};
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(curve);
    Frames(30);
    EXPECT_NEAR(X(), 10.0f * curve.Evaluate(1.0f), 1e-2f);
    EXPECT_LT(X(), 5.0f);
}

TEST_F(TweenRun, DelayedCallsAndPlainFloats) {
    bool called = false;
    Tween::DelayedCall(0.5f, [&] { called = true; });
    float seen = -1.0f;
    Tween::Float(2.0f, 4.0f, 1.0f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
    // 0.5 s is 30 frames: the call must not come on the 29th and must have come on the 30th.
    Frames(29);
    EXPECT_FALSE(called);
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_NEAR(seen, 3.0f, 1e-3f);
}

TEST(TweenScene, TweensOfAnUnloadedSceneGoWithIt) {
    engine::Engine e;
    e.sceneManager().registry().Register("A", [](engine::Scene& s) {
        // The tween lasts 5 s and the test runs 4 frames, so it can't have ended by itself; the
        // change of scene removes it.
        engine::GameObject& g = s.CreateGameObject("g");
        Tween::LocalMoveX(g.transform(), 1.0f, 5.0f);
    });
    e.sceneManager().registry().Register("B", [](engine::Scene&) {});
    e.sceneManager().LoadScene("A");
    e.RunFrames(2);
    EXPECT_EQ(Tween::ActiveCount(), 1);
    e.sceneManager().LoadScene("B");
    e.RunFrames(2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
