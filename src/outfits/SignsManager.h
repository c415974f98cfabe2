#pragma once
// The judges' row of three signs at the finish line, used once for each character: the
// three sign values come from the character's score list and outfit score, and the signs
// pop up one after another.
#include <glm/glm.hpp>
#include <vector>

#include "outfits/SignsController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SignsManager : public engine::Component {
public:
    std::vector<engine::Ref<SignsController>> signsController;  // gathered on the first frame
    int resetYPos = 0;
    glm::vec3 playerPos{0.0f};
    glm::vec3 playerRotate{0.0f};
    std::vector<int> currentSelectedCharcterOutfitScore;  // the three values of this turn

    void Start() override;

    void showUpSigns(const std::vector<int>& currentCharacterScore, int totalScore);
    void changePosToPlayerPos();
    void resetChildPos();

private:
    engine::Routine PopUp();
    void Gather();
};
