#pragma once
// Assertions for programming faults. The message says what to fix; they stay on in release
// builds because a broken invariant in a scene is a set-up fault we want to hear about.
#include <string_view>

namespace engine {
[[noreturn]] void AssertFailed(const char* expr, std::string_view message, const char* file, int line);
}

#define ENGINE_ASSERT(cond, message)                                                   \
    do {                                                                                \
        if (!(cond)) ::engine::AssertFailed(#cond, (message), __FILE__, __LINE__);      \
    } while (false)
