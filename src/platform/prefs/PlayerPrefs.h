#pragma once
// The preference store: 32-bit ints, 32-bit floats and strings by string key, kept between
// runs. A static API over the installed backend:
//   - the program installs the file store at start-up (InstallPrefsFile in SqlitePrefs.h);
//   - tests install what they need, or get a fresh in-memory store (Reset);
//   - with nothing installed, an in-memory store is used.
// Rules:
//   - a read of an absent key, or of a key holding another type, yields the caller's
//     default and writes nothing;
//   - every write goes to storage at once; a setter returns whether the value was stored
//     (false: read-only folder or full disk; the run goes on with the value in memory and
//     a warning is in the log);
//   - main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefsBackend.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    // Each returns `stored`: whether the value reached storage.
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);

    // Every stored value, ordered by key, with its type ("int", "float", "string" through
    // ToString(entry.type())) and its value (ValueText(entry.value)); for the automation
    // driver and tests.
    static std::vector<PrefEntry> Dump();

    // The installed backend (an in-memory one is made when none is installed).
    static PrefsBackend& Backend();
    // Installs `backend` (replacing and closing the previous one); returns it.
    static PrefsBackend& Install(std::unique_ptr<PrefsBackend> backend);
    // Installs a fresh, empty in-memory store and returns it (tests).
    static MemoryPrefs& Reset();
};

}  // namespace engine
