/*
 * Runs the opponent's side of the match through animator flags and two routines. The name roll
 * shows ten names, swaps baseRd for baseMain and then calls startWalkingDelay on CharacterManager,
 * so the walk waits for the roll to end. A kick clears CharacterManager's kickNpc and slides the
 * runner sideways over several frames. The animator and the manager are checked before each use,
 * so a missing one skips only its own step.
 */
#include "match/NpcController.h"

#include "match/CharacterManager.h"
#include "match/MatchFeedback.h"
#include "outfits/EmojiController.h"
#include "outfits/OwnInstance.h"
#include "persistence/GlobalConfig.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Ease.h"

void NpcController::Awake() { RegisterOwnInstance(instance, *this); }

void NpcController::Start() {
    anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (anim) anim->SetFloat("time", 0.0f);  // the run cycle stands still until the walk
    // An empty list is skipped, because no index into it would be valid.
    if (!changeOutfitFx.empty())
        currentEffChangeSkin = changeOutfitFx[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(changeOutfitFx.size())))];
    ChangeSkin(engine::Random::Range(0, static_cast<int>(modelSkin.size())));
}

void NpcController::SetTextName() {
    // Nothing in this class clears the flag, so a repeated call cannot start a second roll and,
    // with it, a second startWalkingDelay.
    if (_isSettingTextName) return;
    _isSettingTextName = true;
    if (textName) textName->gameObject().SetActive(true);
    StartCoroutine(NameRoll());
}

engine::Routine NpcController::NameRoll() {
    for (int i = 0; i < 10; ++i) {
        _nameShow = GlobalConfig::Instance()->GetRdName();
        ++_namesRolled;
        if (textName) textName->text = _nameShow;
        if (textNameStar) textNameStar->text = _nameShow;
        dressup::PlayEmphasisHaptic();
        co_await engine::Wait(0.2f);
    }
    // Added to the loop's last wait, this keeps the final name on show for 0.4 s; the swap comes
    // about 2.2 s after the roll began.
    co_await engine::Wait(0.2f);
    if (baseRd) baseRd->SetActive(false);
    if (baseMain) baseMain->SetActive(true);
    if (CharacterManager::instance) CharacterManager::instance->startWalkingDelay();
}

void NpcController::ShowNpcEmojiPoint() {
    if (!emojiPoint) return;
    emojiPoint->SetActive(true);
    if (auto* e = emojiPoint->GetComponent<EmojiController>()) e->SetEmojiScore();
}

void NpcController::OffNpcEmojiPoint() {
    if (emojiPoint) emojiPoint->SetActive(false);
}

void NpcController::setEndP() {
    engine::Log::Error("End Final");
    if (anim) anim->SetBool("final_idle", true);
}

void NpcController::kicked() {
    dressup::PlayEmphasisHaptic();
    if (anim) anim->SetBool("get_kick", true);
    if (CharacterManager::instance) CharacterManager::instance->kickNpc = false;
    StartCoroutine(KnockOff());
}

// Blends from the x held at the kick: from x = 2 at k = 0.5, the result is 2 + (-12) * 0.5 = -4.
engine::Routine NpcController::KnockOff() {
    // World x to -10 over 1 s with the default ease: knocked off to the side.
    const float fromX = transform().position().x;
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The last frame usually carries elapsed past 1, and the cap makes the slide end at -10
        // exactly.
        const float k = engine::EaseValue(engine::Ease::OutQuad, std::min(1.0f, elapsed));
        // The position is read again each frame and only x is replaced, so movement in y and z
        // made elsewhere is kept.
        glm::vec3 p = transform().position();
        p.x = fromX + (-10.0f - fromX) * k;
        transform().setPosition(p);
    }
}

void NpcController::cry() {
    if (anim) anim->SetTrigger("Cry");
}

void NpcController::NpcWin() {
    if (anim) anim->SetTrigger("NpcWin");
}

void NpcController::finalIdle() {
    if (anim) anim->SetBool("final_idle", true);
}

void NpcController::mirrored() { transform().setEulerAngles({0.0f, 80.0f, 0.0f}); }
