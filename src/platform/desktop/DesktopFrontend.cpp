/*
 * Runs a window around one engine: SDL events go in as input, measured time goes in as a step, and
 * the drawn frame comes out on screen or as a PNG. Init sets up services, sound, window and
 * renderer in that order, and Shutdown takes them down while the things they refer to still exist.
 * A turn of the loop is PumpEvents, then NextDelta for the engine's step, then RenderFrame.
 * Pictures are read back between drawing and swapping, so RenderFrame and Capture share Draw and
 * ReadFrame.
 */
#include "platform/desktop/DesktopFrontend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/services/AppService.h"
#include "platform/services/Haptics.h"
#include "platform/ui/UiSystem.h"

#include <stb/stb_image_write.h>  // the implementation comes from Debian's libstb

namespace engine {

namespace {

double Seconds(std::uint64_t counter) {
    // Meant for differences of the counter as well as single readings: at 1,000,000,000 ticks a
    // second, a difference of 16,000,000 gives 0.016.
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string FontDir() {
    namespace fs = std::filesystem;
    // The data path's own fonts win if that folder exists; otherwise the source tree named at
    // build time is used. An empty data path is skipped because it would make "fonts" relative to
    // the working directory.
    const std::string data = AppService::Current().dataPath();
    if (!data.empty() && fs::exists(fs::path(data) / "fonts")) return (fs::path(data) / "fonts").string();
    return (fs::path(DRESSUP_SOURCE_DIR) / "assets" / "fonts").string();
}

}  // namespace

DesktopFrontend::DesktopFrontend(Engine& engine) : engine_(engine) {}

// Shutdown may already have been called: its audio, service and renderer steps test their own
// state. The engine must outlive the frontend, as those steps still reach into it.
DesktopFrontend::~DesktopFrontend() { Shutdown(); }

bool DesktopFrontend::Init(const DesktopOptions& options, std::string* error,
                           const std::function<void()>& whileOpening) {
    options_ = options;
    if (options.installServices) InstallServices();
    if (options.audio) {
        auto backend = std::make_unique<OpenAlAudio>(options.audioDevice);
        // Kept as a plain pointer before ownership moves to the audio system; Shutdown compares it
        // with the current backend.
        audio_ = backend.get();
        engine_.system<AudioSystem>().setBackend(std::move(backend));
    }
    // Written by the worker and read only after the block below has joined it, so it needs no
    // lock.
    std::exception_ptr failure;
    bool opened = false;
    {
        std::jthread worker;  // joined when this block ends, however it ends
        if (whileOpening)
            worker = std::jthread([&] {
                try {
                    whileOpening();
                } catch (...) {
                    // An exception leaving a thread's function would terminate the program, so it
                    // is carried over to the calling thread.
                    failure = std::current_exception();
                }
            });
        opened = OpenWindowAndRenderer(error);
    }
    // Services and sound are already installed here, so even a window that never opened needs the
    // full Shutdown. An exception from the worker takes precedence over the window's error.
    if (!opened || failure) {
        Shutdown();
        if (failure) std::rethrow_exception(failure);
        return false;
    }
    Log::Info("window " + std::to_string(window_.pixelWidth()) + "x" + std::to_string(window_.pixelHeight()) + ", " +
              window_.description());
    input_ = std::make_unique<DesktopInput>(engine_, window_);
    // Gives the UI its screen size before the first step, without waiting for PumpEvents.
    input_->BeginFrame();
    // The UI lays texts out with the fonts it is drawn with, so links are hit where they show.
    engine_.system<UiSystem>().SetTextMetrics(UiRenderer::MakeTextMetrics(renderer_->glyphs()));
    // The callback holds this frontend, so it goes only to the service installed here, which
    // Shutdown replaces.
    if (auto* app = dynamic_cast<DesktopAppService*>(&AppService::Current()); app && servicesInstalled_)
        app->refreshRateSource = [this] { return window_.refreshRate(); };
    // Starts the clock after the opening, so the wait for the window is not part of the first
    // delta.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// The window's side of Init: SDL, GL and the renderer only, never the engine (the first
// scene may be building meanwhile).
bool DesktopFrontend::OpenWindowAndRenderer(std::string* error) {
    WindowOptions w;
    w.width = options_.width;
    w.height = options_.height;
    w.title = options_.title;
    w.vsync = options_.vsync;
    w.msaa = options_.msaa;
    w.hidden = options_.hidden;
    w.programCacheDir = options_.programCacheDir;
    if (!window_.Open(w, error)) return false;
    renderer_ = std::make_unique<DesktopRenderer>();
    if (!renderer_->Init(FontDir(), error)) {
        renderer_.reset();
        window_.Close();
        return false;
    }
    renderer_->setSoftwareRasteriser(window_.softwareRenderer());
    return true;
}

void DesktopFrontend::InstallServices() {
    // Keep what the game already asked of the headless service (sleep, frame rate). The
    // refresh rate comes from the window once it is open.
    const AppService& old = AppService::Current();
    // Copied out before Install puts another service in the place of the one `old` refers to.
    const int sleep = old.sleepTimeout();
    const int fps = old.targetFrameRate();
    AppSettings settings = AppSettings::FromEnvironment(options_.dataDir);
    settings.dataPath = old.dataPath();
    settings.persistentDataPath = old.persistentDataPath();
    auto& app = AppService::Install(std::make_unique<DesktopAppService>(settings));
    app.setSleepTimeout(sleep);
    app.setTargetFrameRate(fps);
    HapticsService::Install(std::make_unique<DesktopHaptics>());
    servicesInstalled_ = true;
}

void DesktopFrontend::Shutdown() {
    if (audio_) {
        // The backend holds OpenAL objects: release them while the library is still up.
        if (AudioSystem* a = engine_.findSystem<AudioSystem>(); a && a->backend() == audio_) a->setBackend(nullptr);
        audio_ = nullptr;
    }
    if (servicesInstalled_) {
        servicesInstalled_ = false;
        AppSettings settings;
        // The headless service takes over the same paths, so code that runs after the window is
        // gone still finds its folders.
        settings.dataPath = AppService::Current().dataPath();
        settings.persistentDataPath = AppService::Current().persistentDataPath();
        AppService::Install(std::make_unique<HeadlessAppService>(settings));
        HapticsService::Reset();
    }
    // The input holds a reference to the window, and the renderer's GL objects need its context,
    // so the window closes last.
    input_.reset();
    // The metrics refer to the fonts that are about to close.
    if (renderer_) engine_.system<UiSystem>().SetTextMetrics(TextMetrics{});
    if (renderer_) renderer_->Shutdown();
    renderer_.reset();
    window_.Close();
}

bool DesktopFrontend::PumpEvents() {
    if (!window_.isOpen()) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                // Refreshed at once so that pointer events later in the queue are converted with
                // the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    window_.RefreshSize();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                break;
            case SDL_KEYDOWN:
                // Only a request: the picture is taken by RenderFrame, once a frame has been
                // drawn. Key repeat is ignored, so holding F12 gives one picture.
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotRequested_ = true;
                break;
            default: break;
        }
        if (input_) input_->Handle(e);
    }
    // A resize among the events: the UI lays out for the new size before the next step, so
    // the pointer events just queued hit where they were aimed.
    window_.RefreshSize();
    if (input_) input_->BeginFrame();
    // The quit flag is not cleared here: the rest of the queue is still handled, and later calls
    // keep returning false.
    return !quit_;
}

double DesktopFrontend::NextDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Without an earlier reading the step is taken as 1/60 s. A gap of 0.25 s comes out as 0.1.
    double dt = lastCounter_ ? Seconds(now - lastCounter_) : 1.0 / 60.0;
    lastCounter_ = now;
    return std::clamp(dt, 0.0, kMaxDelta);
}

void DesktopFrontend::Draw() {
    // Capture can draw without a PumpEvents before it, so the size is brought up to date here too.
    window_.RefreshSize();
    renderer_->Draw(engine_, window_.pixelWidth(), window_.pixelHeight(), engine_.time().frameCount);
}

void DesktopFrontend::RenderFrame() {
    if (!window_.isOpen() || !renderer_) return;
    const std::uint64_t start = SDL_GetPerformanceCounter();
    Draw();
    if (screenshotRequested_) {
        // Cleared before the attempt, so a failed write is not tried again on the next frame. The
        // read has to come before Swap, after which the back buffer's contents are undefined.
        screenshotRequested_ = false;
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const std::string path =
            (std::filesystem::path(options_.screenshotDir) / ("dressup-" + std::string(stamp) + ".png")).string();
        std::string error;
        FrameImage image;
        ReadFrame(image);
        if (WritePng(image, path, &error)) Log::Info("screenshot written: " + path);
        else Log::Warning("screenshot failed: " + error);
    }
    // Measured before Swap, which keeps a wait for vsync out; a frame with a screenshot includes
    // the readback and the PNG writing.
    timing_.lastRenderMs = Seconds(SDL_GetPerformanceCounter() - start) * 1000.0;
    timing_.drawCalls = renderer_->drawCalls();
    timing_.triangles = renderer_->sceneStats().triangles;
    window_.Swap();
    ++timing_.framesDrawn;
}

std::array<std::uint8_t, 4> FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Widened before multiplying, so large images do not overflow int. With width 540, the pixel
    // (2, 1) starts at (540 + 2) * 4 = 2168.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void DesktopFrontend::ReadFrame(FrameImage& out) {
    const int w = window_.pixelWidth(), h = window_.pixelHeight();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    // Rows without padding, as the stride below assumes.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows start at the bottom; images at the top. The frame is opaque.
    out.width = w;
    out.height = h;
    out.rgba.resize(px.size());
    const std::size_t stride = static_cast<std::size_t>(w) * 4u;
    // With 960 rows, image row 0 is copied from GL row 959.
    for (int y = 0; y < h; ++y)
        std::copy_n(px.data() + static_cast<std::size_t>(h - 1 - y) * stride, stride,
                    out.rgba.data() + static_cast<std::size_t>(y) * stride);
    // Blending can leave other alpha values in the framebuffer, which would make the PNG
    // see-through.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
}

bool DesktopFrontend::WritePng(const FrameImage& image, const std::string& path, std::string* error) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure here is not reported by itself; the write below then fails and gives the reason.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

// Leaves a pending F12 request for RenderFrame, and of the timing updates only the frame count.
bool DesktopFrontend::Capture(FrameImage& out) {
    if (!window_.isOpen() || !renderer_) return false;
    Draw();
    ReadFrame(out);
    window_.Swap();
    ++timing_.framesDrawn;
    return true;
}

bool DesktopFrontend::Screenshot(const std::string& path, std::string* error) {
    FrameImage image;
    if (!Capture(image)) {
        if (error) *error = "no window is open";
        return false;
    }
    return WritePng(image, path, error);
}

long long DesktopFrontend::Run(double maxSeconds, const std::function<bool()>& keepGoing) {
    const std::uint64_t begin = SDL_GetPerformanceCounter();
    long long frames = 0;
    // The result is dropped: time between Init and Run must not enter the first step.
    NextDelta();
    while (PumpEvents()) {
        if (keepGoing && !keepGoing()) break;
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        engine_.Step(NextDelta());
        RenderFrame();
        ++frames;
        // Checked after a frame, so even a very short limit draws one.
        if (maxSeconds > 0.0 && Seconds(SDL_GetPerformanceCounter() - begin) >= maxSeconds) break;
        // Pace to the target frame rate when vsync does not (Xvfb, vsync off).
        int fps = AppService::Current().targetFrameRate();
        if (fps <= 0) fps = 60;
        // A target of 1000 is held to 240, a budget of about 4.2 ms; 60 gives about 16.7 ms.
        const double budget = 1.0 / std::clamp(fps, 10, 240);
        const double spent = Seconds(SDL_GetPerformanceCounter() - frameStart);
        // The time spent includes the engine's step and the swap. At 60 frames a second, under
        // about 6.7 ms turns urgency off, over 10 ms turns it on, and between them the last choice
        // stays.
        if (renderer_) renderer_->setFrameUrgent(NextFrameUrgent(spent, budget, renderer_->frameUrgent()));
        // Sleeps can overrun, so this one aims 0.3 ms short, and a remainder of 0.5 ms or less is
        // not slept at all. With 6 ms spent of 16.7, it asks for about 10.4 ms.
        if (spent < budget - 0.0005)
            std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent - 0.0003));
    }
    return frames;
}

}  // namespace engine
