#pragma once
// The root of a UI tree. A screen-space canvas is laid out in canvas units: its rectangle
// is the screen divided by the scale factor, which fits the reference resolution (1080x1920,
// portrait) to the screen by its width, its height, or a blend (`matchWidthOrHeight`, 0 the
// width, 1 the height, blended in log space). On a screen of the reference size a canvas
// unit is a pixel. The screen size belongs to the UI system (UiSystem::SetScreenSize, set by
// the desktop frontend; the reference size by default).
//
// Canvases draw in `sortingOrder` (then creation order), later ones on top; the topmost
// takes the pointer first. A world-space canvas keeps its own size (sizeDelta) and is not
// hit by the screen pointer.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    Canvas() = default;

    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    CanvasRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(CanvasRenderMode mode);
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const glm::vec2& r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit (1 for a world-space canvas).
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units.
    glm::vec2 size() const;
    glm::vec2 screenSize() const;
    glm::vec2 ScreenToCanvas(const glm::vec2& pixels) const { return pixels / scaleFactor(); }
    glm::vec2 CanvasToScreen(const glm::vec2& units) const { return units * scaleFactor(); }

    // The canvas's own rectangle (added at creation when missing).
    RectTransform& rectTransform() const;
    // Places the canvas object and writes every element position again (after a change of
    // size). The UI system calls it when the screen size changes.
    void Relayout();
    long long order() const { return order_; }

    void Awake() override;

private:
    template <class Fn>
    void Resize(Fn fn);

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
    glm::vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0.0f;
    int sortingOrder_ = 0;
    long long order_ = 0;
};

// Makes a screen-space canvas object with its rectangle, as a root of the active scene.
Canvas& CreateCanvas(std::string name);

}  // namespace engine
