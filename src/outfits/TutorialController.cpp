/*
 * Wires the offer's two buttons to their handlers. Both answers hide this object, but only
 * acceptance goes on to start the match.
 */
#include "outfits/TutorialController.h"

#include "match/UiManager.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void TutorialController::Awake() {
    // The buttons may outlive this component: their listeners hold it by Ref.
    const engine::Ref<TutorialController> self(*this);
    if (btnUseCollection)
        btnUseCollection->onClick.AddListener([self] {
            // A click that comes after this component is gone finds the Ref absent and does
            // nothing.
            if (self) self->OnClickUseCollection();
        });
    if (btnNoThank)
        btnNoThank->onClick.AddListener([self] {
            if (self) self->OnClickNoThanks();
        });
}

void TutorialController::OnClickUseCollection() {
    gameObject().SetActive(false);
    // Set before startToPlay so that the flag is already on when the match start runs.
    ConstrainsProperty::IsShowCollection = true;
    if (UiManager::instance) UiManager::instance->startToPlay();
}

void TutorialController::OnClickNoThanks() {
    gameObject().SetActive(false);
}
