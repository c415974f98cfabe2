#pragma once
// Opening the game's window, shared by the commands that show one (play, drive --window; bench
// window opens its own, for its first-start mode): the same check for a display, the same
// frontend start and the same one-line errors, prefixed by the command ("dressup drive: no
// display ...").
#ifdef DRESSUP_HAS_DESKTOP
#include <functional>
#include <string>

#include "app/Commands.h"
#include "platform/desktop/DesktopFrontend.h"

namespace dressup {

// False, after one line to standard error naming `command` and `hint` (what to do instead),
// when there is no display to open a window on.
bool CheckDisplay(const char* command, const char* hint);

// The first scene of a start with a window, built while the window opens: the scene, and
// the pictures it shows painted ahead of its first frame.
void BuildFirstScene(engine::Engine& engine, const std::string& scene);

// Where the window keeps its linked programs between starts (see engine::ResolveCacheDir).
std::string ProgramCacheDir(const GlobalOptions& options);

// Starts `frontend` with `desktop` (the data folder taken from the command line); false after
// one line to standard error when the window, GL context or renderer cannot start.
// `whileOpening` runs while the window opens (see DesktopFrontend::Init): the first scene.
bool StartFrontend(engine::DesktopFrontend& frontend, const GlobalOptions& options, engine::DesktopOptions desktop,
                   const char* command, const std::function<void()>& whileOpening = {});

}  // namespace dressup
#endif
