/*
 * Forwards static clock calls to whichever engine is current at the time of the call, so no clock
 * state is held here.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace engine {

float Time::time() { return static_cast<float>(Engine::Current().time().time); }
float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// Negative scales are stored as 0, so -0.5 cannot ask for time that runs backwards.
void Time::setTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::realtimeSinceStartup() { return Engine::Current().time().realtime; }
long long Time::frameCount() { return Engine::Current().time().frameCount; }
float Time::timeSinceLevelLoad() {
    Engine& e = Engine::Current();
    return static_cast<float>(e.time().time - e.activeScene().loadTime());
}

}  // namespace engine
