/*
 * Prints the failed condition, its place and the advice to stderr, then aborts, so control never
 * returns to the caller.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
void AssertFailed(const char* expr, std::string_view message, const char* file, int line) {
    std::fprintf(stderr, "assertion failed: %s (%s:%d)\n  fix: %.*s\n", expr, file, line,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}
}  // namespace engine
