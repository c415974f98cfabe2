#pragma once
// A button: a press and release over it (or Press() from code and the automation driver)
// raises `onClick` while it is interactable. A non-interactable button still takes the
// pointer (its graphic blocks what lies below) but does nothing.
#include <string>

#include "platform/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;

    // Presses the button as a tap would: ends the focused text field's editing, then raises
    // `onClick`. Refused (false, nothing happens) when WhyNotPressable() says why.
    bool Press();
    // Empty when the button can be pressed; otherwise the reason, for the driver's answer.
    std::string WhyNotPressable() const { return WhyNotInteractable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
