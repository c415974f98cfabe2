#include "persistence/StoredIndex.h"

#include <set>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// Remembers what was warned about while one engine runs, so each test's engine starts over.
class StoredIndexWarnings : public engine::EngineSystem {
public:
    explicit StoredIndexWarnings(engine::Engine& /*engine*/) {}
    // True the first time a key and value is seen.
    bool First(std::string_view key, std::int32_t stored) { return seen_.emplace(std::string(key), stored).second; }

private:
    std::set<std::pair<std::string, std::int32_t>> seen_;
};

}  // namespace

int StoredIndexOrFirst(std::string_view key, std::int32_t stored, std::size_t count) {
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || e->system<StoredIndexWarnings>().First(key, stored)) {
        engine::Log::Warning("stored \"" + std::string(key) + "\" = " + std::to_string(stored) +
                             " is outside 0.." + std::to_string(static_cast<long long>(count) - 1) +
                             "; using 0 instead");
    }
    return 0;
}
