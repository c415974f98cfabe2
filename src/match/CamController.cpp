/*
 * Points the match cameras at the runners once the player can be found, then changes the view by
 * activating camera objects. Start makes the first attempt and Update repeats it until Bind
 * succeeds; selecteModel and moveBack serve the finish.
 */
#include "match/CamController.h"

#include "outfits/OwnInstance.h"
#include "platform/Engine.h"
#include "platform/camera/VirtualCamera.h"

void CamController::Awake() { RegisterOwnInstance(instance, *this); }

void CamController::Start() { Bind(); }

// The runners exist before the first frame; should they not, look again on the next frames
// instead of holding the frame up.
void CamController::Update() {
    if (!_bound) Bind();
}

void CamController::Bind() {
    playerTarget = engine().FindWithTag("Player");
    enemyTarget = engine().FindWithTag("NPC");
    if (!playerTarget) return;
    // The player alone decides that binding is done; the enemy target is taken as it was found in
    // the same attempt.
    _bound = true;
    if (cameraFollowPlayer) cameraFollowPlayer->follow = playerTarget;
    if (cameraEndEnemy) {
        cameraEndEnemy->follow = enemyTarget;
        cameraEndEnemy->lookAt = enemyTarget;
    }
    if (cameraEndPlayer) {
        cameraEndPlayer->follow = playerTarget;
        cameraEndPlayer->lookAt = playerTarget;
    }
}

// The call count picks the camera: the first call shows the enemy, the second the player, later
// ones change nothing.
void CamController::selecteModel(const engine::Transform& /*modelTrans*/) {
    if (selectedCharacterIndex == 0 && cameraEndEnemy) cameraEndEnemy->gameObject().SetActive(true);
    if (selectedCharacterIndex == 1 && cameraEndPlayer) cameraEndPlayer->gameObject().SetActive(true);
    selectedCharacterIndex += 1;
}

void CamController::moveBack(bool isWin, engine::Transform& finishTf) {
    engine::Ref<engine::GameObject> target(&finishTf.gameObject());
    // Both cameras get their target before either is activated, so the new view starts on it.
    if (cameraBack) cameraBack->follow = target;
    if (cameraBackWin) cameraBackWin->follow = target;
    if (isWin && cameraBackWin) cameraBackWin->gameObject().SetActive(true);
    if (!isWin && cameraBack) cameraBack->gameObject().SetActive(true);
}
