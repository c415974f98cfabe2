#include "scenes/gameplay/MatchDemo.h"

#include <algorithm>
#include <string>

#include "match/LevelManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "scenes/gameplay/MatchAutoplay.h"
#include "scenes/gameplay/MatchStatus.h"

namespace dressup::gameplay {

namespace {
const char* const kSlotNames[] = {"top", "shoes", "skirt or dress", "hair", "trousers", "glasses", "necklace", "gloves"};

const char* SlotName(int slot) { return slot >= 0 && slot < 8 ? kSlotNames[slot] : "?"; }
}  // namespace

int RunMatchDemo(engine::Engine& e, std::uint64_t seed, std::FILE* out) {
    engine::Rng rng(seed);
    const double dt = e.options().fixedDeltaTime;
    auto now = [&] { return e.time().time - e.activeScene().loadTime(); };
    if (LevelManager::instance)
        std::fprintf(out, "%6.2f s  level %d, theme \"%s\"; the start panel waits, its countdown runs\n", now(),
                     LevelManager::instance->getCurrentLevelIndex() + 1, LevelManager::instance->getConceptName().c_str());

    MatchStatus last = ReadMatchStatus();
    int station = -1, choice = -1;
    double openedAt = 0.0;
    bool tapped = false;
    const int frames = dt > 0 ? static_cast<int>(240.0 / dt) : 0;
    for (int f = 0; f < frames; ++f) {
        e.StepFixed();
        const MatchStatus m = ReadMatchStatus();
        if (m.phase != last.phase && m.phase == "play") std::fprintf(out, "%6.2f s  the match starts\n", now());
        if (m.stationOpen && m.stationIndex != station) {
            station = m.stationIndex;
            openedAt = now();
            tapped = false;
            // Mostly the best option, now and then another one: a player, not an oracle.
            const auto best = std::max_element(m.points.begin(), m.points.end()) - m.points.begin();
            choice = rng.Range(0, 4) == 0 ? rng.Range(0, 3) : static_cast<int>(best);
            std::fprintf(out, "%6.2f s  station %d: %s, options worth %d / %d / %d points\n", now(), station + 1,
                         SlotName(m.stationSlot), m.points[0], m.points[1], m.points[2]);
        }
        if (m.stationOpen && choice >= 0) {
            if (!tapped && now() - openedAt >= 0.6) {
                PressButton(e, "option" + std::to_string(choice));
                tapped = true;
            } else if (tapped && now() - openedAt >= 1.4) {
                PressButton(e, "btnApplys" + std::to_string(choice));
                std::fprintf(out, "%6.2f s  tried on option %d and applied it\n", now(), choice + 1);
                choice = -1;
            }
        }
        if (m.player.numberScore.size() != last.player.numberScore.size() && !m.player.numberScore.empty())
            std::fprintf(out, "%6.2f s  scored: player %d points (total %d), rival %s\n", now(),
                         m.player.numberScore.back(), m.player.score,
                         m.opponent.numberScore.size() > last.opponent.numberScore.size()
                             ? (std::to_string(m.opponent.numberScore.back()) + " points (total " +
                                std::to_string(m.opponent.score) + ")").c_str()
                             : "still choosing");
        if (m.finishStarted && !last.finishStarted)
            std::fprintf(out, "%6.2f s  finish line: the judges look at the rival first (%d points)\n", now(),
                         m.opponent.score);
        if (m.passed == 1 && last.passed == 0)
            std::fprintf(out, "%6.2f s  now the player (%d points)\n", now(), m.player.score);
        if (!m.winner.empty() && last.winner.empty())
            std::fprintf(out, "%6.2f s  %s\n", now(),
                         m.winner == "player" ? "the player wins and finishes the rival off" : "the rival wins; the player cries");
        if (m.resultShown) {
            std::fprintf(out, "%6.2f s  %s view; %d hearts collected\n", now(), m.winner == "player" ? "win" : "lose",
                         m.hearts);
            return 0;
        }
        last = m;
    }
    std::fprintf(out, "%6.2f s  the match did not reach its result in 240 s\n", now());
    return 1;
}

}  // namespace dressup::gameplay
