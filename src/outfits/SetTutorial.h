#pragma once
// The tutorial's pointing hand: glides to the suggested option when the selector opens and
// back when it closes.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class SetTutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> item;  // the selector's option buttons
    float SpeedTime = 0.5f;
    float TimeDelay = 1.0f;
    glm::vec3 avartarPos{0.0f};  // where the hand was when it last left for an option

    void MoveToOption(int posItem);
    void MoveBackToOption();

private:
    void GlideTo(const glm::vec3& target);
};
