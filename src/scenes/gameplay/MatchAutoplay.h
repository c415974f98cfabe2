#pragma once
// Plays whole matches headless through the match's own controls, the way a player would:
// press the start button, at each station tap an option and its apply button (or nothing),
// and step until the win or the lose view shows. Used by `dressup simulate`, tests and the
// benchmark.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace engine {
class Engine;
}

namespace dressup::gameplay {

struct MatchStatus;

// Presses the button on the first active object of that name, as a tap would; false when
// there is none or it refuses.
bool PressButton(engine::Engine& engine, const std::string& name);

// Player: mostly the best option, now and then another (one station in four, at random).
enum class PickPolicy { Best, Random, Worst, Idle, Player };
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
    // False: the start panel is left alone, so its countdown starts the match.
    bool pressStart = true;
    // Called after every frame with the status now and at the frame before (the first
    // call's `before` is the status before the first step).
    std::function<void(const MatchStatus& now, const MatchStatus& before)> onFrame;
    // Called when the option `choice` of the open station is applied.
    std::function<void(int choice)> onApplied;

private:
    int Choose(const std::vector<int>& points);

    engine::Engine& engine_;
    PickPolicy policy_;
    engine::Rng rng_;
};

}  // namespace dressup::gameplay
