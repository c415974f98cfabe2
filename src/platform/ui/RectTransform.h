#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle:
//   size            = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot position  = lerp(anchor min point, anchor max point, pivot) + anchoredPosition
// in the parent's space, whose origin is the parent's pivot. The pivot position is kept in
// the object's Transform (local x, y), so world positions, Transform tweens and re-parenting
// with the world position kept all work on UI elements; an edit made through the Transform
// is read back into `anchoredPosition` when next looked at. Rotation and scale come from
// the Transform and turn and scale the rectangle about its pivot.
//
// Canvas units: the root canvas's rectangle, origin bottom-left, y up (1080x1920 on a
// screen of the reference size; see Canvas). Children are drawn in order, later ones on top.
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class UiSystem;

class RectTransform : public Component {
public:
    RectTransform() = default;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(const glm::vec2& v);
    void setAnchorMax(const glm::vec2& v);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& v);
    void setAnchoredPosition(const glm::vec2& v);
    void setSizeDelta(const glm::vec2& v);
    // The lower-left and upper-right corners relative to the anchor points.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(const glm::vec2& v);
    void setOffsetMax(const glm::vec2& v);
    // Sets the width (axis 0) or height (axis 1) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    // The rectangle in its own space (origin at the pivot), before rotation and scale.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }

    // The final rectangle in canvas units (origin bottom-left, y up): the bounds of the
    // rectangle after every rotation and scale above it.
    Rect GetCanvasRect() const;
    // The same in screen pixels.
    Rect GetScreenRect() const;
    // Whether a canvas point lies on the (possibly turned) rectangle.
    bool ContainsCanvasPoint(const glm::vec2& p) const;
    // Own space (origin at the pivot) to canvas units.
    glm::mat3 CanvasMatrix() const;
    // The root canvas above (or on) this element, or null.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // Re-parents under `parent`, keeping the place and size on screen (or else the anchored
    // position and sizeDelta).
    void SetParent(RectTransform* parent, bool keepScreenPlace = true);

    // Around a change that moves every anchor below this element (the canvas size): reads
    // Transform edits of the subtree under the old layout, then writes every position below
    // again from the anchored positions.
    void SyncSubtree() const;
    void RefreshSubtree() const;

    // ---- used by the UI system's layout pass
    struct Parts {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<RectMask2D> mask;
        Ref<Canvas> canvas;
    };
    const Parts& parts() const;
    // Own rectangle inside a parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    // The local pivot position for a parent rectangle; adopts Transform edits first.
    glm::vec2 LayoutIn(const Rect& parentRect) const;
    // The last layout pass's result (canvas matrix and own rectangle).
    const glm::mat3& cachedMatrix() const { return cachedMatrix_; }
    const Rect& cachedRect() const { return cachedRect_; }
    void SetCached(const glm::mat3& m, const Rect& r) const {
        cachedMatrix_ = m;
        cachedRect_ = r;
    }

private:
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectNow() const;
    glm::vec2 SizeIn(const Rect& parentRect) const;
    void Sync(const Rect& parentRect) const;  // reads a Transform edit back, or writes the first time
    void Push(const Rect& parentRect) const;  // writes the pivot position into the Transform
    void SyncChildren() const;
    void PushChildren() const;
    template <class Fn>
    void ChangeLayout(Fn fn);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::vec2 anchoredPosition_{0.0f};
    // What was last written into the Transform, to tell an outside edit from our own.
    mutable bool synced_ = false;
    mutable glm::vec2 written_{0.0f};
    mutable const Transform* writtenParent_ = nullptr;

    mutable Parts parts_;
    mutable std::size_t partsCount_ = 0;
    mutable const Component* partsLast_ = nullptr;
    mutable glm::mat3 cachedMatrix_{1.0f};
    mutable Rect cachedRect_;
};

// Makes a UI element: a game object with a RectTransform under `parent` (null: a root).
RectTransform& CreateRect(std::string name, Transform* parent);
RectTransform& CreateRect(std::string name, RectTransform& parent);

namespace ui {
// 2D affine helpers over 3x3 matrices (column-major, glm).
glm::mat3 Translate(const glm::vec2& t);
glm::mat3 LocalMatrix(const Transform& t, const glm::vec2& localPosition);
Rect Bounds(const glm::mat3& m, const Rect& r);
bool InverseContains(const glm::mat3& m, const Rect& r, const glm::vec2& p);
}  // namespace ui

}  // namespace engine
