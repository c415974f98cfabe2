#include "app/WindowStartup.h"

#ifdef DRESSUP_HAS_DESKTOP
#include <cstdio>

#include "platform/desktop/GlWindow.h"

namespace dressup {

bool CheckDisplay(const char* command, const char* hint) {
    if (engine::DisplayAvailable()) return true;
    std::fprintf(stderr, "%s: no display (DISPLAY and WAYLAND_DISPLAY are unset)%s%s\n", command, *hint ? "; " : "", hint);
    return false;
}

bool StartFrontend(engine::DesktopFrontend& frontend, const GlobalOptions& options, engine::DesktopOptions desktop,
                   const char* command) {
    desktop.dataDir = options.dataDir;
    std::string error;
    if (frontend.Init(desktop, &error)) return true;
    std::fprintf(stderr, "%s: %s\n", command, error.c_str());
    return false;
}

}  // namespace dressup
#endif
