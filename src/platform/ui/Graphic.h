#pragma once
// A drawn UI element (image or text) on a RectTransform. One graphic per object. Hidden
// objects and disabled graphics are neither drawn nor hit; a graphic with `raycastTarget`
// off is drawn but lets the pointer through.
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

private:
    Color color_ = colors::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
