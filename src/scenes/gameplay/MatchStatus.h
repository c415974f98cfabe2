#pragma once
// A read-out of a running match for the driver, the simulation and tests: the phase, both
// runners, the station being passed, which match views are shown, the finish show.
#include <string>
#include <vector>

namespace dressup::gameplay {

struct RunnerStatus {
    float z = 0.0f;
    float speed = 0.0f;
    int score = 0;
    std::vector<int> numberScore;
    int pending = -1;  // option of the pick waiting for the next apply; -1 none
};

struct MatchStatus {
    bool inMatch = false;  // the match scene's managers are there
    std::string phase = "wait";
    RunnerStatus player, opponent;
    int hearts = 0;
    bool stationOpen = false;
    int stationIndex = -1;
    int stationSlot = -1;
    float fill = 0.0f;
    std::vector<int> points;
    int suggested = -1;
    std::vector<std::string> shown;  // of the six named match views, those shown
    bool finishStarted = false;
    int passed = 0;
    std::string winner;  // "", "player" or "opponent"
    int numberLose = 0;
    bool resultShown = false;  // the win or the lose view is up
};

MatchStatus ReadMatchStatus();

}  // namespace dressup::gameplay
