/*
 * Finds a graphic's rectangle on its own object and, through it, the canvas; without a rectangle
 * both are null.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    const RectTransform* r = rectTransform();
    return r ? r->canvas() : nullptr;
}

}  // namespace engine
