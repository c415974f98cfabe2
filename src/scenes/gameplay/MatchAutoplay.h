#pragma once
// Plays whole matches headless through the match's own controls, the way a player would:
// press the start button, at each station tap an option and its apply button (or nothing),
// and step until the win or the lose view shows. Used by `dressup simulate`, tests and the
// benchmark.
#include <cstdint>
#include <optional>
#include <vector>
#include <string>

#include "platform/Random.h"

namespace engine {
class Engine;
}

namespace dressup::gameplay {

// Presses the button on the first active object of that name, as a tap would; false when
// there is none or it refuses.
bool PressButton(engine::Engine& engine, const std::string& name);

enum class PickPolicy { Best, Random, Worst, Idle };
std::optional<PickPolicy> ParsePickPolicy(const std::string& name);
const char* ToString(PickPolicy policy);

struct MatchOutcome {
    bool finished = false;  // the win or the lose view came up before the time-out
    bool won = false;
    int playerScore = 0;
    int opponentScore = 0;
    int hearts = 0;
    double seconds = 0.0;  // game seconds from the start press to the result view
    int stations = 0;
};

class MatchAutoplay {
public:
    MatchAutoplay(engine::Engine& engine, PickPolicy policy, std::uint64_t seed)
        : engine_(engine), policy_(policy), rng_(seed) {}

    // The "GamePlay" scene must be loaded. Steps at the engine's fixed step.
    MatchOutcome Play(double timeoutSeconds = 240.0);

    // How long after a station opens the player taps, and then applies.
    double tapDelay = 0.4;
    double applyDelay = 0.8;

private:
    int Choose(const std::vector<int>& points);

    engine::Engine& engine_;
    PickPolicy policy_;
    engine::Rng rng_;
};

}  // namespace dressup::gameplay
