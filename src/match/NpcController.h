#pragma once
// The opponent's runner: walks beside the player whenever walking is allowed, wears a random
// skin and outfit-change effect, rolls a random name before the walk, and reacts to the
// finish show and the finishing attack.
#include "match/Character.h"

class NpcController : public Character {
public:
    static inline engine::Ref<NpcController> instance;

    engine::Ref<engine::GameObject> baseRd;
    engine::Ref<engine::GameObject> baseMain;
    bool _isSettingTextName = false;
    engine::Ref<engine::GameObject> emojiPoint;

    void Awake() override;
    void Start() override;
    void Update() override { move(); }

    void enableRunAnimto() { enableRunAnimation(); }
    void SetTextName();
    void ShowNpcEmojiPoint();
    void OffNpcEmojiPoint();
    void setEndP();
    void kicked();
    void cry();
    void NpcWin();
    void finalIdle();
    void mirrored();

    int nameRollCount() const { return _namesRolled; }

private:
    engine::Routine NameRoll();
    engine::Routine KnockOff();
    int _namesRolled = 0;
};
