#pragma once
// The player's runner. It drives the match from the player's side: lines up beside the
// opponent, walks, slows at each outfit station and opens the selector, applies the pick,
// reacts to the finish, and after a win walks up and performs the finishing attack.
#include "match/Character.h"

class CharacterOutfitManager;

class CharacterManager : public Character {
public:
    static inline engine::Ref<CharacterManager> instance;

    bool reacheadStartPos = false;
    glm::vec3 mainPlayerStartPos{0.0f};  // only its depth is used
    engine::Ref<CharacterOutfitManager> characterOutfitManager;
    engine::Ref<engine::GameObject> rankIngame;  // the in-match rank badge (hidden on line-up)
    bool kickNpc = false;
    int idAnimPose = 0;
    int _currentItemIndex = 0;
    bool isPickThisItem = false;
    int idAnimFinish = 0;
    engine::Ref<engine::ParticleEffect> hopeVfx, kickVfx, magicAttackVfx, boxingPunchVfx, hamerAttackVfx,
        shotBoxingVfx;
    engine::Ref<engine::GameObject> boxingLeft, boxingRight, gunBoxing, hammer;
    engine::Ref<engine::GameObject> emojiPoint;
    int stationIndex = -1;  // stations entered so far - 1 (for the driver and tests)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void setMainStartPos(const engine::Transform& pmp) { mainPlayerStartPos.z = pmp.position().z; }
    void startWalkingDelay();
    void ApplyItem();
    void SetTextName();
    void ShowPlayerEmojiPoint();
    void OffEmojiPoint();
    void kick();
    void delatWin();
    void cry();
    void delayLoose();
    void SetValueStar(int value) override;

    // Hit operations, called by the attack animations at the moment of impact.
    void PlayHopeAttackVfx() { Hit(hopeVfx); }
    void PlayKickAttackVfx() { Hit(kickVfx); }
    void PlayNagicAttackVfx() { Hit(magicAttackVfx); }
    void PlayBoxingPunchVfx() { Hit(boxingPunchVfx); }
    void PlayHammerAttackVfx() { Hit(hamerAttackVfx); }
    void PlayShootBoxingVfx() { Hit(shotBoxingVfx); }
    void kickNpc1() { Hit(hopeVfx); }
    void ShootingBoxing();
    void startRun() { enableRunAnimation(); }

    // The attack triggers by finishing move, for scene bindings and tests.
    static const char* AttackTrigger(int idAnimFinish);

private:
    void LineUp();
    void AttackStep();
    void WalkUp(const glm::vec3& opponent);
    void Strike(const char* trigger);
    void Hit(const engine::Ref<engine::ParticleEffect>& effect);
    engine::Routine RotationReset();
    engine::Routine OpponentDelayedPick();
    engine::Routine OpponentFinishPose();
};
