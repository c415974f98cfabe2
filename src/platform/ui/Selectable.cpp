/*
 * Decides whether a control can take input and derives its look from that. tint() asks state(),
 * which asks IsInteractable(), which asks WhyNotInteractable(); nothing is cached, so a change in
 * a canvas group higher up shows on the next call.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Otherwise a press held at this moment would show again as Pressed once the switch is back
    // on.
    if (!on) pressed_ = false;
}

void Selectable::setTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

std::string Selectable::WhyNotInteractable() const {
    if (destroyRequested() || gameObject().destroyRequested()) return "the object is being destroyed";
    if (!gameObject().activeInHierarchy()) return "the object is inactive in the hierarchy";
    if (!enabled()) return "the component is disabled";
    if (!awoken()) return "the object's scene is not active yet";
    if (!interactable_) return "it is not interactable";
    // Starts at the object itself, so its own group counts. A group that ignores its parents ends
    // the walk only after its own flag is checked.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (g && g->isActiveAndEnabled()) {
            if (!g->interactable) return "the canvas group on \"" + t->gameObject().name() + "\" is not interactable";
            if (g->ignoreParentGroups) break;
        }
    }
    return {};
}

bool Selectable::IsInteractable() const {
    return WhyNotInteractable().empty();
}

Selectable::State Selectable::state() const {
    // Tested first because a canvas group can turn input off while pressed_ is still set.
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Color Selectable::tint() const {
    switch (state()) {
        case State::Pressed:
            return pressedColor;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return normalColor;
}

}  // namespace engine
