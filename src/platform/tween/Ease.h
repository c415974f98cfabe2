#pragma once
// Easing functions: progress 0..1 in, eased progress out. Every ease maps 0 to 0 and 1 to 1;
// the Back eases overshoot (OutBack past 1 near the end, InBack below 0 near the start) and
// Elastic ones ring. OutQuad is the default of every tween.
#include <limits>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes back and forth before settling: rises to 1, falls to 0, ... and ends on 1.
    // The parameter (overshoot) is the number of flashes, 1 by default.
    Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultBackOvershoot = 1.70158f;
inline constexpr float kUnsetEaseParam = std::numeric_limits<float>::quiet_NaN();

// `overshoot`: Back overshoot, Elastic amplitude, Flash count. `period`: Elastic period.
// Unset parameters (NaN) take each ease's own default.
float EaseValue(Ease ease, float t, float overshoot = kUnsetEaseParam, float period = kUnsetEaseParam);

const char* ToString(Ease ease);

}  // namespace engine
