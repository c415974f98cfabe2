/*
 * Answers reads from an ordered map and sends each write through the map to the virtual Persist.
 * Keys whose last write failed are kept in a second set, from which Entries derives the `stored`
 * flag.
 */
#include "platform/prefs/PrefsBackend.h"

#include <charconv>
#include <cmath>

#include "platform/Log.h"

namespace engine {

PrefType TypeOf(const PrefValue& value) {
    // The indices follow the order of the alternatives in PrefValue; changing that order means
    // changing these cases too.
    switch (value.index()) {
        case 0:
            return PrefType::Int;
        case 1:
            return PrefType::Float;
        default:
            return PrefType::String;
    }
}

const char* ToString(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

std::string ValueText(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return "nan";
        if (std::isinf(*f)) return *f > 0 ? "inf" : "-inf";
        char buf[32];
        // to_chars writes no terminating zero, so the string ends at res.ptr.
        const auto res = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, res.ptr);
    }
    return std::get<std::string>(value);
}

const PrefValue* PrefsBackend::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool PrefsBackend::Write(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), PrefValue{}).first;
    // The map is updated before Persist runs, so a failed write still leaves the new value
    // readable for this run.
    it->second = std::move(value);
    const bool stored = Persist(key, it->second);
    if (stored) {
        // Looked up first because erase by string_view is not available for std::set before C++23.
        if (auto u = unsaved_.find(key); u != unsaved_.end()) unsaved_.erase(u);
    } else {
        // Repeated failures of one key leave a single entry; its next successful write removes it.
        unsaved_.emplace(key);
    }
    return stored;
}

std::vector<PrefEntry> PrefsBackend::Entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value, unsaved_.find(key) == unsaved_.end()});
    return out;
}

void PrefsBackend::Load(std::string key, PrefValue value) {
    // A key loaded twice keeps the later value.
    values_.insert_or_assign(std::move(key), std::move(value));
}

bool MemoryPrefs::Persist(std::string_view key, const PrefValue& /*value*/) {
    if (!failWrites_) return true;
    Log::Warning("prefs: could not store \"" + std::string(key) +
                 "\" (the store refuses writes); the value lives in memory for this run only");
    return false;
}

}  // namespace engine
