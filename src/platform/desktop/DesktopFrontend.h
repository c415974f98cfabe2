#pragma once
// The desktop frontend of one engine: the window, the renderer, the sound output, the
// input from mouse, touch and keys, and the desktop services. The program (play, bench,
// `drive --window`) owns one next to its engine:
//
//   engine::DesktopFrontend frontend(engine);
//   std::string error;
//   if (!frontend.Init({.width = 540, .height = 960}, &error)) { ...print error, exit 1... }
//   while (frontend.PumpEvents()) {               // false once the window is closed
//       engine.Step(frontend.NextDelta());         // real time, a long frame clamped
//       frontend.RenderFrame();                    // draws and presents
//   }
//   frontend.Screenshot("shot.png", &error);      // any time: draws the current state to a PNG
//   frontend.Shutdown();
//
// `Run` wraps that loop with the target frame rate of the app service.
#include <array>
#include <cstdint>
#include <vector>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/GlWindow.h"

namespace engine {

class Engine;
class DesktopRenderer;
class DesktopInput;
class OpenAlAudio;

struct DesktopOptions {
    int width = 540;
    int height = 960;
    std::string title = "Dress Up Runway";
    bool vsync = true;
    int msaa = -1;                  // -1: 4 samples on a GPU, none on a software rasteriser
    bool hidden = false;
    bool audio = true;              // false: no sound output at all (benchmarks)
    const char* audioDevice = nullptr;
    bool installServices = true;    // the desktop app, haptics and ads services
    std::string dataDir;            // --data-dir for the app service's settings
    std::string screenshotDir = ".";  // where F12 writes
    std::string programCacheDir;    // linked programs kept between starts (empty: none)
};

// A drawn frame read back: rows from the top, RGBA.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at (x from the left, y from the top); black outside.
    std::array<std::uint8_t, 4> at(int x, int y) const;
};

struct FrameTiming {
    double lastRenderMs = 0.0;  // CPU time spent in the last RenderFrame (until swap)
    long long framesDrawn = 0;
    int drawCalls = 0;
    int triangles = 0;  // of meshes in the last frame, after culling
};

class DesktopFrontend {
public:
    explicit DesktopFrontend(Engine& engine);
    ~DesktopFrontend();
    DesktopFrontend(const DesktopFrontend&) = delete;
    DesktopFrontend& operator=(const DesktopFrontend&) = delete;

    // Opens the window and starts everything. False with a one-line reason (it starts with
    // "no display" when there is no screen).
    //
    // `whileOpening`, when given, runs on another thread while the window and its GL context
    // open (the longest wait of a start, spent in the GL driver's loading): the first scene's
    // build, say. The desktop services and the sound output are installed before it starts,
    // and the frontend touches the engine only once it is done, so it may use both; it must
    // not use the window. An exception from it is thrown again from here, after the
    // frontend is shut down.
    bool Init(const DesktopOptions& options, std::string* error, const std::function<void()>& whileOpening = {});
    bool Init(int width, int height, std::string* error) {
        DesktopOptions o;
        o.width = width;
        o.height = height;
        return Init(o, error);
    }
    bool initialised() const { return window_.isOpen(); }

    // Handles the window's events (resize, close, F12) and feeds pointer and key events to
    // the engine's input. False once the user closed the window.
    bool PumpEvents();
    // Real seconds since the previous call, clamped to `maxDelta` (a long frame, a drag of the
    // window, a breakpoint), for `engine.Step`.
    double NextDelta();
    static constexpr double kMaxDelta = 0.1;
    // Draws the engine's current state and shows it.
    void RenderFrame();
    // Draws the current state and writes it as a PNG (and shows it). False with a reason.
    bool Screenshot(const std::string& path, std::string* error);
    // Draws the current state, reads it back into `out` (and shows it).
    bool Capture(FrameImage& out);
    void Shutdown();

    // The loop: events, a clamped real-time step, a frame, pacing to the target frame rate
    // (unless vsync paces it). Ends when the window closes, after `maxSeconds` (0: no limit),
    // or when `keepGoing` says false. Returns the frames drawn.
    long long Run(double maxSeconds = 0.0, const std::function<bool()>& keepGoing = {});

    GlWindow& window() { return window_; }
    Engine& engine() const { return engine_; }
    const FrameTiming& timing() const { return timing_; }
    DesktopRenderer* renderer() const { return renderer_.get(); }  // null before Init
    OpenAlAudio* audio() const { return audio_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    void ReadFrame(FrameImage& out);
    static bool WritePng(const FrameImage& image, const std::string& path, std::string* error);
    void Draw();
    bool OpenWindowAndRenderer(std::string* error);
    void InstallServices();

    Engine& engine_;
    DesktopOptions options_;
    GlWindow window_;
    std::unique_ptr<DesktopRenderer> renderer_;
    std::unique_ptr<DesktopInput> input_;
    OpenAlAudio* audio_ = nullptr;  // owned by the engine's audio system
    bool servicesInstalled_ = false;
    FrameTiming timing_;
    std::uint64_t lastCounter_ = 0;
    bool quit_ = false;
    bool screenshotRequested_ = false;
};

}  // namespace engine
