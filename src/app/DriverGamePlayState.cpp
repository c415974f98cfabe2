// The automation driver's view of a match: `state` in "GamePlay".
#include "app/DriverState.h"
#include "match/Character.h"
#include "platform/Scene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchStatus.h"

namespace dressup {

namespace {
// Shared by both runners, so "player" and "opponent" have the same fields and can be compared
// directly; the values are passed on unrounded.
DriverJson RunnerJson(const gameplay::RunnerStatus& r) {
    DriverJson out = DriverJson::object();
    out["z"] = r.z;
    out["speed"] = r.speed;
    out["score"] = r.score;
    out["numberScore"] = r.numberScore;
    out["pending"] = r.pending;
    return out;
}
}  // namespace

void AddGamePlayState(DriverExtensions& extensions) {
    // Bound to the gameplay scene's name, so `state` leaves these fields out while another scene
    // is active.
    extensions.AddStateProvider("match", gameplay::kSceneName, [](DriverJson& state) {
        // Read once, so the values taken from `m` come from the same snapshot; "canWalk" is read
        // separately from `Character`.
        const gameplay::MatchStatus m = gameplay::ReadMatchStatus();
        state["phase"] = m.phase;
        state["canWalk"] = Character::canWalk;
        DriverJson player = RunnerJson(m.player);
        // Hearts are added only here, so the opponent's object has no such key.
        player["hearts"] = m.hearts;
        state["player"] = player;
        state["opponent"] = RunnerJson(m.opponent);
        // The station details are reported only while one is open.
        if (m.stationOpen) {
            DriverJson st = DriverJson::object();
            st["index"] = m.stationIndex;
            st["slot"] = m.stationSlot;
            st["open"] = true;
            st["fill"] = m.fill;
            st["points"] = m.points;
            st["suggested"] = m.suggested;
            state["station"] = st;
        } else {
            // Null keeps the key present, so a reader can test the value without checking that it
            // exists.
            state["station"] = nullptr;
        }
        state["shown"] = m.shown;
        DriverJson finish = DriverJson::object();
        finish["started"] = m.finishStarted;
        finish["passed"] = m.passed;
        // An empty name means no winner is set and is reported as null, not as an empty string.
        if (m.winner.empty())
            finish["winner"] = nullptr;
        else
            finish["winner"] = m.winner;
        state["finish"] = finish;
        state["numberLose"] = m.numberLose;
    });
}

}  // namespace dressup
