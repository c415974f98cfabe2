#pragma once
// Haptic feedback: an emphasis pulse with amplitude and frequency, and a heavy-impact
// preset. The desktop installs controller rumble; the default records the requests (tests
// read them) and writes a debug line.
#include <memory>
#include <vector>

namespace engine {

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Emphasis(float amplitude, float frequency) = 0;
    virtual void HeavyImpact() = 0;

    static HapticsService& Current();
    static void Install(std::unique_ptr<HapticsService> service);
    static void Reset();  // back to a fresh recording service
};

// Keeps every request; the default service.
class RecordingHaptics : public HapticsService {
public:
    struct Pulse {
        float amplitude;
        float frequency;
        bool heavy;
    };
    void Emphasis(float amplitude, float frequency) override;
    void HeavyImpact() override;
    const std::vector<Pulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    std::vector<Pulse> pulses_;
};

}  // namespace engine
