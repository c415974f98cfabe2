/*
 * Carries the command line's data folder and a command's own window options into a running
 * frontend, with failures returned as false for the command to act on.
 */
#include "app/WindowStartup.h"

#ifdef DRESSUP_HAS_DESKTOP
#include <cstdio>

#include "platform/desktop/GlWindow.h"
#include "platform/Engine.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/render/ShownSprites.h"

namespace dressup {

bool CheckDisplay(const char* command, const char* hint) {
    if (engine::DisplayAvailable()) return true;
    // The "; " separator is printed only when a hint follows. `hint` may be empty but not null,
    // since it is dereferenced.
    std::fprintf(stderr, "%s: no display (DISPLAY and WAYLAND_DISPLAY are unset)%s%s\n", command, *hint ? "; " : "", hint);
    return false;
}

void BuildFirstScene(engine::Engine& engine, const std::string& scene) {
    engine.sceneManager().LoadSceneNow(scene);
    engine::PaintShownSprites(engine);
}

std::string ProgramCacheDir(const GlobalOptions& options) {
    return (engine::ResolveCacheDir(options.dataDir) / "programs").string();
}

bool StartFrontend(engine::DesktopFrontend& frontend, const GlobalOptions& options, engine::DesktopOptions desktop,
                   const char* command, const std::function<void()>& whileOpening) {
    // `desktop` is the function's own copy: its data folder is overwritten, while a program cache
    // folder chosen by the caller is kept.
    desktop.dataDir = options.dataDir;
    if (desktop.programCacheDir.empty()) desktop.programCacheDir = ProgramCacheDir(options);
    std::string error;
    if (frontend.Init(desktop, &error, whileOpening)) return true;
    std::fprintf(stderr, "%s: %s\n", command, error.c_str());
    return false;
}

}  // namespace dressup
#endif
