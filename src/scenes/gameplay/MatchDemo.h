#pragma once
// A headless demonstration of one match: a simulated player picks at every station and the
// course of the match is printed line by line (used by `dressup play` without a display).
#include <cstdint>
#include <cstdio>

namespace engine {
class Engine;
}

namespace dressup::gameplay {

// The "GamePlay" scene must be loaded. Returns 0 when the match reached its result view.
int RunMatchDemo(engine::Engine& engine, std::uint64_t seed, std::FILE* out);

}  // namespace dressup::gameplay
