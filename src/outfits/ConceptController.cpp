/*
 * Saves the laid-out position before zeroing it, because the tween needs that height as its
 * target; without a RectTransform nothing moves.
 */
#include "outfits/ConceptController.h"

#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

void ConceptController::OnEnable() {
    _rf = GetComponent<engine::RectTransform>();
    if (!_rf) return;
    _oldPos = _rf->anchoredPosition();
    _rf->setAnchoredPosition(glm::vec2(0.0f));
    engine::Tween::AnchorPosY(*_rf, _oldPos.y, SpeedTime).SetDelay(TimeDelay);
}
