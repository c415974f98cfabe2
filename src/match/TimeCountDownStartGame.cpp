#include "match/TimeCountDownStartGame.h"

#include "match/UiManager.h"

void TimeCountDownStartGame::Start() { _threadCoutDownAutoChose = StartCoroutine(CountDown()); }

engine::Routine TimeCountDownStartGame::CountDown() {
    while (time > 0) {
        co_await engine::Wait(0.5f);
        time -= 1;
    }
}

void TimeCountDownStartGame::Update() {
    if (time != 0) return;
    StopCoroutine(_threadCoutDownAutoChose);
    time = -1;  // the count is spent: a shown-again menu does not start a second match
    if (UiManager::instance) UiManager::instance->startToPlay();
}
