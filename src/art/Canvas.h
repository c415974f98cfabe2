#pragma once
// A small anti-aliased 2D rasteriser for the game's pictures (selector cards, icons, emoji
// faces, the UI skin). Shapes are signed distance fields, so edges get exact coverage and
// strokes, rings and soft shadows come for free. Pixel (0, 0) is the top-left corner; pixel
// centres lie at half-integers.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "art/Color.h"

namespace art {

// Straight-alpha RGBA8, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color c0{1.0f}, c1{1.0f};
    glm::vec2 p0{0.0f}, p1{0.0f};  // linear: from p0 (c0) to p1 (c1); radial: centre p0, radius p1.x
    float opacity = 1.0f;

    static Paint Solid(const Color& c) { return Paint{Kind::Solid, c, c, {}, {}, 1.0f}; }
    static Paint Linear(const glm::vec2& a, const Color& ca, const glm::vec2& b, const Color& cb) {
        return Paint{Kind::Linear, ca, cb, a, b, 1.0f};
    }
    static Paint Radial(const glm::vec2& centre, float radius, const Color& inner, const Color& outer) {
        return Paint{Kind::Radial, inner, outer, centre, glm::vec2(radius, 0.0f), 1.0f};
    }
    Paint WithOpacity(float o) const {
        Paint p = *this;
        p.opacity = o;
        return p;
    }
    Color At(const glm::vec2& p) const;
};

// Signed distance (pixels, negative inside) of a shape.
using Sdf = std::function<float(const glm::vec2&)>;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Any shape: `sdf` with its bounds; `softness` widens the edge (1 = crisp anti-aliasing,
    // larger = a blurred edge for shadows and glows).
    void Fill(const Sdf& sdf, glm::vec2 boundsMin, glm::vec2 boundsMax, const Paint& paint, float softness = 1.0f);

    void FillCircle(const glm::vec2& c, float r, const Paint& paint, float softness = 1.0f);
    void FillEllipse(const glm::vec2& c, const glm::vec2& radii, const Paint& paint, float rotation = 0.0f,
                     float softness = 1.0f);
    void FillRoundRect(const glm::vec2& min, const glm::vec2& max, float radius, const Paint& paint,
                       float softness = 1.0f);
    void StrokeRoundRect(const glm::vec2& min, const glm::vec2& max, float radius, float width, const Paint& paint);
    void FillPolygon(std::span<const glm::vec2> points, const Paint& paint, float softness = 1.0f);
    // Round caps and joins.
    void StrokePolyline(std::span<const glm::vec2> points, float width, const Paint& paint, bool closed = false,
                        float softness = 1.0f);
    void StrokeCircle(const glm::vec2& c, float r, float width, const Paint& paint);
    // Angles in radians, 0 = +x, growing clockwise on screen (y points down).
    void StrokeArc(const glm::vec2& c, float r, float a0, float a1, float width, const Paint& paint);
    // Draws an image scaled into the rectangle with bilinear filtering.
    void DrawImage(const Image& image, const glm::vec2& min, const glm::vec2& max, float opacity = 1.0f);
    void Clear(const Color& c);

    Image ToImage() const;
    // A half-size image from 2x2 averages (draw big, shrink once for extra smooth edges).
    Image ToImageHalf() const;

private:
    void Blend(int x, int y, const Color& straight, float coverage);
    // Fill with the distance function inlined (the shape methods' hot loop). `Exact`: `sdf` is
    // a true distance (never changes faster than the point moves), so whole tiles off the
    // edge are told at once.
    template <bool Exact, class F>
    void FillWith(const F& sdf, glm::vec2 lo, glm::vec2 hi, const Paint& paint, float softness = 1.0f);

    int width_, height_;
    std::vector<glm::vec4> px_;  // premultiplied
};

// Shape helpers shared by the pictures.
std::vector<glm::vec2> StarPoints(const glm::vec2& c, float outer, float inner, int points = 5, float rotation = 0.0f);
std::vector<glm::vec2> HeartPoints(const glm::vec2& c, float size, int steps = 48);
std::vector<glm::vec2> ArcPoints(const glm::vec2& c, const glm::vec2& radii, float a0, float a1, int steps = 24);
float SdfSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b);
float SdfPolygon(const glm::vec2& p, std::span<const glm::vec2> points);

}  // namespace art
