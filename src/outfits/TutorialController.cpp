#include "outfits/TutorialController.h"

#include "match/UiManager.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void TutorialController::Awake() {
    if (btnUseCollection) btnUseCollection->onClick.AddListener([this] { OnClickUseCollection(); });
    if (btnNoThank) btnNoThank->onClick.AddListener([this] { OnClickNoThanks(); });
}

void TutorialController::OnClickUseCollection() {
    gameObject().SetActive(false);
    ConstrainsProperty::IsShowCollection = true;
    if (UiManager::instance) UiManager::instance->startToPlay();
}

void TutorialController::OnClickNoThanks() {
    gameObject().SetActive(false);
}
