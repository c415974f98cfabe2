#include "economy/HeartController.h"

#include <string>

#include "match/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaturatingInt.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Tween.h"

void HeartController::Start() {
    if (!playerTarget) playerTarget = engine().FindWithTag("Player");
}

void HeartController::LateUpdate() {
    // The runners may be made after this counter's first frame: look again until one is there.
    if (!playerTarget) playerTarget = engine().FindWithTag("Player");
    if (playerTarget) transform().setPosition(playerTarget->transform().position() - offset);
}

void HeartController::StartAddHeart(int bonus) {
    // Without a heart prize (every prize skin owned) passive hearts are not counted.
    if (isStartCoutHeart || !GameManager::instance || !GameManager::instance->itemBonus) return;
    isStartCoutHeart = true;
    if (heartObj) engine::Tween::LocalMove(heartObj->transform(), glm::vec3(0.0f), 0.5f);
    xBonus = bonus;
    isCoutingHeart = true;
    StartCoroutine(CountHearts());
}

void HeartController::StopAddHeart() {
    isCoutingHeart = false;
    if (heartObj) engine::Tween::LocalMoveX(heartObj->transform(), 50.0f, 0.5f);
}

void HeartController::AddHeart(int number) {
    numberHeart = engine::SaturatingAdd(numberHeart, number);
    ShowCount();
}

void HeartController::ShowCount() {
    if (textHeart) textHeart->text = std::to_string(numberHeart);
}

engine::Routine HeartController::CountHearts() {
    while (isCoutingHeart) {
        // xBonus comes from a stored upgrade level: a damaged store must not overflow the count.
        numberHeart = engine::SaturatingAdd(numberHeart, engine::SaturatingAdd(xBonus, 1));
        ShowCount();
        co_await engine::Wait(1.0f);
    }
}
