#pragma once
// Storage behind the preference store (PlayerPrefs). Every backend keeps a memory copy of
// all values, so reads never touch storage; a write updates the copy and then asks the
// backend to persist the one value. Two backends: MemoryPrefs (tests, fallback) and
// SqlitePrefs (the file in the user's data folder).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

// The three kinds of value the store holds: 32-bit ints, 32-bit floats, strings.
using PrefValue = std::variant<std::int32_t, float, std::string>;

PrefType TypeOf(const PrefValue& value);
// "int", "float" or "string".
const char* ToString(PrefType type);
// The value as text: ints in decimal, floats in the shortest form that reads back the same
// float ("nan", "inf", "-inf" for the non-finite ones), strings as they are.
std::string ValueText(const PrefValue& value);

// One stored value, as listed by Dump().
struct PrefEntry {
    std::string key;
    PrefValue value;
    // False when the last write of this key could not be persisted (read-only folder, full
    // disk): the value lives in memory for this run only.
    bool stored = true;

    PrefType type() const { return TypeOf(value); }
};

class PrefsBackend {
public:
    PrefsBackend() = default;
    virtual ~PrefsBackend() = default;
    PrefsBackend(const PrefsBackend&) = delete;
    PrefsBackend& operator=(const PrefsBackend&) = delete;

    // The value under `key`, or nullptr when absent. Costs no storage access.
    const PrefValue* Find(std::string_view key) const;
    // Updates the memory copy, then persists. Returns whether the value was persisted; on
    // false the run goes on with the new value in memory and the backend has logged why.
    bool Write(std::string_view key, PrefValue value);
    // Every value, ordered by key.
    std::vector<PrefEntry> Entries() const;
    std::size_t size() const { return values_.size(); }

    // Where the values live: "memory" or the file path.
    virtual std::string Describe() const = 0;

protected:
    // Stores one value durably; false (after logging a warning) when it could not.
    virtual bool Persist(std::string_view key, const PrefValue& value) = 0;
    // Fills the memory copy at open, without persisting.
    void Load(std::string key, PrefValue value);

private:
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;
};

// Values in memory only: the default store when nothing is installed, and the tests' store.
class MemoryPrefs final : public PrefsBackend {
public:
    std::string Describe() const override { return "memory"; }
    // While set, every write fails like a full disk would (tests of the game's reaction).
    void SetFailWrites(bool fail) { failWrites_ = fail; }

protected:
    bool Persist(std::string_view key, const PrefValue& value) override;

private:
    bool failWrites_ = false;
};

}  // namespace engine
