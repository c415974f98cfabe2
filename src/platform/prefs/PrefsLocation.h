#pragma once
// Where the preference file lives: the user's data folder for this game,
//   1. the folder given on the command line (--data-dir DIR), else
//   2. $DRESSUP_DATA_DIR, else
//   3. $XDG_DATA_HOME/Fernquill/Dressup (an absolute XDG_DATA_HOME only), else
//   4. ~/.local/share/Fernquill/Dressup.
#include <filesystem>
#include <string_view>

namespace engine {

inline constexpr const char* kOrganisationName = "Fernquill";
inline constexpr const char* kGameFolderName = "Dressup";
inline constexpr const char* kPrefsFileName = "prefs.db";
inline constexpr const char* kDataDirEnv = "DRESSUP_DATA_DIR";

// `flagDir` is the --data-dir value (empty when not given).
std::filesystem::path ResolveDataDir(std::string_view flagDir = {});
// Where what can be made again is kept (compiled programs): `dataDir`/cache when the data
// folder is given (--data-dir or $DRESSUP_DATA_DIR: a test's or a second player's folder
// keeps its own), else $XDG_CACHE_HOME/Fernquill/Dressup (absolute only), else
// ~/.cache/Fernquill/Dressup.
std::filesystem::path ResolveCacheDir(std::string_view flagDir = {});
// `dataDir`/prefs.db
std::filesystem::path PrefsFilePath(const std::filesystem::path& dataDir);

}  // namespace engine
