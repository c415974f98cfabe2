#pragma once
// Small value types of the UI canvas.
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: x, y its lower-left corner (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    // Edges included: a point on the border is inside.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect FromMinMax(const glm::vec2& lo, const glm::vec2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
