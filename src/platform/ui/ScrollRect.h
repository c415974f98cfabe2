#pragma once
// A scroll list: dragging moves `content` inside `viewport` (the object's own rectangle
// unless set) along the enabled axes, kept inside its bounds. The position reads 0..1 per
// axis: horizontal 0 shows the left end, vertical 1 the top (a list starts at 1). Put a
// RectMask2D on the viewport to clip the cards outside it. No inertia: the list stops when
// the pointer does.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    Event<glm::vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c);
    RectTransform* viewport() const;
    void setViewport(RectTransform* v);

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(const glm::vec2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }
    // Moves the content by canvas units (as a drag would), kept inside its bounds.
    void ScrollBy(const glm::vec2& canvasDelta);
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void MoveContent(const glm::vec2& canvasDelta);
    void Clamp();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
};

}  // namespace engine
