// The automation driver's view of a match: `state` in "GamePlay".
#include "app/DriverState.h"
#include "match/Character.h"
#include "platform/Scene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchStatus.h"

namespace dressup {


void AddGamePlayState(DriverExtensions& extensions) {
    extensions.AddStateProvider("match", gameplay::kSceneName, [](DriverJson& state) {
        const gameplay::MatchStatus m = gameplay::ReadMatchStatus();
        state["phase"] = m.phase;
        state["canWalk"] = Character::canWalk;
        DriverJson player = DriverJson::object();
        player["z"] = m.player.z;
        player["speed"] = m.player.speed;
        player["score"] = m.player.score;
        player["numberScore"] = m.player.numberScore;
        player["pending"] = m.player.pending;
        player["hearts"] = m.hearts;
        state["player"] = player;
        DriverJson opponent = DriverJson::object();
        opponent["z"] = m.opponent.z;
        opponent["speed"] = m.opponent.speed;
        opponent["score"] = m.opponent.score;
        opponent["numberScore"] = m.opponent.numberScore;
        opponent["pending"] = m.opponent.pending;
        state["opponent"] = opponent;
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
            state["station"] = nullptr;
        }
        state["shown"] = m.shown;
        DriverJson finish = DriverJson::object();
        finish["started"] = m.finishStarted;
        finish["passed"] = m.passed;
        if (m.winner.empty())
            finish["winner"] = nullptr;
        else
            finish["winner"] = m.winner;
        state["finish"] = finish;
        state["numberLose"] = m.numberLose;
    });
}

}  // namespace dressup
