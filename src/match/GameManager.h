#pragma once
// The match phase, and the heart-bonus skin of the match. One per match scene, reached
// through `GameManager::instance`.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "shop/IItem.h"

class GameManager : public engine::Component {
public:
    enum class GameState { wait = 0, play = 1, end = 2 };

    static inline engine::Ref<GameManager> instance;

    GameState currentGameState = GameState::wait;
    // The heart-bonus skin of this match (first STAR skin not bought), chosen on the first
    // frame; absent when every STAR skin is owned, and then the heart bonus is skipped.
    engine::Ref<IItem> itemBonus;

    void Awake() override;
    void Start() override;

    void startPlay() { currentGameState = GameState::play; }
    // Only for scene bindings: the match flow keeps `play` through the finish and the attack.
    void endPlay() { currentGameState = GameState::end; }
};

// "wait", "play" or "end".
const char* ToString(GameManager::GameState state);
