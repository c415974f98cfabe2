/*
 * Plays a match by stepping the engine one fixed frame at a time, reading a `MatchStatus` after
 * each and pressing buttons by object name. When a new station opens, `Choose` turns the option
 * points into an index under the current policy, and the loop then taps that option and later its
 * apply button. The loop ends when a result view shows or the frame budget runs out.
 */
#include "scenes/gameplay/MatchAutoplay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "scenes/gameplay/MatchStatus.h"

namespace dressup::gameplay {

// The match is exact and in lower case. Unknown text gives an empty result, not a default, so the
// caller has to handle it. Keep the words equal to those in `ToString`, so that a policy survives
// the round trip.
std::optional<PickPolicy> ParsePickPolicy(const std::string& name) {
    if (name == "best") return PickPolicy::Best;
    if (name == "random") return PickPolicy::Random;
    if (name == "worst") return PickPolicy::Worst;
    if (name == "idle") return PickPolicy::Idle;
    if (name == "player") return PickPolicy::Player;
    return std::nullopt;
}

const char* ToString(PickPolicy policy) {
    switch (policy) {
        case PickPolicy::Best: return "best";
        case PickPolicy::Random: return "random";
        case PickPolicy::Worst: return "worst";
        case PickPolicy::Idle: return "idle";
        case PickPolicy::Player: return "player";
    }
    return "best";
}

bool PressButton(engine::Engine& engine, const std::string& name) {
    engine::GameObject* g = engine.Find(name);
    if (!g) return false;
    auto* b = g->GetComponent<engine::Button>();
    return b && b->Press();
}

// Returns an index into `points`, or -1 to leave the station alone. Ties go to the first option:
// points 20, 50, 50 give 1 as the best.
int MatchAutoplay::Choose(const std::vector<int>& points) {
    if (points.empty()) return 0;
    const int best = static_cast<int>(std::max_element(points.begin(), points.end()) - points.begin());
    switch (policy_) {
        case PickPolicy::Best: return best;
        case PickPolicy::Player:
            // The random draw covers all the options, the best included. With three options of
            // different worth, a lesser one is therefore taken at about one station in six (1/4
            // times 2/3).
            return rng_.Range(0, 4) == 0 ? rng_.Range(0, static_cast<int>(points.size())) : best;
        case PickPolicy::Worst:
            return static_cast<int>(std::min_element(points.begin(), points.end()) - points.begin());
        case PickPolicy::Random: return rng_.Range(0, static_cast<int>(points.size()));
        case PickPolicy::Idle: return -1;
    }
    return -1;
}

MatchOutcome MatchAutoplay::Play(double timeoutSeconds) {
    MatchOutcome out;
    const double dt = engine_.options().fixedDeltaTime;
    // The time limit becomes a frame count: 240 s at a step of 0.02 s is 12000 frames. A step of
    // zero would divide by zero, so it gives no frames and an unfinished outcome.
    const int maxFrames = dt > 0 ? static_cast<int>(timeoutSeconds / dt) : 0;
    MatchStatus last = ReadMatchStatus();
    const auto step = [&] {
        engine_.StepFixed();
        const MatchStatus m = ReadMatchStatus();
        if (onFrame) onFrame(m, last);
        last = m;
        return m;
    };
    // The start panel's button, or, after losses in a row, the tutorial's offer.
    step();
    // The second press is tried only when the first fails. Declining the offer brings up the start
    // panel but does not itself start the match.
    if (pressStart && !PressButton(engine_, "tapToPlay")) PressButton(engine_, "btnNoThank");
    const double start = engine_.time().time;

    int handledStation = -1;
    double openedAt = 0.0;
    int choice = -1;
    bool tapped = false;
    for (int frame = 0; frame < maxFrames; ++frame) {
        const MatchStatus m = step();
        if (m.resultShown) {
            out.finished = true;
            out.won = m.winner == "player";
            out.playerScore = m.player.score;
            out.opponentScore = m.opponent.score;
            out.hearts = m.hearts;
            out.seconds = engine_.time().time - start;
            return out;
        }
        if (!m.stationOpen) continue;
        const double now = engine_.time().time;
        // A changed index marks a new station, so the choice is made once per station however many
        // frames the selector stays open.
        if (m.stationIndex != handledStation) {
            handledStation = m.stationIndex;
            openedAt = now;
            choice = Choose(m.points);
            tapped = false;
            ++out.stations;
        }
        // The choice is also set to -1 after an apply, which keeps the rest of that station from
        // being handled again.
        if (choice < 0) continue;  // idle: the time bar closes the selector
        // Both delays count from the opening, not from each other: by default the tap comes at 0.4
        // s and the apply at 0.8 s. The `else` puts the apply at least one frame after the tap,
        // even with equal delays.
        if (!tapped && now - openedAt >= tapDelay) {
            const std::string option = "option" + std::to_string(choice);
            PressButton(engine_, option);
            tapped = true;
        } else if (tapped && now - openedAt >= applyDelay) {
            const std::string apply = "btnApplys" + std::to_string(choice);
            PressButton(engine_, apply);
            if (onApplied) onApplied(choice);
            choice = -1;
        }
    }
    // On a time-out only the seconds and the station count are filled in; the scores and hearts
    // stay at zero.
    out.seconds = engine_.time().time - start;
    return out;
}

}  // namespace dressup::gameplay
