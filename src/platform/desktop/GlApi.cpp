#include "platform/desktop/GlApi.h"

#include <SDL2/SDL.h>

namespace engine::gl {

#define DRESSUP_GL_DEFINE(type, name) type name = nullptr;
DRESSUP_GL_FUNCTIONS(DRESSUP_GL_DEFINE)
#undef DRESSUP_GL_DEFINE

namespace {
bool g_isEs = true;
}

bool Load(const char** missing) {
#define DRESSUP_GL_LOAD(type, name)                                              \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));           \
    if (!name) {                                                                  \
        if (missing) *missing = "gl" #name;                                       \
        return false;                                                             \
    }
    DRESSUP_GL_FUNCTIONS(DRESSUP_GL_LOAD)
#undef DRESSUP_GL_LOAD
    return true;
}

bool IsEs() { return g_isEs; }
void SetIsEs(bool es) { g_isEs = es; }

}  // namespace engine::gl
