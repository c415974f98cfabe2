#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace {

using engine::Ease;

constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,       Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InQuart,    Ease::OutQuart,     Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
                         Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,
                         Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
                         Ease::Flash};

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(engine::ToString(e));
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 1.0f), 1.0f);
        // Out of range progress is held at the ends, never extrapolated.
        EXPECT_FLOAT_EQ(engine::EaseValue(e, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(engine::EaseValue(e, 1.5f), 1.0f);
        // Continuous near the ends.
        EXPECT_NEAR(engine::EaseValue(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(engine::EaseValue(e, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

float Extreme(Ease e, bool max) {
    float v = max ? -10.0f : 10.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float x = engine::EaseValue(e, static_cast<float>(i) / 1000.0f);
        v = max ? std::max(v, x) : std::min(v, x);
    }
    return v;
}

TEST(TweenEase, BackOvershootsAndUndershoots) {
    EXPECT_GT(Extreme(Ease::OutBack, true), 1.05f);  // past the end before settling
    EXPECT_GE(Extreme(Ease::OutBack, false), 0.0f);
    EXPECT_LT(Extreme(Ease::InBack, false), -0.05f);  // pulls back before leaving
    EXPECT_LE(Extreme(Ease::InBack, true), 1.0f);
    // A larger overshoot goes further.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f, 3.0f), engine::EaseValue(Ease::OutBack, 0.7f));
}

TEST(TweenEase, KeyShapes) {
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_NEAR(engine::EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(engine::EaseValue(Ease::InOutSine, 0.25f), 0.25f);  // slow start
    EXPECT_GT(engine::EaseValue(Ease::InOutSine, 0.75f), 0.75f);  // slow end
    // Flash (one flash): up to 1 at a third, back to 0 at two thirds, up to 1 at the end.
    EXPECT_NEAR(engine::EaseValue(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::EaseValue(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    // Two flashes: five segments.
    EXPECT_NEAR(engine::EaseValue(Ease::Flash, 0.4f, 2.0f), 0.0f, 1e-5f);
}

TEST(TweenCurve, HermiteSegmentsHoldTheirEnds) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

    const engine::AnimationCurve smooth = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // flat start

    // Keys given out of order are sorted; tangents shape the middle.
    const engine::AnimationCurve steep{{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 3.0f}};
    EXPECT_EQ(steep.keys().front().time, 0.0f);
    EXPECT_GT(steep.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace
