#pragma once
// The game's SDL window and its GL context: OpenGL ES 3.0 where the system has it, else an
// OpenGL 3.3 core context running the same shaders. Portrait, resizable, high-DPI aware.
#include <memory>
#include <string>

#include "platform/desktop/ProgramCache.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    int width = 540;        // window size in screen coordinates
    int height = 960;
    std::string title = "Dress Up Runway";
    bool vsync = true;
    // Samples: 0 or 1 none, -1 automatic (4 on a GPU; none on a software rasteriser, where
    // each sample costs as much as a pixel). Falls back to none when refused.
    int msaa = -1;
    bool hidden = false;    // tests and benchmarks may keep the window off screen
    bool resizable = true;
    // Where linked programs are kept between starts; empty keeps none (tests, a first start).
    std::string programCacheDir;
};

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Initialises SDL video, makes the window and context, loads GL. False with a one-line
    // reason in `error` ("no display: ..." when there is no screen to open a window on).
    bool Open(const WindowOptions& options, std::string* error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    // The context's kept programs (null while closed).
    const ProgramCache* programCache() const { return programs_.get(); }

    void Swap();
    // Size of the drawable in pixels (larger than the window size on high-DPI screens).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    void RefreshSize();
    // Screen refresh rate in Hz (60 when the display does not say).
    int refreshRate() const;

    SDL_Window* sdl() const { return window_; }
    bool isEs() const { return es_; }
    // "OpenGL ES 3.2 Mesa ... / llvmpipe", for the log and the bench report.
    const std::string& description() const { return description_; }
    bool softwareRenderer() const { return software_; }
    int samples() const { return samples_; }

private:
    bool TryCreate(const WindowOptions& options, bool es, int msaa, std::string* error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = true;
    bool videoStarted_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
    std::string description_;
    bool software_ = false;
    int samples_ = 0;
    std::unique_ptr<ProgramCache> programs_;  // the context's, while it lives
};

// True when a display server is reachable (X11 or Wayland variables set).
bool DisplayAvailable();

}  // namespace engine
