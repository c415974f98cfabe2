/*
 * Turns a distance into a linear fog share.
 */
#include "platform/camera/RenderSettings.h"

#include <algorithm>

namespace engine {

float RenderSettings::FogAmount(float distance) const {
    if (!fog) return 0.0f;
    const float span = fogEndDistance - fogStartDistance;
    // Avoids dividing by zero; a NaN span also lands here.
    if (!(span > 0.0f)) return distance >= fogStartDistance ? 1.0f : 0.0f;
    // From 50 to 250, distance 100 gives 0.25.
    return std::clamp((distance - fogStartDistance) / span, 0.0f, 1.0f);
}

}  // namespace engine
