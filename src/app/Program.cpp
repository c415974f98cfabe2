#include "app/Program.h"

#include <cstdio>

namespace dressup {
int RunProgram(int /*argc*/, char** /*argv*/) {
    std::puts("dressup: commands are being built");
    return 0;
}
}  // namespace dressup
