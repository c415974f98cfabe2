#pragma once
// The UI of one engine: the screen size, the canvases, their layout into a drawing list,
// hit-testing of the pointer and the text metrics. Tests, the automation driver and the
// desktop renderer all read the same layout.
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/ui/UiTypes.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct TextMetrics {
    // Width of one glyph (UTF-8) and height of a line, in canvas units; empty: headless rule.
    std::function<float(std::string_view glyph, int fontSize, bool bold)> advance;
    std::function<float(int fontSize)> lineHeight;

    float Advance(std::string_view glyph, int fontSize, bool bold) const {
        return advance ? advance(glyph, fontSize, bold) : static_cast<float>(fontSize) * 0.55f;
    }
    float LineHeight(int fontSize) const {
        return lineHeight ? lineHeight(fontSize) : static_cast<float>(fontSize) * 1.2f;
    }
};

// One graphic to draw, bottom first.
struct UiDrawItem {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    glm::mat3 toCanvas{1.0f};  // the graphic's own space (origin at its pivot) to canvas units
    float scaleFactor = 1.0f;  // canvas units to screen pixels
    Rect rect;                 // the graphic's rectangle in its own space
    bool clipped = false;
    Rect clip;                 // canvas units, when clipped
    float alpha = 1.0f;        // the canvas groups' alpha above it, multiplied
    bool raycastable = false;  // would take the pointer
};

// A graphic under the pointer.
struct UiHit {
    Ref<Graphic> graphic;
    Ref<GameObject> object;
    Ref<Canvas> canvas;
    glm::vec2 canvasPoint{0.0f};
    explicit operator bool() const { return static_cast<bool>(graphic); }
};

class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // Screen size in pixels (default: the reference resolution, 1080x1920).
    glm::vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(const glm::vec2& pixels);

    // Reference-canvas units (a 1080x1920 canvas matched by width, as the game's canvases
    // are) to screen pixels and back: what the driver's and the frontend's pointer use.
    float referenceScale() const;
    glm::vec2 ReferenceToScreen(const glm::vec2& units) const { return units * referenceScale(); }
    glm::vec2 ScreenToReference(const glm::vec2& pixels) const { return pixels / referenceScale(); }

    // Root canvases that are active, bottom first (sorting order, then creation order).
    std::vector<Canvas*> ActiveCanvases() const;
    // Lays out every active screen-space canvas and lists its graphics, bottom first.
    void BuildDrawList(std::vector<UiDrawItem>& out);
    // Every graphic that takes the pointer at a screen pixel, topmost first.
    std::vector<UiHit> RaycastAll(const glm::vec2& pixels);
    UiHit RaycastTop(const glm::vec2& pixels);

    const TextMetrics& textMetrics() const { return metrics_; }
    void SetTextMetrics(TextMetrics metrics) { metrics_ = std::move(metrics); }

    // Canvas creation: returns its creation order.
    long long Register(Canvas& canvas);

    // A laid-out graphic (inside one call; raw pointers are not kept).
    struct Laid {
        Graphic* graphic;
        glm::mat3 m;
        Rect rect;
        Rect clip;
        bool clipped;
        float alpha;
        bool blocks;
    };
    // Lays out one canvas into `out`, bottom first.
    void Layout(Canvas& canvas, std::vector<Laid>& out);

private:
    struct State {
        Rect clip;
        bool clipped = false;
        float alpha = 1.0f;
        bool blocks = true;
    };
    void Visit(GameObject& go, const Rect& parentRect, const glm::mat3& parentM, State st, std::vector<Laid>& out);
    static void TakeParts(const RectTransform& rt, const glm::mat3& m, const Rect& r, State& st,
                          std::vector<Laid>& out);
    template <class Fn>
    void Raycast(const glm::vec2& pixels, Fn onHit);

    Engine& engine_;
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    std::vector<Ref<Canvas>> canvases_;
    long long nextOrder_ = 0;
    TextMetrics metrics_;
    std::vector<Laid> scratch_;
};

}  // namespace engine
