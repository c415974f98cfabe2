/*
 * Holds the current haptics service in one static slot, filled with a recorder when Current()
 * finds it empty.
 */
#include "platform/services/Haptics.h"

namespace engine {

namespace {
std::unique_ptr<HapticsService>& Slot() {
    static std::unique_ptr<HapticsService> service;  // built on first use
    return service;
}
}  // namespace

HapticsService& HapticsService::Current() {
    auto& s = Slot();
    if (!s) s = std::make_unique<RecordingHaptics>();
    return *s;
}

void HapticsService::Install(std::unique_ptr<HapticsService> service) { Slot() = std::move(service); }
// Replaces the old service at once, so references taken from Current() before this must not be
// used afterwards.
void HapticsService::Reset() { Slot() = std::make_unique<RecordingHaptics>(); }

void RecordingHaptics::Emphasis(float amplitude, float frequency) { pulses_.push_back({amplitude, frequency, false}); }
// The flag tells this apart from Emphasis(1, 1).
void RecordingHaptics::HeavyImpact() { pulses_.push_back({1.0f, 1.0f, true}); }

}  // namespace engine
