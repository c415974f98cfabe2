/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchored position. Edges
 * are compared in canvas units, and MoveContent converts the resulting shift into the content's
 * parent space. Drags go through ScrollBy, which moves, clamps and then reports the new position;
 * setting a normalized position computes its target directly and reports it too.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ScrollRect::setContent(RectTransform* c) {
    content_ = c;
}
void ScrollRect::setViewport(RectTransform* v) {
    viewport_ = v;
}

// Falls back to this object's own rectangle when no viewport is set or the reference no longer
// resolves.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return glm::vec2(0.0f);
    const Rect cr = c->GetCanvasRect();
    const Rect vr = v->GetCanvasRect();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = cr.size()[axis] - vr.size()[axis];
        // Vertically 0 is the bottom and 1 the top. With content 300 high, a viewport of 100 and
        // the content's lower edge 50 below the viewport's, this is 50 / 200 = 0.25. Without room
        // to scroll it reports top and left, matching where Clamp puts small content.
        out[axis] = range > 0.0f ? (vr.min()[axis] - cr.min()[axis]) / range : (axis == 1 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::MoveContent(const glm::vec2& canvasDelta) {
    RectTransform* c = content();
    if (!c || (canvasDelta.x == 0.0f && canvasDelta.y == 0.0f)) return;
    // Canvas units into the content's parent space (scale only; lists do not turn).
    glm::vec2 scale(1.0f);
    if (const RectTransform* p = c->parentRect()) {
        const glm::mat3 m = p->CanvasMatrix();
        // The column lengths are the scale accumulated down to the parent: at scale 2, a canvas
        // shift of 10 becomes 5 anchored units. The lower limit below avoids dividing by zero for
        // a parent scaled to nothing.
        scale = glm::vec2(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
        scale = glm::max(scale, glm::vec2(1e-6f));
    }
    c->setAnchoredPosition(c->anchoredPosition() + canvasDelta / scale);
}

void ScrollRect::Clamp() {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return;
    const Rect cr = c->GetCanvasRect();
    const Rect vr = v->GetCanvasRect();
    // For larger content the lower edge may range from the viewport's top minus the content height
    // up to the viewport's bottom. With a viewport of 0 to 100 and a height of 300 that is -200 to
    // 0, so an edge at 20 is moved by -20.
    glm::vec2 fix(0.0f);
    // Too small to scroll: the content's top (left) edge sits on the viewport's.
    if (cr.height <= vr.height)
        fix.y = vr.max().y - cr.max().y;
    else
        fix.y = std::clamp(cr.min().y, vr.max().y - cr.height, vr.min().y) - cr.min().y;
    if (cr.width <= vr.width)
        fix.x = vr.min().x - cr.min().x;
    else
        fix.x = std::clamp(cr.min().x, vr.max().x - cr.width, vr.min().x) - cr.min().x;
    // A locked axis keeps its place, even one outside the limits.
    if (!horizontal) fix.x = 0.0f;
    if (!vertical) fix.y = 0.0f;
    MoveContent(fix);
}

// The inverse of normalizedPosition, with the input limited to 0..1. An axis without room to
// scroll is left alone, and the horizontal and vertical switches are not consulted.
void ScrollRect::setNormalizedPosition(const glm::vec2& p) {
    const RectTransform* c = content();
    const RectTransform* v = viewport();
    if (!c || !v) return;
    const Rect cr = c->GetCanvasRect();
    const Rect vr = v->GetCanvasRect();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = cr.size()[axis] - vr.size()[axis];
        if (range <= 0.0f) continue;
        const float wanted = vr.min()[axis] - std::clamp(p[axis], 0.0f, 1.0f) * range;
        delta[axis] = wanted - cr.min()[axis];
    }
    MoveContent(delta);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(const glm::vec2& canvasDelta) {
    MoveContent({horizontal ? canvasDelta.x : 0.0f, vertical ? canvasDelta.y : 0.0f});
    Clamp();
    // Reports the position after clamping, and does so even when the limits cancelled the whole
    // move.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* v = viewport();
    // The drag delta is in screen pixels and is converted through the root canvas; without a
    // canvas it is used as it is.
    const Canvas* cv = v ? v->canvas() : nullptr;
    ScrollBy(cv ? cv->ScreenToCanvas(e.delta) : e.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine
