/*
 * Builds the data and cache paths by trying the sources in order and taking the first usable one.
 * No folder is created or looked for here; the functions only return paths.
 */
#include "platform/prefs/PrefsLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

namespace {
std::string Env(const char* name) {
    // An unset variable and an empty one both come back as an empty string, so callers treat them
    // alike.
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path HomeDir() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    // Without HOME, the user's entry in the password database supplies the folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::path(".");  // no home at all: the working folder
}
}  // namespace

std::filesystem::path ResolveDataDir(std::string_view flagDir) {
    if (!flagDir.empty()) return std::filesystem::path(flagDir);
    // This folder is used as it stands, without the organisation and game names appended.
    if (std::string dir = Env(kDataDirEnv); !dir.empty()) return dir;
    std::filesystem::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else
        base = HomeDir() / ".local" / "share";
    return base / kOrganisationName / kGameFolderName;
}

std::filesystem::path ResolveCacheDir(std::string_view flagDir) {
    // ResolveDataDir repeats the choice so that the flag keeps its priority: flag /a with the
    // variable set to /b gives /a/cache.
    if (!flagDir.empty() || !Env(kDataDirEnv).empty()) return ResolveDataDir(flagDir) / "cache";
    std::filesystem::path base;
    if (std::string xdg = Env("XDG_CACHE_HOME"); !xdg.empty() && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else
        base = HomeDir() / ".cache";
    return base / kOrganisationName / kGameFolderName;
}

std::filesystem::path PrefsFilePath(const std::filesystem::path& dataDir) {
    return dataDir / kPrefsFileName;
}

}  // namespace engine
