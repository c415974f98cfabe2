/*
 * Opens the SDL window with a GL context and publishes that context's state through the gl
 * namespace. Open walks through combinations of profile and sample count, with TryCreate making
 * one complete attempt and undoing it on failure. Once a context is accepted, Open sets the swap
 * interval, creates the program cache and reads the sizes. Close undoes all this and also serves
 * as the cleanup for a failed Open.
 */
#include "platform/desktop/GlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/desktop/GlApi.h"

namespace engine {

// An empty variable counts as unset. This looks at the environment alone, so SDL may still fail to
// start afterwards.
bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

// Without a GPU render node (or when asked for software GL) the context will be a software
// rasteriser: no need to try multisampling first.
bool LikelySoftwareGl() {
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::string(sw) != "0") return true;
    std::error_code ec;
    // With the error code overload, a missing /dev/dri gives an empty range instead of an
    // exception, and the answer is then true.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
}

}  // namespace

GlWindow::~GlWindow() { Close(); }

// On success window_ and context_ are set, the context is current and its entry points are loaded.
// On failure both pointers are null again, so the next attempt starts from nothing.
bool GlWindow::TryCreate(const WindowOptions& options, bool es, int msaa, std::string* error) {
    // SDL keeps attributes between calls; without the reset, values from an earlier attempt could
    // carry over.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 1 ? msaa : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // gl::Load resolves names against the current context, so this has to come before it.
    SDL_GL_MakeCurrent(window_, context_);
    gl::SetIsEs(es);
    const char* missing = nullptr;
    if (!gl::Load(&missing)) {
        if (error) *error = std::string("the GL context lacks ") + missing;
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        return false;
    }
    es_ = es;
    return true;
}

// Safe to call again after a failure, since each failing path leaves no window behind. When
// several attempts fail, the error reports the last one.
bool GlWindow::Open(const WindowOptions& options, std::string* error) {
    if (!DisplayAvailable()) {
        if (error) *error = "no display: DISPLAY and WAYLAND_DISPLAY are unset";
        return false;
    }
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            if (error) *error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        videoStarted_ = true;
    }
    // Keeps a mouse press from also arriving as a made-up touch event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch screen drives the same pointer
    const auto str = [](GLenum e) {
        const GLubyte* s = gl::GetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    const bool autoMsaa = options.msaa < 0;
    // Automatic asks for 4 samples, or 0 when software GL looks likely. An explicit 1 becomes 0,
    // and an explicit 8 stays 8 even on a software rasteriser.
    int wanted = autoMsaa ? (LikelySoftwareGl() ? 0 : 4) : (options.msaa > 1 ? options.msaa : 0);
    std::string why;
    bool ok = false;
    // The second round is for a wrong guess: 4 samples were granted but the renderer name shows
    // software. It then runs with wanted = 0.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ok = false;
        // ES first with multisampling, then without, then the desktop core profile.
        // DRESSUP_GL=core skips ES (to try the fallback on a system that has both).
        const int msaaTries[2] = {wanted, 0};
        const char* force = std::getenv("DRESSUP_GL");
        const bool coreOnly = force && std::string(force) == "core";
        for (bool es : {true, false}) {
            if (es && coreOnly) continue;
            for (int i = 0; i < 2 && !ok; ++i) {
                // With no samples wanted, both entries are 0 and a second try would repeat the
                // first.
                if (i == 1 && msaaTries[0] == 0) break;
                ok = TryCreate(options, es, msaaTries[i], &why);
                if (ok) samples_ = msaaTries[i];
            }
            if (ok) break;
        }
        if (!ok) break;
        const std::string renderer = str(GL_RENDERER);
        // The renderer name can be read only once a context exists, which is why LikelySoftwareGl
        // has to guess beforehand.
        software_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                    renderer.find("SwiftShader") != std::string::npos;
        // Automatic multisampling is for GPUs: on a software rasteriser start again without.
        if (!(autoMsaa && software_ && samples_ > 1)) break;
        // The sample count is fixed when the window is created, so window and context both go, not
        // just a setting.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        wanted = 0;
    }
    if (!ok) {
        if (error) *error = why;
        Close();
        return false;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Vendor, version, renderer and shading language version together identify the driver to the
    // program cache, because a program binary is only good for the driver that made it.
    description_ = str(GL_VERSION) + " / " + str(GL_RENDERER);
    programs_ = std::make_unique<ProgramCache>(
        options.programCacheDir, str(GL_VENDOR) + " / " + description_ + " / " + str(GL_SHADING_LANGUAGE_VERSION));
    gl::SetProgramCache(programs_.get());
    RefreshSize();
    return true;
}

// Call after the window is resized or moved to a display with another scale. The drawable is held
// to at least 1 by 1, so dividing by its size stays defined; the window size is stored as SDL
// gives it.
void GlWindow::RefreshSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    if (pixelWidth_ < 1) pixelWidth_ = 1;
    if (pixelHeight_ < 1) pixelHeight_ = 1;
}

// A negative display index means SDL could not tell, and display 0 is asked instead.
int GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

// The global cache pointer is cleared before the cache is destroyed, so it cannot dangle, and only
// if it still points to this window's cache. The context goes before its window. Repeated calls do
// nothing more, because each handle and flag is reset.
void GlWindow::Close() {
    if (programs_ && gl::CurrentProgramCache() == programs_.get()) gl::SetProgramCache(nullptr);
    programs_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

}  // namespace engine
