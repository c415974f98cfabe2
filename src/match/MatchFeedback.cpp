/*
 * Reads the vibration switch at each call, so a changed setting applies from the next pulse.
 */
#include "match/MatchFeedback.h"

#include "persistence/ConstrainsProperty.h"
#include "platform/services/Haptics.h"

namespace dressup {

void PlayEmphasisHaptic() {
    if (!ConstrainsProperty::IsVibrateOn()) return;
    engine::HapticsService::Current().Emphasis(0.85f, 0.05f);
}

}  // namespace dressup
