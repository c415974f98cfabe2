/*
 * Moves the player's runner through a match and passes its milestones on to the opponent, the UI,
 * the hearts and the finish platform. Update picks the phase from two flags: lining up until
 * startWalkingDelay sets `reacheadStartPos`, then walking, then the finishing attack once kick
 * sets `kickNpc`. Trigger volumes drive the rest: a station slows both runners until ApplyItem
 * restores their speed, and the finish volume starts the show. `_currentItemIndex` carries the
 * station's slot to the selector, the opponent's pick and ApplyItem.
 */
#include "match/CharacterManager.h"

#include "audio/AudioManager.h"
#include "economy/HeartController.h"
#include "match/FinishPlatformController.h"
#include "match/GameManager.h"
#include "match/MatchFeedback.h"
#include "match/MidPlatformController.h"
#include "match/NpcController.h"
#include "match/PlayersController.h"
#include "match/UiManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "outfits/OwnInstance.h"
#include "outfits/PlayerEmojiController.h"
#include "persistence/ConstrainsProperty.h"
#include "persistence/content/Looks.h"
#include "platform/Engine.h"
#include "platform/SaturatingInt.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/render/WorldText.h"
#include "shop/InUse.h"

// Returns null for an id outside the table. AttackStep uses its own trigger literals instead of
// this table, so a renamed trigger has to change in both.
const char* CharacterManager::AttackTrigger(int id) {
    // The content's table names them (string literals, so the view is terminated).
    return id >= 0 && id < content::kFinishingAttackCount ? content::kFinishingAttacks[id].trigger.data() : nullptr;
}

// Registered in Awake because FinishPlatformController::Start copies `instance` into its list of
// runners.
void CharacterManager::Awake() { RegisterOwnInstance(instance, *this); }

void CharacterManager::Start() {
    SetTextName();
    reacheadStartPos = false;
    anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    characterOutfitManager = gameObject().GetComponent<CharacterOutfitManager>();
    // The HAT category selects the outfit-change effect. With no effects there is no valid index,
    // hence the empty check before the lookup.
    const int hat = UsingIndexIn(E_ITEM_CATEGORY::HAT, changeOutfitFx.size());
    if (!changeOutfitFx.empty()) currentEffChangeSkin = changeOutfitFx[static_cast<std::size_t>(hat)];
    ChangeSkin(UsingIndexIn(E_ITEM_CATEGORY::SKIN, modelSkin.size()));
    // Six finishing moves, matching cases 0 to 5 in AttackStep.
    idAnimFinish = UsingIndexIn(E_ITEM_CATEGORY::EMOJI, 6);
    // The opponent's pose, used by OpponentFinishPose; the player's comes from
    // FinishPlatformController.
    idAnimPose = engine::Random::Range(0, 2);
}

void CharacterManager::SetTextName() {
    _nameShow = ConstrainsProperty::Name();
    if (textName) textName->text = _nameShow;
    if (textNameStar) textNameStar->text = _nameShow;
}

void CharacterManager::Update() {
    if (!GameManager::instance || GameManager::instance->currentGameState != GameManager::GameState::play) return;
    if (!reacheadStartPos) {
        LineUp();
        return;
    }
    if (!kickNpc)
        move();
    else
        AttackStep();
}

// Eases toward `mainPlayerStartPos.z` but ends by the distance to `aiCharacterPos`. With the
// target at 10, the runner at 4 and a frame of 0.02 s, it moves 6 * 0.02 = 0.12, and the steps
// shrink as it nears. Once the gap is 0.5 or less, including when the runner is already past, the
// idle branch repeats each frame until startWalkingDelay.
void CharacterManager::LineUp() {
    auto players = PlayersController::Instance();
    if (!players || !players->aiCharacterPos) return;
    engine::Transform& t = transform();
    const float gap = players->aiCharacterPos->transform().position().z - t.position().z;
    if (gap <= 0.5f) {
        canWalk = false;
        PlayAnimIdle();
        if (NpcController::instance) NpcController::instance->SetTextName();
        if (rankIngame) rankIngame->SetActive(false);
        return;
    }
    glm::vec3 p = t.position();
    p.z += (mainPlayerStartPos.z - p.z) * engine::Time::deltaTime();
    t.setPosition(p);
}

// Called on each playing frame after kick. Moves 0 to 3 walk up until within their own reach, so
// for move 1 a distance of 1.3 walks and 1.2 strikes; moves 4 and 5 act from where the runner
// stands.
void CharacterManager::AttackStep() {
    if (NpcController::instance) NpcController::instance->OffNpcEmojiPoint();
    OffEmojiPoint();
    if (!NpcController::instance) return;
    const glm::vec3 opponent = NpcController::instance->transform().position();
    const float d = glm::distance(opponent, transform().position());
    switch (idAnimFinish) {
        case 0:
            if (d > 0.9f) {
                WalkUp(opponent);
            } else if (anim) {
                anim->ResetTrigger("walkToOpponent");
                anim->SetTrigger("HopeAttack");  // this one does not turn
            }
            break;
        case 1:
            if (d > 1.2f) WalkUp(opponent); else Strike("KickAttack");
            break;
        case 2:
            if (d > 1.5f) WalkUp(opponent); else Strike("MagicAttack");
            break;
        case 3:
            if (d > 1.2f) {
                if (boxingLeft) boxingLeft->SetActive(true);
                if (boxingRight) boxingRight->SetActive(true);
                WalkUp(opponent);
            } else {
                Strike("PunchBoxingAttack");
            }
            break;
        case 4:
            if (hammer) hammer->SetActive(true);
            Strike("HammerAttack");
            break;
        case 5:
            if (gunBoxing) gunBoxing->SetActive(true);
            // Same turn and timed reset as Strike, without clearing `walkToOpponent`, which this
            // move never sets.
            transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
            if (anim) anim->SetTrigger("ShootAttack");
            ShootingBoxing();
            StartCoroutine(RotationReset());
            break;
        default: break;
    }
}

void CharacterManager::WalkUp(const glm::vec3& opponent) {
    if (anim) anim->SetTrigger("walkToOpponent");
    engine::Transform& t = transform();
    // The step is proportional to the remaining distance, so the approach slows: 3 units away with
    // a 0.02 s frame gives 2 * 3 * 0.02 = 0.12.
    const glm::vec3 step = 2.0f * (opponent - t.position()) * engine::Time::deltaTime();
    t.setLocalPosition(t.localPosition() + t.localRotation() * step);
}

void CharacterManager::Strike(const char* trigger) {
    transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
    if (anim) {
        anim->ResetTrigger("walkToOpponent");  // the last walking frame's trigger is spent
        anim->SetTrigger(trigger);
    }
    StartCoroutine(RotationReset());
}

// Returns to zero angles, not to whatever rotation the runner had before the turn.
engine::Routine CharacterManager::RotationReset() {
    co_await engine::Wait(2.0f);
    transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// The opponent reacts even when no effect is assigned.
void CharacterManager::Hit(const engine::Ref<engine::ParticleEffect>& effect) {
    if (effect) effect->Play();
    if (NpcController::instance) NpcController::instance->kicked();
}

void CharacterManager::ShootingBoxing() {
    if (!gunBoxing) return;
    if (auto* a = gunBoxing->GetComponent<engine::Animator>()) a->setEnabled(true);
}

void CharacterManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& volume = other.gameObject();
    if (volume.CompareTag("platformStartColl")) {
        // Cleared per station, so a pick made at an earlier one does not count in ApplyItem.
        isPickThisItem = false;
        movementSpeed = 1.0f;
        ++stationIndex;
        // Without a MidPlatformController above the volume, the previous slot stays current. This
        // must precede the selector and the delayed pick, which both read it.
        if (auto* station = volume.GetComponentInParent<MidPlatformController>())
            _currentItemIndex = station->avatarIndex;
        if (NpcController::instance) {
            NpcController::instance->ChangeSpeedRunAnimator(0.5f);
            NpcController::instance->movementSpeed = 1.0f;
        }
        ChangeSpeedRunAnimator(0.5f);
        StartCoroutine(OpponentDelayedPick());
        if (UiManager::instance) UiManager::instance->enableCombiSelectorUi(_currentItemIndex);
    } else if (volume.CompareTag("finishConcept")) {
        if (UiManager::instance) UiManager::instance->DisableConceptUi();
    } else if (volume.CompareTag("Finish")) {
        engine().Destroy(volume);  // the finish fires once
        if (anim) anim->SetBool("final_idle", true);
        if (NpcController::instance) NpcController::instance->setEndP();
        StartCoroutine(OpponentFinishPose());
        if (NpcController::instance) NpcController::instance->ShowNpcEmojiPoint();
        if (FinishPlatformController::instance) FinishPlatformController::instance->startShow();
        if (auto hearts = HeartController::Instance()) hearts->StopAddHeart();
        canWalk = false;
    }
}

engine::Routine CharacterManager::OpponentDelayedPick() {
    co_await engine::Wait(engine::Random::Range(0.0f, 1.5f));
    // Reads the slot when it resumes: a pick still waiting at the next station takes that one.
    if (NpcController::instance) NpcController::instance->PlayFxOutfitSelect();
    if (NpcOutfitController::instance) NpcOutfitController::instance->changeOutfit(_currentItemIndex);
}

engine::Routine CharacterManager::OpponentFinishPose() {
    co_await engine::Wait(0.2f);
    if (NpcController::instance) NpcController::instance->SetRandomPoseFinish(idAnimPose);
}

// Leaves the line-up. `reacheadStartPos` must be set for `canWalk` to last, since LineUp would set
// it back to false on the next frame.
void CharacterManager::startWalkingDelay() {
    reacheadStartPos = true;
    if (UiManager::instance) UiManager::instance->EnableConceptUi();
    if (NpcController::instance) NpcController::instance->enableRunAnimation();
    // One less than the stored bonus, so 3 passes 2; the saturating add keeps the lowest int from
    // wrapping round.
    if (auto hearts = HeartController::Instance()) hearts->StartAddHeart(engine::SaturatingAdd(ConstrainsProperty::LevelHeartBonus(), -1));
    enableRunAnimation();
    canWalk = true;
    if (NpcController::instance) NpcController::instance->FadeName();
    FadeName();
}

void CharacterManager::ApplyItem() {
    dressup::PlayEmphasisHaptic();
    if (auto audio = AudioManager::Instance()) audio->Play("Apply");
    PlayFxOutfitSelect();
    movementSpeed = 3.0f;
    if (NpcController::instance) {
        NpcController::instance->movementSpeed = 3.0f;
        NpcController::instance->ChangeSpeedRunAnimator(1.1f);
    }
    ChangeSpeedRunAnimator(1.1f);
    // With nothing picked at this station, the slot gets a change with 0 as the first argument,
    // ahead of the progress update below.
    if (!isPickThisItem && characterOutfitManager) characterOutfitManager->changeOutfit(0, _currentItemIndex, true);
    if (characterOutfitManager) characterOutfitManager->updatePlayerFeedbackProgress();
    if (NpcOutfitController::instance) NpcOutfitController::instance->updateNpcOutfitProgress();
}

void CharacterManager::ShowPlayerEmojiPoint() {
    if (!emojiPoint) return;
    emojiPoint->SetActive(true);
    if (auto* e = emojiPoint->GetComponent<PlayerEmojiController>()) e->SetEmojiScore();
}

void CharacterManager::OffEmojiPoint() {
    if (emojiPoint) emojiPoint->SetActive(false);
}

// From now on Update runs AttackStep instead of move. The win screen follows 3 seconds later on a
// timer, whether or not a blow has landed.
void CharacterManager::kick() {
    kickNpc = true;
    Invoke("delatWin", 3.0f, [this] { delatWin(); });
}

void CharacterManager::delatWin() {
    if (UiManager::instance) UiManager::instance->completeLevel();
}

// The loss is reported 2 seconds later, leaving time for the crying animation to show.
void CharacterManager::cry() {
    if (anim) anim->SetTrigger("Cry");
    Invoke("delayLoose", 2.0f, [this] { delayLoose(); });
}

void CharacterManager::delayLoose() {
    if (UiManager::instance) UiManager::instance->looseLevel();
}

void CharacterManager::SetValueStar(int value) { ConstrainsProperty::CurrentArchivementAdd = value; }
