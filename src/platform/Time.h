#pragma once
// The clock of one engine: scaled game time, unscaled time, real time, frame count.
namespace engine {

struct TimeState {
    double time = 0.0;               // scaled game seconds since the engine started
    double unscaledTime = 0.0;
    double realtime = 0.0;           // real seconds (headless: the sum of unscaled steps)
    float deltaTime = 0.0f;          // this frame's scaled duration
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
};

// Static access for game code, reading the current engine's clock.
struct Time {
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static double realtimeSinceStartup();
    static long long frameCount();
    static float timeSinceLevelLoad();
};

}  // namespace engine
