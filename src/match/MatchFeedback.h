#pragma once
// Haptic feedback of the match, behind the vibration switch.

namespace dressup {

// Emphasis pulse (amplitude 0.85, frequency 0.05) when the vibration switch is on.
void PlayEmphasisHaptic();

}  // namespace dressup
