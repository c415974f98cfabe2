#include "outfits/SignsController.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

void SignsController::Start() {
    yPos = 1.3f;
    selectedBadge = 0;
}

void SignsController::updatePopUpState(bool /*isPopUpMode*/, int outfitScore) {
    engine::Transform& t = transform();
    glm::vec3 p = t.position();
    p.y = 0.0f;
    t.setPosition(p);
    const int badges = t.childCount();
    if (selectedBadge >= 0 && selectedBadge < badges) t.GetChild(selectedBadge)->gameObject().SetActive(false);
    engine::Log::Error("id sign " + std::to_string(outfitScore));
    // Totals of 22 and more give numbers past the badges a sign may carry: the sign then
    // holds up its last badge rather than reading past the list.
    int k = std::max(outfitScore - 1, 0);
    if (badges > 0) k = std::min(k, badges - 1);
    if (badges > 0) t.GetChild(k)->gameObject().SetActive(true);
    selectedBadge = k;
    engine::Tween::Kill(t);  // a rise still under way from an earlier call gives way
    engine::Tween::MoveY(t, yPos, 0.5f);
}
