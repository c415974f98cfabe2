#pragma once
// Hearts: the audience's likes during one match. Counted passively per second while the
// player's runner walks and for every scored pick; shown on a counter riding above the
// runner. Nothing of it outlives the match scene.
#include <glm/glm.hpp>

#include "persistence/Singleton.h"
#include "platform/Ref.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

class HeartController : public Fernquill::Utils::SingletonMono<HeartController> {
public:
    engine::Ref<engine::GameObject> playerTarget;  // found by the "Player" tag when absent
    glm::vec3 offset{0.0f};                        // subtracted from the runner's position
    int xBonus = 0;                                // hearts per second minus one
    engine::Ref<engine::WorldText> textHeart;
    int numberHeart = 0;
    engine::Ref<engine::GameObject> heartObj;  // slides in when counting starts, out at the finish
    bool isCoutingHeart = false;
    bool isStartCoutHeart = false;

    void Start() override;
    void LateUpdate() override;

    void StartAddHeart(int bonus);
    void StopAddHeart();
    void AddHeart(int number);

private:
    void ShowCount();
    engine::Routine CountHearts();
};
