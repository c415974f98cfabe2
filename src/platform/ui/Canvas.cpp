/*
 * Derives a canvas's scale and size from the UI system's screen size, and places the canvas object
 * and its elements to match. Setters that affect the size go through Resize(), which ends in
 * Relayout(). Awake() registers the canvas for its creation order and lays it out for the first
 * time.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {
UiSystem& Ui(const Component& c) {
    return c.gameObject().scene().engine().system<UiSystem>();
}
}  // namespace

float Canvas::scaleFactor() const {
    if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.0f;
    // At least one pixel a side, which keeps the logarithms below finite.
    const glm::vec2 screen = glm::max(Ui(*this).screenSize(), glm::vec2(1.0f));
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms gives a geometric mean: twice the reference width at the reference
    // height gives logs 1 and 0, so a match of 0.5 scales by about 1.41.
    return std::exp2(logW + (logH - logW) * match_);
}

glm::vec2 Canvas::size() const {
    if (renderMode_ == CanvasRenderMode::WorldSpace) return rectTransform().sizeDelta();
    return glm::max(Ui(*this).screenSize(), glm::vec2(1.0f)) / scaleFactor();
}

glm::vec2 Canvas::screenSize() const {
    return Ui(*this).screenSize();
}

RectTransform& Canvas::rectTransform() const {
    if (RectTransform* r = GetComponent<RectTransform>()) return *r;
    return gameObject().AddComponent<RectTransform>();
}

template <class Fn>
void Canvas::Resize(Fn fn) {
    // Runs while the old settings still hold, because `fn` changes the size the subtree is laid
    // out against.
    rectTransform().SyncSubtree();
    fn();
    Relayout();
}

void Canvas::setRenderMode(CanvasRenderMode mode) {
    Resize([&] { renderMode_ = mode; });
}

void Canvas::setReferenceResolution(const glm::vec2& r) {
    ENGINE_ASSERT(r.x > 0.0f && r.y > 0.0f, "a canvas reference resolution needs a positive width and height");
    Resize([&] { referenceResolution_ = r; });
}

void Canvas::setMatchWidthOrHeight(float match) {
    Resize([&] { match_ = std::clamp(match, 0.0f, 1.0f); });
}

void Canvas::Relayout() {
    RectTransform& rt = rectTransform();
    // A world-space canvas, or one inside another rectangle, keeps its place and only has its
    // subtree refreshed.
    if (renderMode_ == CanvasRenderMode::ScreenSpace && !rt.parentRect()) {
        // The canvas object sits where its lower-left corner is the world origin, so world
        // positions of its elements read in canvas units.
        const Rect r = rt.rect();
        if (transform().parent()) {
            // A rectangle starting at (-540, -960) moves the object to (540, 960). Under a plain
            // parent this is set as a world position, keeping z.
            transform().setPosition(glm::vec3(-r.x, -r.y, transform().position().z));
            rt.anchoredPosition();  // adopts the place
        } else {
            rt.setAnchoredPosition({-r.x, -r.y});
        }
    }
    rt.RefreshSubtree();
}

void Canvas::Awake() {
    rectTransform();
    order_ = Ui(*this).Register(*this);
    Relayout();
}

Canvas& CreateCanvas(std::string name) {
    GameObject& go = Engine::Current().CreateGameObject(std::move(name));
    go.AddComponent<RectTransform>();
    return go.AddComponent<Canvas>();
}

}  // namespace engine
