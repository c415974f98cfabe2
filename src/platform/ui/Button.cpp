/*
 * Raises `onClick` from a pointer click or from Press(), each checking that the button is
 * interactable just before.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace engine {

bool Button::Press() {
    if (!WhyNotPressable().empty()) return false;
    engine().system<InputSystem>().EndEditing();
    if (!IsInteractable()) return false;  // ending the edit may have changed the scene
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

// Clears the state without asking IsInteractable(), so a button disabled while held does not stay
// pressed.
void Button::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
