#pragma once
// The end platform's finish show: presents the opponent, then the player, five seconds
// each, then chooses the winner by outfit score (a tie goes to the player).
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Character;
class SignsManager;
namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

class FinishPlatformController : public engine::Component {
public:
    static inline engine::Ref<FinishPlatformController> instance;

    std::vector<engine::Ref<engine::GameObject>> characterPos;  // 0 the opponent, 1 the player
    engine::Ref<SignsManager> signManager;
    int idAnimPose = 0;
    std::vector<engine::Ref<Character>> characterModel;  // the opponent first, the player second
    int passedCharacter = 0;
    std::vector<engine::Ref<engine::ParticleEffect>> particles;

    void Awake() override;
    void Start() override;
    void startShow();
    void chooseWinner();

    // For the driver and tests.
    bool showStarted() const { return _started; }
    int winner() const { return _winner; }  // -1 none yet, 0 the player, 1 the opponent

private:
    engine::Routine Presentation();
    engine::Routine PlayerPose();
    engine::Routine Celebrate();
    bool _started = false;
    int _winner = -1;
};

// The shop's preview of the finishing moves.
class FinisherController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    void ShowAnimFinisher(int numberShow);
};
