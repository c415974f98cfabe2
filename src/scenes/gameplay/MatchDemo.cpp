/*
 * Prints the course of one simulated match as timed lines. `RunMatchDemo` sets up a
 * `MatchAutoplay` and hooks into its callbacks; after each frame `Describe` compares the new
 * status with the previous one and writes a line only where something changed. The final line
 * comes from the outcome that `Play` returns.
 */
#include "scenes/gameplay/MatchDemo.h"

#include <string>

#include "match/LevelManager.h"
#include "platform/Engine.h"
#include "scenes/gameplay/MatchAutoplay.h"
#include "scenes/gameplay/MatchStatus.h"

namespace dressup::gameplay {

namespace {
// Indexed by the station's slot number, so the order matters, and the bound of 8 in `SlotName` has
// to follow the length of this table.
const char* const kSlotNames[] = {"top", "shoes", "skirt or dress", "hair", "trousers", "glasses", "necklace", "gloves"};

const char* SlotName(int slot) { return slot >= 0 && slot < 8 ? kSlotNames[slot] : "?"; }

// What changed between two frames of the match, as lines of its course.
void Describe(const MatchStatus& m, const MatchStatus& last, double now, std::FILE* out) {
    if (m.phase != last.phase && m.phase == "play") std::fprintf(out, "%6.2f s  the match starts\n", now);
    // Also fires when the index changes while the selector stays open. Reading three points needs
    // no size check, because `ReadMatchStatus` adds exactly three for an open station. Index 0
    // prints as station 1.
    if (m.stationOpen && (!last.stationOpen || m.stationIndex != last.stationIndex))
        std::fprintf(out, "%6.2f s  station %d: %s, options worth %d / %d / %d points\n", now, m.stationIndex + 1,
                     SlotName(m.stationSlot), m.points[0], m.points[1], m.points[2]);
    // The test for an empty list protects `back()` when the scores have been cleared. The rival's
    // points appear only if its list grew in this same frame. The temporary string behind
    // `c_str()` lives until the `fprintf` call ends.
    if (m.player.numberScore.size() != last.player.numberScore.size() && !m.player.numberScore.empty())
        std::fprintf(out, "%6.2f s  scored: player %d points (total %d), rival %s\n", now, m.player.numberScore.back(),
                     m.player.score,
                     m.opponent.numberScore.size() > last.opponent.numberScore.size()
                         ? (std::to_string(m.opponent.numberScore.back()) + " points (total " +
                            std::to_string(m.opponent.score) + ")").c_str()
                         : "still choosing");
    if (m.finishStarted && !last.finishStarted)
        std::fprintf(out, "%6.2f s  finish line: the judges look at the rival first (%d points)\n", now, m.opponent.score);
    // Needs the exact step from 0 to 1, so the line is printed once.
    if (m.passed == 1 && last.passed == 0) std::fprintf(out, "%6.2f s  now the player (%d points)\n", now, m.player.score);
    if (!m.winner.empty() && last.winner.empty())
        std::fprintf(out, "%6.2f s  %s\n", now,
                     m.winner == "player" ? "the player wins and finishes the rival off" : "the rival wins; the player cries");
}

}  // namespace

int RunMatchDemo(engine::Engine& e, std::uint64_t seed, std::FILE* out) {
    // Times count from the loading of the scene: engine time 12.5 with a load at 10.0 prints as
    // 2.50.
    auto now = [&] { return e.time().time - e.activeScene().loadTime(); };
    if (LevelManager::instance)
        std::fprintf(out, "%6.2f s  level %d, theme \"%s\"; the start panel waits, its countdown runs\n", now(),
                     LevelManager::instance->getCurrentLevelIndex() + 1, LevelManager::instance->getConceptName().c_str());

    // A player who lets the countdown start the match and takes their time at each station.
    MatchAutoplay player(e, PickPolicy::Player, seed);
    player.pressStart = false;
    // Both delays run from the station's opening, so the apply follows the tap by 0.8 s.
    player.tapDelay = 0.6;
    player.applyDelay = 1.4;
    // The callbacks capture locals by reference, which holds because `player` does not outlive
    // this function.
    player.onFrame = [&](const MatchStatus& m, const MatchStatus& last) { Describe(m, last, now(), out); };
    player.onApplied = [&](int choice) { std::fprintf(out, "%6.2f s  tried on option %d and applied it\n", now(), choice + 1); };
    // The failure message below names the same 240 s, so change the two together.
    const MatchOutcome outcome = player.Play(240.0);
    if (!outcome.finished) {
        std::fprintf(out, "%6.2f s  the match did not reach its result in 240 s\n", now());
        return 1;
    }
    std::fprintf(out, "%6.2f s  %s view; %d hearts collected\n", now(), outcome.won ? "win" : "lose", outcome.hearts);
    return 0;
}

}  // namespace dressup::gameplay
