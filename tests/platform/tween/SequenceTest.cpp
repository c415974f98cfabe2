/*
 * Builds tween sequences on two transforms, steps the engine by a counted number of frames and
 * compares positions, scales and callback order with values worked out by hand. Frames last 1/60
 * s, so 30 of them make half a second on a timeline. Every test places its tweens before the first
 * frame runs, then samples the result at the joints between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"

namespace {

using engine::Ease;
using engine::Tween;

// Members are initialised in declaration order, so the engine must stay above the transforms it
// creates.
struct TweenSequence : ::testing::Test {
    engine::Engine e;
    engine::Transform& a = e.CreateGameObject("a").transform();
    engine::Transform& b = e.CreateGameObject("b").transform();
    std::vector<std::string> calls;
};

TEST_F(TweenSequence, AppendRunsInTurnJoinRunsTogether) {
    engine::Sequence s = Tween::CreateSequence();
    // The two x moves share 0 to 0.5 s, "middle" sits at 0.5 and the y move fills 0.5 to 1. The
    // callback inserted at 0.25 adds no length, hence a total of 1.
    s.Append(Tween::LocalMoveX(a, 10.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveX(b, 10.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(Tween::LocalMoveY(a, 5.0f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(s.TimelineDuration(), 1.0f);
    // 15 frames are 0.25 s, half of the x moves, and a callback placed exactly there has already
    // run.
    e.RunFrames(15);
    EXPECT_NEAR(a.localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(b.localPosition().x, 5.0f, 1e-3f);  // joined: side by side
    EXPECT_EQ(a.localPosition().y, 0.0f);           // appended: not yet
    EXPECT_EQ(calls, std::vector<std::string>{"quarter"});
    e.RunFrames(15);
    EXPECT_FLOAT_EQ(b.localPosition().x, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "middle"}));
    e.RunFrames(15);
    EXPECT_NEAR(a.localPosition().y, 2.5f, 1e-2f);
    e.RunFrames(15);
    EXPECT_FLOAT_EQ(a.localPosition().y, 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "middle", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, NestedDelaysAndInsertPlaceTweensOnTheTimeline) {
    engine::Sequence s = Tween::CreateSequence();
    // The insert ends at 0.5 + 0.25 = 0.75 s. The appended tween begins there, waits 0.25 and
    // moves for 0.25, which gives 1.25.
    s.Insert(0.5f, Tween::LocalMoveX(a, 1.0f, 0.25f)).Append(Tween::LocalMoveX(b, 1.0f, 0.25f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(s.TimelineDuration(), 1.25f);
    e.RunFrames(29);
    EXPECT_EQ(a.localPosition().x, 0.0f);
    // 29 + 16 = 45 frames, or 0.75 s: the inserted move has just ended.
    e.RunFrames(16);
    EXPECT_FLOAT_EQ(a.localPosition().x, 1.0f);
    EXPECT_EQ(b.localPosition().x, 0.0f);  // still in its delay
    e.RunFrames(30);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
}

TEST_F(TweenSequence, ScaleUpThenDownOnOneTargetAndYoyoLoopsBack) {
    engine::Sequence s = Tween::CreateSequence();
    // The second tween starts from the 2.0 the first one leaves, not from the scale at creation.
    // Forward is 1 to 2 to 1.5, and the yoyo loop plays that backwards.
    s.Append(Tween::Scale(a, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::Scale(a, 1.5f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, engine::LoopType::Yoyo);
    e.RunFrames(60);
    EXPECT_FLOAT_EQ(a.localScale().x, 1.5f);
    e.RunFrames(30);  // back through the second tween
    EXPECT_NEAR(a.localScale().x, 2.0f, 1e-3f);
    e.RunFrames(30);  // and the first: home
    EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
}

TEST_F(TweenSequence, RestartLoopsReplayFromTheStartAndRecallCallbacks) {
    int beats = 0;
    engine::Sequence s = Tween::CreateSequence();
    s.Append(Tween::LocalMoveX(a, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(b, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++beats; })
        .SetLoops(3);
    // A loop is 30 frames. Seven more put the first move at 7/15, about 0.47, which the 0.1
    // tolerance allows for.
    e.RunFrames(30 + 7);  // one loop and a little
    EXPECT_EQ(beats, 1);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 0.1f);
    EXPECT_EQ(b.localPosition().x, 0.0f);  // put back for the new loop
    // 97 frames in all, past the 90 of three loops, so a fourth beat would show up here.
    e.RunFrames(60);
    EXPECT_EQ(beats, 3);
    EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f);
}

TEST_F(TweenSequence, KillingTheSequenceStopsItsTweens) {
    engine::Sequence s = Tween::CreateSequence();
    engine::TweenHandle inner = Tween::LocalMoveX(a, 10.0f, 1.0f);
    s.Append(inner).SetId("seq");
    e.RunFrames(10);
    inner.Kill();  // refused: the sequence owns it
    e.RunFrames(10);
    const float at = a.localPosition().x;
    EXPECT_GT(at, 0.0f);
    // The count is of the sequence alone; the tween inside it is not added.
    EXPECT_EQ(Tween::Kill("seq"), 1);
    e.RunFrames(30);
    EXPECT_EQ(a.localPosition().x, at);
}

}  // namespace
