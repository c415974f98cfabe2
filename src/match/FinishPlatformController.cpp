/*
 * Runs the finish show from startShow to the verdict. Presentation gives each runner a five-second
 * turn, using `passedCharacter` as the index into both `characterModel` and `characterPos`, and
 * then hands over to chooseWinner. That compares outfit scores and starts the matching ending,
 * which leads to the win or loss screen through the player's kick or cry. Both runners must have
 * registered their `instance` before Start fills the list.
 */
#include "match/FinishPlatformController.h"

#include "audio/AudioManager.h"
#include "match/CamController.h"
#include "match/CharacterManager.h"
#include "match/NpcController.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "outfits/OwnInstance.h"
#include "outfits/SignsManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"

void FinishPlatformController::Awake() { RegisterOwnInstance(instance, *this); }

void FinishPlatformController::Start() {
    characterModel.clear();
    characterModel.emplace_back(NpcController::instance.get());
    characterModel.emplace_back(CharacterManager::instance.get());
    signManager = gameObject().GetComponentInChildren<SignsManager>(true);
    // The player's pose, 0 or 1, drawn apart from CharacterManager's `idAnimPose` for the
    // opponent, so the two can coincide.
    idAnimPose = engine::Random::Range(0, 2);
}

void FinishPlatformController::startShow() {
    // A second call would run a second Presentation on the same `passedCharacter` counter.
    if (_started) return;
    _started = true;
    StartCoroutine(Presentation());
    auto npcOutfit = NpcOutfitController::instance;
    if (signManager && npcOutfit) signManager->showUpSigns(npcOutfit->numberScore, npcOutfit->getOutfitScore());
    if (NpcController::instance && npcOutfit) NpcController::instance->ShowCoutStar(npcOutfit->getOutfitScore());
}

engine::Routine FinishPlatformController::Presentation() {
    for (;;) {
        // Keeps this turn's index, since the counter advances after the wait. Turn 0 ends with the
        // counter at 1 and resets the signs; turn 1 ends at 2, which calls chooseWinner.
        const int c = passedCharacter;
        if (c == 1) {
            StartCoroutine(PlayerPose());
            if (CharacterManager::instance) CharacterManager::instance->ShowPlayerEmojiPoint();
            if (signManager) signManager->changePosToPlayerPos();
        }
        if (c < static_cast<int>(characterModel.size()) && characterModel[static_cast<std::size_t>(c)])
            characterModel[static_cast<std::size_t>(c)]->startShowPos();
        if (CamController::instance && c < static_cast<int>(characterPos.size()) &&
            characterPos[static_cast<std::size_t>(c)])
            CamController::instance->selecteModel(characterPos[static_cast<std::size_t>(c)]->transform());
        co_await engine::Wait(5.0f);
        passedCharacter += 1;
        if (passedCharacter > 1) {
            chooseWinner();
            co_return;
        }
        if (c == 0 && signManager) signManager->resetChildPos();
        engine::Log::Info("Current Character is : " + std::to_string(passedCharacter));
    }
}

engine::Routine FinishPlatformController::PlayerPose() {
    co_await engine::Wait(1.0f);
    if (CharacterManager::instance) CharacterManager::instance->SetRandomPoseFinish(idAnimPose);
}

void FinishPlatformController::chooseWinner() {
    auto npc = NpcController::instance;
    auto player = CharacterManager::instance;
    if (npc) npc->OffNpcEmojiPoint();
    if (player) player->OffEmojiPoint();
    // A missing outfit manager counts as 0, so with neither present 0 < 0 is false and the player
    // wins.
    const int a = CharacterOutfitManager::instance ? CharacterOutfitManager::instance->getScorevalue() : 0;
    const int b = NpcOutfitController::instance ? NpcOutfitController::instance->getOutfitScore() : 0;
    if (npc) npc->HideCountStar();
    if (player) player->HideCountStar();
    if (a < b) {
        _winner = 1;
        if (signManager) signManager->gameObject().SetActive(false);
        if (CamController::instance) CamController::instance->moveBack(false, transform());
        if (npc) npc->NpcWin();
        if (auto audio = AudioManager::Instance()) audio->Play("Lose");
        if (player) player->cry();
    } else {
        _winner = 0;
        if (npc) npc->cry();
        if (player) player->kick();
        if (signManager) signManager->gameObject().SetActive(false);
        if (CamController::instance) CamController::instance->moveBack(true, transform());
        StartCoroutine(Celebrate());
    }
}

// Delayed by a second, so it comes during the player's attack, before the win screen at 3 seconds.
engine::Routine FinishPlatformController::Celebrate() {
    co_await engine::Wait(1.0f);
    if (auto audio = AudioManager::Instance()) audio->Play("Greet");
    for (auto& p : particles)
        if (p) p->Play();
}

void FinisherController::ShowAnimFinisher(int numberShow) {
    if (numberShow < 0 || numberShow > 4) return;
    // State names count from 1: 0 plays "win1" and 4 plays "win5".
    const std::string state = "win" + std::to_string(numberShow + 1);
    for (auto& a : animators)
        if (a) a->Play(state);
}
