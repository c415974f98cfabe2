#pragma once
// What buttons and text fields share: the interactable switch (with the canvas groups
// above), the pressed look and the colour tint a renderer applies to the target graphic.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {

class Graphic;

class Selectable : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The graphic that shows the state (the object's own graphic unless set).
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);

    // Active in the hierarchy, enabled, interactable, and no canvas group above says no.
    bool IsInteractable() const;
    // Why it cannot take input now; empty when it can.
    std::string WhyNotInteractable() const;

    State state() const;
    bool pressed() const { return pressed_; }
    // Multiplies the target graphic's colour when drawn (the graphic's own colour is untouched).
    Color tint() const;
    Color normalColor = colors::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnDisable() override { pressed_ = false; }

protected:
    void SetPressed(bool on) { pressed_ = on; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
