#pragma once
// Keeps the virtual cameras and brains: decides which virtual camera is live and, once per
// frame after every LateUpdate, updates the cameras' poses and then the brains.
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"

namespace engine {

class CameraSystem : public EngineSystem {
public:
    explicit CameraSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Phase phase) override;
    // Updates poses and brains now (the LateUpdate phase calls it; tests may too).
    void Step(float dt, float unscaledDt);

    void Register(VirtualCamera& camera);
    void Register(CameraBrain& brain);
    std::uint64_t NextActivation() { return ++activations_; }

    // The camera that should be live now: most recent activation frame, then priority,
    // then latest activation. Null when no virtual camera is active.
    VirtualCamera* Live() const;

private:
    Engine& engine_;
    std::vector<Ref<VirtualCamera>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    std::uint64_t activations_ = 0;
};

}  // namespace engine
