/*
 * Defines the GL function pointers and fills them from the context that is current when Load runs.
 * The pointers, the ES flag and the program cache pointer are process-wide, so they describe one
 * context at a time. Load has to succeed before GL is called through them.
 */
#include "platform/desktop/GlApi.h"

#include <SDL2/SDL.h>

namespace engine::gl {

#define DRESSUP_GL_DEFINE(type, name) type name = nullptr;
DRESSUP_GL_FUNCTIONS(DRESSUP_GL_DEFINE)
#undef DRESSUP_GL_DEFINE

PFNGLPROGRAMBINARYPROC ProgramBinary = nullptr;
PFNGLGETPROGRAMBINARYPROC GetProgramBinary = nullptr;
PFNGLPROGRAMPARAMETERIPROC ProgramParameteri = nullptr;

namespace {
bool g_isEs = true;
ProgramCache* g_programCache = nullptr;
}

// Stops at the first required name that does not resolve, leaving later pointers as they were. The
// three program binary pointers may end up null without failing the load, so callers test them.
bool Load(const char** missing) {
#define DRESSUP_GL_LOAD(type, name)                                              \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));           \
    if (!name) {                                                                  \
        if (missing) *missing = "gl" #name;                                       \
        return false;                                                             \
    }
    DRESSUP_GL_FUNCTIONS(DRESSUP_GL_LOAD)
#undef DRESSUP_GL_LOAD
    ProgramBinary = reinterpret_cast<PFNGLPROGRAMBINARYPROC>(SDL_GL_GetProcAddress("glProgramBinary"));
    GetProgramBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYPROC>(SDL_GL_GetProcAddress("glGetProgramBinary"));
    ProgramParameteri = reinterpret_cast<PFNGLPROGRAMPARAMETERIPROC>(SDL_GL_GetProcAddress("glProgramParameteri"));
    return true;
}

bool IsEs() { return g_isEs; }
void SetIsEs(bool es) { g_isEs = es; }
ProgramCache* CurrentProgramCache() { return g_programCache; }
void SetProgramCache(ProgramCache* cache) { g_programCache = cache; }

}  // namespace engine::gl
