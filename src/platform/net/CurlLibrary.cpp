/*
 * Opens libcurl at run time and fills a table of function pointers from it. The first Get runs
 * Load, which binds the symbols and then does curl's global set-up; later calls return the stored
 * outcome.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

// The table is handed out only when ok is true, because a failed bind leaves pointers null.
struct Loaded {
    CurlLibrary api;
    bool ok = false;
    std::string error;
};

// The pointer type comes from the field passed in. Nothing checks it against the library, so the
// declarations in CurlLibrary must match curl's own.
template <class F>
bool Bind(void* lib, const char* name, F& out, std::string& error) {
    void* symbol = ::dlsym(lib, name);
    if (!symbol) {
        error = std::string("libcurl has no ") + name;
        return false;
    }
    out = reinterpret_cast<F>(symbol);
    return true;
}

Loaded Load() {
    Loaded l;
    // The soname of libcurl's stable interface (the one the headers we build with describe).
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        // dlerror can return null, which must not be added to a string.
        const char* why = ::dlerror();
        l.error = std::string("libcurl.so.4 could not be loaded (") + (why ? why : "unknown reason") +
                  "); scripts/setup installs it";
        return l;
    }
    CurlLibrary& a = l.api;
    // The chain stops at the first missing symbol, so the error names that one.
    const bool bound = Bind(lib, "curl_global_init", a.global_init, l.error) &&
                       Bind(lib, "curl_easy_init", a.easy_init, l.error) &&
                       Bind(lib, "curl_easy_setopt", a.easy_setopt, l.error) &&
                       Bind(lib, "curl_easy_getinfo", a.easy_getinfo, l.error) &&
                       Bind(lib, "curl_easy_cleanup", a.easy_cleanup, l.error) &&
                       Bind(lib, "curl_easy_strerror", a.easy_strerror, l.error) &&
                       Bind(lib, "curl_multi_init", a.multi_init, l.error) &&
                       Bind(lib, "curl_multi_add_handle", a.multi_add_handle, l.error) &&
                       Bind(lib, "curl_multi_remove_handle", a.multi_remove_handle, l.error) &&
                       Bind(lib, "curl_multi_perform", a.multi_perform, l.error) &&
                       Bind(lib, "curl_multi_info_read", a.multi_info_read, l.error) &&
                       Bind(lib, "curl_multi_cleanup", a.multi_cleanup, l.error) &&
                       Bind(lib, "curl_multi_strerror", a.multi_strerror, l.error);
    if (!bound) return l;  // the library stays loaded: its handle is not ours to juggle
    // Once, before the first handle (curl's global set-up is not thread-safe; we are on
    // the main thread).
    if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.error = "libcurl's global set-up failed";
        return l;
    }
    l.ok = true;
    return l;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    // A local static is initialised once, even if threads race to it, so a failed load is not
    // retried.
    static const Loaded loaded = Load();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine
