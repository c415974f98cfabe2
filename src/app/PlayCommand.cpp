// `dressup play`: the game in a window (the desktop build), or, asked with --headless, a
// headless demonstration that prints its course: a whole match played by a simulated player
// (gameplay::RunMatchDemo, on a throw-away copy of the progress), or the preview scene while
// the match scene is missing. Without a display and without --headless it says so in one line and exits 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Commands.h"
#include "app/Startup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/PreviewScene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchDemo.h"

#ifdef DRESSUP_HAS_DESKTOP
#include "app/WindowStartup.h"
#endif

namespace dressup {

namespace {

// DRESSUP_PLAY_SECONDS ends the run after that many seconds (scripts, smoke tests); unset
// or not a positive number: the window stays until closed and the headless preview runs
// 20 s (a headless match runs to its result).
// DRESSUP_PLAY_SCREENSHOT names a PNG to write of the window's last frame.
double PlaySeconds(double fallback) {
    const char* raw = std::getenv("DRESSUP_PLAY_SECONDS");
    if (!raw || !*raw) return fallback;
    char* end = nullptr;
    const double v = std::strtod(raw, &end);
    if (end == raw || *end != '\0' || !(v > 0.0) || v > 86400.0) {
        std::fprintf(stderr, "dressup: DRESSUP_PLAY_SECONDS=\"%s\" is not a number of seconds from 0 to 86400; ignored\n", raw);
        return fallback;
    }
    return v;
}

int RunHeadless(const GlobalOptions& options) {
    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) return 1;
    const std::string scene = ChoosePlayScene(engine.sceneManager().registry());
    const auto start = std::chrono::steady_clock::now();
    engine.sceneManager().LoadSceneNow(scene);
    std::printf("headless: scene %s, seed %llu, step %.4f s\n", scene.c_str(), options.seed, options.dt);
    if (scene == gameplay::kSceneName) {
        // A demonstration leaves the player's saved progress alone.
        engine::PlayerPrefs::Reset();
        const int rc = gameplay::RunMatchDemo(engine, options.seed, stdout);
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("headless: the match took %.1f s of game time (%.2f s real)\n", engine.time().time, real);
        return rc;
    }
    const double seconds = PlaySeconds(20.0);
    engine.RunSeconds(seconds);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("headless: scene %s ran %.1f s of game time in %lld frames (%.2f s real)\n",
                engine.sceneManager().GetActiveScene().name().c_str(), engine.time().time,
                engine.time().frameCount, real);
    return 0;
}

}  // namespace

int RunPlay(const GlobalOptions& options, const std::vector<std::string>& /*args*/) {
    if (options.headless) return RunHeadless(options);
#ifdef DRESSUP_HAS_DESKTOP
    if (!CheckDisplay("dressup", "run `dressup --headless play` to play without a window")) return 1;
    engine::EngineOptions eo = MakeEngineOptions(options);
    const auto origin = std::chrono::steady_clock::now();
    eo.realClock = [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
    engine::Engine engine(eo);
    if (!Boot(engine, options)) return 1;
    engine::DesktopFrontend frontend(engine);
    const std::string scene = ChoosePlayScene(engine.sceneManager().registry());
    // The scene is built while the window and its GL context open.
    if (!StartFrontend(frontend, options, {}, "dressup", [&] { BuildFirstScene(engine, scene); })) return 1;
    engine::Log::Info("playing " + scene + " (F12: screenshot; close the window to quit)");
    frontend.Run(PlaySeconds(0.0));
    // DRESSUP_PLAY_SCREENSHOT: a PNG of the last frame when the run ends (scripts).
    if (const char* shot = std::getenv("DRESSUP_PLAY_SCREENSHOT"); shot && *shot) {
        std::string error;
        if (frontend.Screenshot(shot, &error)) engine::Log::Info(std::string("screenshot written: ") + shot);
        else std::fprintf(stderr, "dressup: %s\n", error.c_str());
    }
    frontend.Shutdown();
    return 0;
#else
    std::fprintf(stderr, "dressup: this build has no window (configured with DRESSUP_DESKTOP=OFF); run `dressup --headless play`\n");
    return 1;
#endif
}

}  // namespace dressup
