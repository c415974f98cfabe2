/*
 * Lets the player's and the opponent's progress images fill by the same step through AddProgress,
 * each reached through its class's registered `instance`.
 */
#include "outfits/OutfitFeedbackControllers.h"

#include "outfits/OwnInstance.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace {
void AddProgress(const engine::Ref<engine::Image>& fill) {
    engine::Log::Info("Update Player Feedback Ui");
    // The limit is tested before the step, so a fill of 0.5 is set to 0.7 and a full image stays
    // untouched.
    if (fill && fill->fillAmount() < 1.0f) fill->setFillAmount(fill->fillAmount() + 0.2f);
}
}  // namespace

void PlayerOutfitFeedbackController::Awake() {
    RegisterOwnInstance(instance, *this);
}
void PlayerOutfitFeedbackController::updateFeedbackProgress() {
    AddProgress(progressFill);
}

void NpcOutfitFeedbackController::Awake() {
    RegisterOwnInstance(instance, *this);
}
void NpcOutfitFeedbackController::updateFeedbackProgress() {
    AddProgress(progressFill);
}
