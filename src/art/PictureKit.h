#pragma once
// Helpers shared by the picture files: a canvas in 100-unit coordinates, round badges,
// glossy highlights and stroked digits.
#include <numbers>

#include "art/Canvas.h"
#include "art/Pictures.h"

namespace art::pic {

constexpr float kPi = std::numbers::pi_v<float>;

// A picture's canvas and `u`: pixels per unit of a box 100 units high, so shapes are written
// in 0..100 coordinates whatever the size (the distance-field edges need no oversampling).
struct Big {
    Canvas canvas;
    float u;
    Big(int width, int height) : canvas(width, height), u(static_cast<float>(height) / 100.0f) {}
    explicit Big(int size) : Big(size, size) {}
    glm::vec2 P(float x, float y) const { return glm::vec2(x, y) * u; }
    Image Done() const { return canvas.ToImage(); }
};

// A round badge: soft drop shadow, a gradient disc from `light` (top) to `dark`, a white rim
// and a glossy cap, in the 0..100 box of `b`.
void RoundBadge(Big& b, const Color& light, const Color& dark, float radius = 44.0f);
// The glossy light band over the top of a shape of the given bounds (0..100 units).
void Gloss(Big& b, glm::vec2 min, glm::vec2 max, float radius, float strength = 0.35f);
// Digits drawn as rounded strokes: `height` units tall, centred on `centre`; an outline of
// `outline` colour under the fill.
void DrawNumber(Big& b, int number, glm::vec2 centre, float height, const Color& fill, const Color& outline);

}  // namespace art::pic
