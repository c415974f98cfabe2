#pragma once
// Lays the runway on the match's first frame: one platform part per outfit station of the
// current level, in a straight line, then the end platform with the finish.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

class MidPlatformController;

class PlatformManager : public engine::Component {
public:
    void Start() override;

    // Scene-set fields.
    engine::Prefab platformPartObj;
    engine::Prefab endPlatformObj;
    int platformCount = 3;
    glm::vec3 platformChildOffset{0.0f, 0.0f, 15.0f};

    const std::vector<engine::Ref<MidPlatformController>>& stations() const { return midPlatformController; }
    engine::Ref<engine::GameObject> endPlatform() const { return _endPlatform; }

private:
    glm::vec3 currentPlatformPos{0.0f};
    std::vector<engine::Ref<MidPlatformController>> midPlatformController;
    engine::Ref<engine::GameObject> _endPlatform;
};
