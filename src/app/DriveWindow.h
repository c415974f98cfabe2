#pragma once
// `dressup drive --window` (desktop build): the driver with the scenes shown in a window.
// The window is drawn after every command and kept alive (events, redraws) while the driver
// waits for the next line; it adds the command `screenshot FILE.png`.
#include <cstdio>

#include "app/Commands.h"

namespace dressup {

// Runs the windowed driver until quit, end of input or the window being closed. Returns
// the exit status; a build without the desktop frontend says so and returns 2.
int RunDriveWindow(const GlobalOptions& options, std::FILE* answers);

}  // namespace dressup
