#include "outfits/SetTutorial.h"

#include "platform/GameObject.h"
#include "platform/tween/Tween.h"

void SetTutorial::GlideTo(const glm::vec3& target) {
    // A glide still under way (or waiting) gives way to the new one.
    engine::Tween::Kill(transform());
    engine::Tween::Move(transform(), target, SpeedTime).SetDelay(TimeDelay);
}

void SetTutorial::MoveToOption(int posItem) {
    avartarPos = transform().position();
    if (posItem < 0 || posItem >= static_cast<int>(item.size()) || !item[static_cast<std::size_t>(posItem)]) return;
    GlideTo(item[static_cast<std::size_t>(posItem)]->transform().position());
}

void SetTutorial::MoveBackToOption() {
    GlideTo(avartarPos);
}
