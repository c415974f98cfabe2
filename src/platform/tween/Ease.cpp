/*
 * Turns progress into eased progress by a closed formula per ease, without any state. EaseValue
 * settles the two ends and the unset parameters first, then picks the formula. Several In and
 * InOut forms are built by mirroring or halving the Out form, so a change to OutBounce or
 * OutElastic changes its whole family.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature, each touching 1 where it meets the next. The first ends at t
// = 1/2.75, where 7.5625 * t * t is exactly 1; the second dips to 0.75, the third to 0.9375 and
// the last to 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave around 1 whose height decays by 2^(-10t).
float OutElastic(float t, float amplitude, float period) {
    // At t = 1 the decayed wave is small but not zero, so the ends are returned directly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float s;
    // An amplitude below 1 has no arcsine of its inverse, so it is raised to 1, for which the
    // shift is a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        // The shift makes the wave start at -1, so the result starts at 0. With amplitude 2 the
        // shift is a twelfth of the period and 2 * sin(-30 degrees) = -1.
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// A zigzag of equal straight segments. One flash gives three: t = 0.25 is 0.75 of the way up the
// first, and t = 0.5 is halfway down the second. An odd number of segments is what makes the last
// one rise to 1.
float Flash(float t, float flashes) {
    const int n = flashes >= 1.0f ? static_cast<int>(std::lround(flashes)) : 1;
    const int segments = 2 * n + 1;  // up, down, up, ..., up
    const float x = t * static_cast<float>(segments);
    const int seg = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(seg);
    return (seg % 2 == 0) ? f : 1.0f - f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // Progress outside 0..1 is held at the ends, and the ends are exact whatever rounding the
    // formulas would give.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const bool hasOvershoot = !std::isnan(overshoot);
    const float back = hasOvershoot ? overshoot : kDefaultBackOvershoot;
    const float amp = hasOvershoot ? overshoot : 1.0f;
    // The elastic formula divides by the period, so zero and negative values fall back to 0.3 as
    // well.
    const float per = std::isnan(period) || period <= 0.0f ? 0.3f : period;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // `u` runs from -1 to 0 over the second half, so the result goes from 0.5, where the
            // first half ended, to 1.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InExpo:
            // The plain power starts at 2^-10, not 0. The second term removes that offset at t = 0
            // and fades out towards t = 1, so there is no jump at either end.
            return std::pow(2.0f, 10.0f * (t - 1.0f)) - std::pow(2.0f, -10.0f) * (1.0f - t);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t) + std::pow(2.0f, -10.0f) * t;
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * EaseValue(Ease::InExpo, 2.0f * t)
                            : 0.5f + 0.5f * EaseValue(Ease::OutExpo, 2.0f * t - 1.0f);
        case Ease::InBack:
            // With the default overshoot, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((back + 1.0f) * t - back);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((back + 1.0f) * u + back) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would also halve the overshoot. The larger
            // factor makes up for it: with the default, the dip stays at about 0.1.
            const float s = back * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InElastic:
            // The Out curve turned half a circle: time runs backwards and the result is taken from
            // 1.
            return 1.0f - OutElastic(1.0f - t, amp, per);
        case Ease::OutElastic:
            return OutElastic(t, amp, per);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1.0f - OutElastic(1.0f - 2.0f * t, amp, per))
                            : 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, amp, per);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The first half is a shrunken InBounce, the second a shrunken OutBounce. At t = 0.25,
            // OutBounce(0.5) is 0.765625, so the result is 0.5 * 0.234375, about 0.117.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
        case Ease::Flash:
            // `back` would not do here: its default of 1.70158 rounds to two flashes.
            return Flash(t, hasOvershoot ? overshoot : 1.0f);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

const char* ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
        case Ease::Flash:
            return "Flash";
    }
    return "?";
}

}  // namespace engine
