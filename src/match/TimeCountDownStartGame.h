#pragma once
// Starts the match by itself after a short count (3, 2, 1 at half-second steps) when the
// player has not started it. It sits inside the pre-match menu, which the start hides.
#include "platform/Component.h"
#include "platform/Routine.h"

class TimeCountDownStartGame : public engine::Component {
public:
    engine::RoutineHandle _threadCoutDownAutoChose = 0;
    int time = 3;

    void Start() override;
    void Update() override;

private:
    engine::Routine CountDown();
};
