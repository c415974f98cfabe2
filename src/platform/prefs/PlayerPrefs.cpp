/*
 * Forwards preference calls to a single process-wide backend, which is made as an in-memory store
 * when first needed. Getters share a typed lookup and fall back to the caller's default, setters
 * pass a variant to the backend's Write, and Install destroys the old store, so a reference from
 * Backend() must not be kept across it.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/Assert.h"

namespace engine {

namespace {
std::unique_ptr<PrefsBackend>& Installed() {
    static std::unique_ptr<PrefsBackend> backend;
    return backend;
}

template <class T>
const T* Typed(std::string_view key) {
    // std::get_if yields null for another type and converts nothing: an int 3 read as a float
    // gives the default, not 3.0.
    const PrefValue* v = PlayerPrefs::Backend().Find(key);
    return v ? std::get_if<T>(v) : nullptr;
}
}  // namespace

PrefsBackend& PlayerPrefs::Backend() {
    auto& b = Installed();
    if (!b) b = std::make_unique<MemoryPrefs>();
    return *b;
}

PrefsBackend& PlayerPrefs::Install(std::unique_ptr<PrefsBackend> backend) {
    ENGINE_ASSERT(backend,
                  "PlayerPrefs::Install needs a backend: use PlayerPrefs::Reset() for a fresh in-memory store");
    auto& b = Installed();
    b.reset();  // close the old store before the new one takes over (it may be the same file)
    b = std::move(backend);
    return *b;
}

MemoryPrefs& PlayerPrefs::Reset() {
    auto store = std::make_unique<MemoryPrefs>();
    // Taken before the move, which leaves `store` null; the object itself stays where it is.
    MemoryPrefs& ref = *store;
    Install(std::move(store));
    return ref;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* v = Typed<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Typed<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Typed<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Backend().Find(key) != nullptr;
}

bool PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    return Backend().Write(key, value);
}
bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Backend().Write(key, value);
}
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // A string_view does not convert to PrefValue by itself, so the string is built here.
    return Backend().Write(key, std::string(value));
}

std::vector<PrefEntry> PlayerPrefs::Dump() {
    return Backend().Entries();
}

}  // namespace engine
