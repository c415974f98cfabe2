#pragma once
// The base of both runners: walks forward while walking is allowed, drives the runner's
// animator through a few parameters, shows one skin model, plays the outfit-change effect,
// fades the name tag and counts the star panel up at the finish.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
class ParticleEffect;
class WorldText;
}  // namespace engine

class Character : public engine::Component {
public:
    float movementSpeed = 3.0f;
    glm::vec3 endPos{0.0f};
    std::vector<engine::Ref<engine::GameObject>> modelSkin;
    std::vector<engine::Ref<engine::ParticleEffect>> changeOutfitFx;
    engine::Ref<engine::WorldText> textName;
    std::string _nameShow;
    engine::Ref<engine::WorldText> textNameStar;
    engine::Ref<engine::WorldText> textStar;
    engine::Ref<engine::GameObject> objShowStar;
    bool showEnded = false;
    // One flag for all runners, kept across match scenes: both start and stop together.
    static inline bool canWalk = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleEffect> currentEffChangeSkin;
    float _value = 0.0f;
    float _inte = 0.0f;
    float _rate = 0.0f;

    void move();
    void startWalking() { canWalk = true; }
    void stopWalking() { canWalk = false; }
    void enableRunAnimation();
    void ChangeSpeedRunAnimator(float speed);
    void PlayAnimIdle();
    void startShowPos();
    void stopShow() { showEnded = true; }
    void setEndPos(const glm::vec3& endP) { endPos = endP; }
    void FadeName();
    void HideCountStar();
    void ShowCoutStar(int numberStar);
    // The finish pose: 0 "PoseOne", 1 "PoseTwo", any other none.
    void SetRandomPoseFinish(int i);

    virtual void ChangeSkin(int id);
    virtual void PlayFxOutfitSelect();
    virtual engine::Routine ShowTextStar(float startValue, float endValue, float time);
    virtual void SetValueStar(int /*value*/) {}

private:
    engine::Routine FadeNameRoutine();
};
