/*
 * Turns anchors, pivot, size and anchored position into rectangles, and keeps the anchored
 * position in step with the local position held by the Transform. Two operations carry that link:
 * Sync reads an outside Transform edit back into the anchored position, and Push writes the
 * computed pivot position out. A layout change has to sync first, under the old rectangles, then
 * alter its fields, then push itself and its descendants. Canvas-space queries start at the
 * topmost rectangle and compose matrices down to the element, so even these const calls may update
 * Transforms on the way.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace engine {

namespace ui {

glm::mat3 Translate(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Scale is applied to the columns of the rotation, so a point is scaled first, then turned, then
// moved. The translation is the caller's `lp`, not the Transform's own position, which lets the
// layout pass in a freshly computed place. An exact identity rotation skips the quaternion
// conversion.
glm::mat3 LocalMatrix(const Transform& t, const glm::vec2& lp) {
    const glm::quat& q = t.localRotation();
    const glm::vec3& s = t.localScale();
    glm::mat3 m(1.0f);
    if (q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
        m[0] = glm::vec3(s.x, 0.0f, 0.0f);
        m[1] = glm::vec3(0.0f, s.y, 0.0f);
    } else {
        // The turned plane seen straight on: the x, y part of the rotation.
        const glm::mat3 r = glm::mat3_cast(q);
        m[0] = glm::vec3(r[0][0] * s.x, r[0][1] * s.x, 0.0f);
        m[1] = glm::vec3(r[1][0] * s.y, r[1][1] * s.y, 0.0f);
    }
    m[2] = glm::vec3(lp, 1.0f);
    return m;
}

// All four corners are transformed because a rotation can make any of them the extreme one. The
// result is the enclosing upright box: a 2x2 square turned by 45 degrees about its centre comes
// out about 2.83 wide.
Rect Bounds(const glm::mat3& m, const Rect& r) {
    const glm::vec2 c[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec2& p : c) {
        const glm::vec2 w(m * glm::vec3(p, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Rect::FromMinMax(lo, hi);
}

// Undoes the translation, then applies the inverse of the 2x2 part. With scale 2 and translation
// (10, 0), the point (14, 0) becomes px = 4, det = 4 and local x = 2 * 4 / 4 = 2, which is tested
// against the unscaled rectangle.
bool InverseContains(const glm::mat3& m, const Rect& r, const glm::vec2& p) {
    const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing: not there to hit
    const float px = p.x - m[2][0], py = p.y - m[2][1];
    const glm::vec2 local((d * px - c * py) / det, (-b * px + a * py) / det);
    return r.Contains(local);
}

}  // namespace ui

// Looks only at the immediate parent. A plain object without a RectTransform in between ends the
// chain, and the element below it is then laid out as a root.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& comps = gameObject().components();
    const Component* last = comps.empty() ? nullptr : comps.back().get();
    // A reference that was set but no longer resolves. One that was never set has no token, so
    // lacking a mask, for example, does not force a rebuild on each call.
    auto lost = [](const auto& ref) { return ref.token() && !ref; };
    if (comps.size() != partsCount_ || last != partsLast_ || lost(parts_.graphic) || lost(parts_.group) ||
        lost(parts_.mask) || lost(parts_.canvas)) {
        parts_ = {};
        for (const auto& c : comps) {
            // Components awaiting destruction are passed over here but still included in
            // partsCount_, so their later removal changes the count and causes another rebuild.
            // The first live component of each kind wins.
            if (c->destroyRequested()) continue;
            Component* p = c.get();
            if (!parts_.graphic)
                if (auto* g = dynamic_cast<Graphic*>(p)) parts_.graphic = g;
            if (!parts_.group)
                if (auto* g = dynamic_cast<CanvasGroup*>(p)) parts_.group = g;
            if (!parts_.mask)
                if (auto* m = dynamic_cast<RectMask2D*>(p)) parts_.mask = m;
            if (!parts_.canvas)
                if (auto* cv = dynamic_cast<Canvas*>(p)) parts_.canvas = cv;
        }
        partsCount_ = comps.size();
        partsLast_ = last;
    }
    return parts_;
}

// With anchors 0 and 1, a parent 400 wide and a sizeDelta of -20, the width is 1 * 400 - 20 = 380.
// With equal anchors the parent drops out and sizeDelta is the size.
glm::vec2 RectTransform::SizeIn(const Rect& pr) const {
    return (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
}

// The point that anchoredPosition is measured from, in the parent's space. A parent 200 wide with
// pivot 0.5 spans -100 to 100; anchors 0.25 and 0.75 then lie at -50 and 50, and a pivot of 0
// picks -50. It does not depend on sizeDelta_.
glm::vec2 RectTransform::AnchorReference(const Rect& pr) const {
    const glm::vec2 lo = pr.min() + anchorMin_ * pr.size();
    const glm::vec2 hi = pr.min() + anchorMax_ * pr.size();
    return lo + (hi - lo) * pivot_;
}

Rect RectTransform::RectIn(const Rect& pr) const {
    const glm::vec2 size = SizeIn(pr);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRectNow() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// Recurses up the parents, so the value follows the current fields without a layout pass. At the
// top of the chain the anchors play no part: a screen-space canvas supplies the size, otherwise
// sizeDelta_ is the size.
Rect RectTransform::rect() const {
    glm::vec2 size;
    if (const RectTransform* p = parentRect()) {
        return RectIn(p->rect());
    } else if (const Canvas* c = parts().canvas.get(); c && c->renderMode() == CanvasRenderMode::ScreenSpace) {
        size = c->size();
    } else {
        size = sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// On the first call the anchored position wins and overwrites the Transform. Later, a local
// position or parent that differs from the last write counts as an outside edit: with the anchor
// reference at 50, moving the Transform from 60 to 80 turns an anchored 10 into 30. A changed
// parent rectangle alone is not an edit, so the anchored position survives it.
void RectTransform::Sync(const Rect& pr) const {
    const Transform& t = transform();
    if (!synced_) {
        Push(pr);
        return;
    }
    const glm::vec2 lp(t.localPosition());
    if (lp != written_ || t.parent() != writtenParent_) {
        anchoredPosition_ = lp - AnchorReference(pr);
        written_ = lp;
        writtenParent_ = t.parent();
    }
}

void RectTransform::Push(const Rect& pr) const {
    Transform& t = transform();
    const glm::vec2 lp = AnchorReference(pr) + anchoredPosition_;
    // Local z belongs to others and is carried over. The setter is skipped when x and y already
    // match, but the bookkeeping below is still refreshed, or a later Sync could mistake this
    // state for an outside edit.
    const glm::vec3& old = t.localPosition();
    if (old.x != lp.x || old.y != lp.y) t.setLocalPosition(glm::vec3(lp, old.z));
    written_ = lp;
    writtenParent_ = t.parent();
    synced_ = true;
}

glm::vec2 RectTransform::LayoutIn(const Rect& pr) const {
    Sync(pr);
    const glm::vec2 lp = AnchorReference(pr) + anchoredPosition_;
    if (lp != written_) Push(pr);  // the parent's rectangle changed under it
    return lp;
}

namespace {
template <class Fn>
void ForChildRects(const RectTransform& rt, Fn fn) {
    // Children without a RectTransform are skipped together with whatever lies below them.
    for (Transform* c : rt.transform().children())
        if (RectTransform* child = c->gameObject().GetComponent<RectTransform>()) fn(*child);
}
}  // namespace

void RectTransform::SyncChildren() const {
    const Rect mine = rect();
    ForChildRects(*this, [&](RectTransform& c) {
        c.Sync(mine);
        c.SyncChildren();
    });
}

// Overwrites the positions below from the anchored ones, so a Transform edit not yet read by
// SyncChildren is lost here. It descends through the whole rectangle tree because a resized child
// moves the anchors of its own children in turn.
void RectTransform::PushChildren() const {
    const Rect mine = rect();
    ForChildRects(*this, [&](RectTransform& c) {
        c.Push(mine);
        c.PushChildren();
    });
}

void RectTransform::SyncSubtree() const {
    Sync(ParentRectNow());
    SyncChildren();
}

// Leaves this element's own Transform alone and writes only its descendants.
void RectTransform::RefreshSubtree() const {
    PushChildren();
}

template <class Fn>
void RectTransform::ChangeLayout(Fn fn) {
    // One parent rectangle serves both Sync and Push, since `fn` alters only this element's fields
    // and those do not affect the parent's size. Skipping the first Sync would let Push overwrite
    // a pending Transform edit.
    const Rect pr = ParentRectNow();
    Sync(pr);
    SyncChildren();  // outside edits are read under the old layout
    fn();
    Push(pr);
    PushChildren();
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync(ParentRectNow());
    return anchoredPosition_;
}

// The children need no push: their positions are relative to this element's pivot, and moving it
// changes neither its size nor its pivot.
void RectTransform::setAnchoredPosition(const glm::vec2& v) {
    const Rect pr = ParentRectNow();
    Sync(pr);
    anchoredPosition_ = v;
    Push(pr);
}

void RectTransform::setAnchorMin(const glm::vec2& v) {
    ChangeLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(const glm::vec2& v) {
    ChangeLayout([&] { anchorMax_ = v; });
}
void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(const glm::vec2& v) {
    ChangeLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(const glm::vec2& v) {
    // An unchanged size avoids walking the subtree twice.
    if (v == sizeDelta_) return;
    ChangeLayout([&] { sizeDelta_ = v; });
}

// With an anchored position of 10, a sizeDelta of 100 and a pivot of 0.5, offsetMin is 10 - 50 =
// -40 and offsetMax is 10 + 50 = 60.
glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

// Moves the lower-left corner while the upper-right one stays. Going from -40 to -20 with pivot
// 0.5, sizeDelta 100 and position 10 gives offset 20, sizeDelta 80 and position 20, so offsetMax
// is still 20 + 40 = 60.
void RectTransform::setOffsetMin(const glm::vec2& v) {
    const glm::vec2 offset = v - offsetMin();
    ChangeLayout([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    });
}

// The mirror case: the position shifts by the pivot's share of the growth, which keeps offsetMin
// where it was.
void RectTransform::setOffsetMax(const glm::vec2& v) {
    const glm::vec2 offset = v - offsetMax();
    ChangeLayout([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += offset * pivot_;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    ENGINE_ASSERT(axis == 0 || axis == 1, "SetSizeWithCurrentAnchors: axis 0 is the width, 1 the height");
    const Rect pr = ParentRectNow();
    const float parentSize = axis == 0 ? pr.width : pr.height;
    glm::vec2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta. To be 300 wide with anchors 0 and 1 in a parent of
    // 400, sizeDelta becomes 300 - 400 = -100.
    sd[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * parentSize;
    setSizeDelta(sd);
}

// The pivot is kept; with no offsets the rectangle covers the parent whatever the pivot is.
void RectTransform::Stretch() {
    ChangeLayout([&] {
        anchorMin_ = glm::vec2(0.0f);
        anchorMax_ = glm::vec2(1.0f);
        sizeDelta_ = glm::vec2(0.0f);
        anchoredPosition_ = glm::vec2(0.0f);
    });
}

glm::mat3 RectTransform::CanvasMatrix() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    const RectTransform& root = *chain.back();
    Rect pr = root.rect();
    glm::mat3 m = ui::Translate(-pr.min());  // the root's lower-left corner is the origin
    // Runs from the root's child down to this element, and not at all for a root. Parents must
    // come first, since each LayoutIn needs the rectangle just computed above it. The root's own
    // position, rotation and scale are left out of the matrix.
    for (std::size_t i = chain.size() - 1; i-- > 0;) {
        const RectTransform& r = *chain[i];
        m = m * ui::LocalMatrix(r.transform(), r.LayoutIn(pr));
        pr = r.RectIn(pr);
    }
    return m;
}

Rect RectTransform::GetCanvasRect() const {
    return ui::Bounds(CanvasMatrix(), rect());
}

Rect RectTransform::GetScreenRect() const {
    const Rect r = GetCanvasRect();
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// Tests in the element's own space, so a point inside the upright bounds but outside a turned
// rectangle does not count.
bool RectTransform::ContainsCanvasPoint(const glm::vec2& p) const {
    return ui::InverseContains(CanvasMatrix(), rect(), p);
}

// Only the topmost rectangle is asked; a Canvas on an element further down is ignored.
Canvas* RectTransform::canvas() const {
    const RectTransform* r = this;
    while (const RectTransform* p = r->parentRect()) r = p;
    return r->parts().canvas.get();
}

void RectTransform::SetParent(RectTransform* parent, bool keepScreenPlace) {
    Transform* target = parent ? &parent->transform() : nullptr;
    if (!keepScreenPlace) {
        anchoredPosition();  // read any Transform edit first
        transform().SetParent(target, false);
        // Records the new parent along with the position. Otherwise the next Sync would take the
        // parent change for an outside edit and recompute the anchored position.
        Push(ParentRectNow());
        return;
    }
    // The pivot is the origin of the element's own space, so this is its place in canvas units.
    // Place, size and child edits must all be read before the parent changes, as each depends on
    // the old layout.
    const glm::vec2 place(CanvasMatrix() * glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec2 oldSize = size();
    SyncChildren();
    transform().SetParent(target, true);
    if (parent) {
        // Canvas units rather than world ones: the canvas object need not sit at its place.
        const glm::mat3 inv = glm::inverse(parent->CanvasMatrix());
        const glm::vec2 lp(inv * glm::vec3(place, 1.0f));
        const glm::vec3& old = transform().localPosition();
        transform().setLocalPosition(glm::vec3(lp, old.z));
    }
    // Sync can run before sizeDelta_ is corrected because the anchor reference depends on the
    // anchors and pivot, not on the size. The children are pushed last, once the size is final.
    const Rect pr = ParentRectNow();
    Sync(pr);                                                      // adopts the new place
    sizeDelta_ = oldSize - (anchorMax_ - anchorMin_) * pr.size();  // and keeps the size
    PushChildren();
}

RectTransform& CreateRect(std::string name, Transform* parent) {
    GameObject& go = Engine::Current().CreateGameObject(std::move(name), parent);
    return go.AddComponent<RectTransform>();
}

RectTransform& CreateRect(std::string name, RectTransform& parent) {
    return CreateRect(std::move(name), &parent.transform());
}

}  // namespace engine
