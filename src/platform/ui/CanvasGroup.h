#pragma once
// Settings for a whole UI subtree: its alpha multiplies every graphic below; when not
// `interactable` no button or field below takes input; when not `blocksRaycasts` the
// graphics below are transparent to the pointer. Groups nest unless `ignoreParentGroups`.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Fade support (Tween::Fade): the group's alpha as a colour's alpha.
    glm::vec4 color() const { return {1.0f, 1.0f, 1.0f, alpha_}; }
    void setColor(const glm::vec4& c) { setAlpha(c.a); }

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
