/*
 * Draws shapes, strokes and images into a float buffer of premultiplied colour and converts the
 * result to 8-bit straight alpha. Most shapes hand a distance function to FillWith, which turns
 * distance into coverage and passes the touched pixels to Blend. Polylines first gather coverage
 * in a buffer of their own, and images write to the pixels directly. Each draw composites over
 * what is already there, so the order of calls decides what lies on top. Drawing code clips to the
 * canvas before it touches a pixel, because Blend does no bounds check.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

Color Image::At(int x, int y) const {
    // Reads outside the image give transparent black instead of an out-of-range index.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0.0f);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return Color(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

Color Paint::At(const glm::vec2& p) const {
    Color c = c0;
    if (kind == Kind::Linear) {
        const glm::vec2 d = p1 - p0;
        const float len2 = glm::dot(d, d);
        // Projects p onto the line from p0 to p1. With p0 (0,0), p1 (10,0) and p (4,7), t is 40 /
        // 100 = 0.4. Points beyond either end keep that end's colour, and coinciding ends give c0.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f) : 0.0f;
        c = glm::mix(c0, c1, t);
    } else if (kind == Kind::Radial) {
        // Past the radius the colour stays c1; a radius of zero or less gives c0 everywhere.
        const float t = p1.x > 0.0f ? std::clamp(glm::length(p - p0) / p1.x, 0.0f, 1.0f) : 0.0f;
        c = glm::mix(c0, c1, t);
    }
    // Only alpha is scaled, because the colour is still straight here; Blend premultiplies it
    // later.
    c.w *= opacity;
    return c;
}

// Sizes below 1 are raised to 1, so the buffer is never empty. It is sized from the members, not
// the parameters, which relies on width_ and height_ being declared before px_.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

// Overwrites instead of blending, so a translucent colour leaves the canvas itself translucent.
void Canvas::Clear(const Color& c) { std::fill(px_.begin(), px_.end(), glm::vec4(glm::vec3(c) * c.w, c.w)); }

// Source-over on premultiplied values; x and y must lie on the canvas. White of alpha 0.5 at
// coverage 0.5 over opaque black gives a = 0.25, so the pixel becomes 0.25 grey with alpha 0.25 +
// 0.75 = 1.
void Canvas::Blend(int x, int y, const Color& straight, float coverage) {
    const float a = std::clamp(straight.w * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    glm::vec4& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    d = glm::vec4(glm::vec3(straight) * a, a) + d * (1.0f - a);
}

template <bool Exact, class F>
void Canvas::FillWith(const F& sdf, glm::vec2 lo, glm::vec2 hi, const Paint& paint, float softness) {
    // The floor keeps the division by softness finite and the edge from becoming a hard step.
    softness = std::max(softness, 0.25f);
    // The soft edge reaches half the softness beyond the outline; one more pixel allows for
    // rounding.
    const float pad = softness * 0.5f + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - pad)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x + pad)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y + pad)));
    const bool solid = paint.kind == Paint::Kind::Solid;
    // A solid paint has one colour everywhere, so it is evaluated once instead of per pixel.
    const Color flat = solid ? paint.At(glm::vec2(0.0f)) : Color(0.0f);
    const float inv = 1.0f / softness;
    const auto pixels = [&](int px0, int py0, int px1, int py1, bool inside) {
        for (int y = py0; y <= py1; ++y)
            for (int x = px0; x <= px1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Coverage falls from 1 to 0 across a band of `softness` pixels centred on the
                // outline. At softness 1, a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
                const float cov = inside ? 1.0f : std::clamp(0.5f - sdf(p) * inv, 0.0f, 1.0f);
                if (cov > 0.0f) Blend(x, y, solid ? flat : paint.At(p), cov);
            }
    };
    if constexpr (!Exact) {
        pixels(x0, y0, x1, y1, false);
    } else {
        // An exact distance changes by at most the distance moved, so one sample in the middle
        // of a tile tells a tile wholly outside (skipped) or wholly inside (covered) the shape;
        // only the tiles along the edge are measured pixel by pixel.
        constexpr int kTile = 8;
        for (int ty = y0; ty <= y1; ty += kTile)
            for (int tx = x0; tx <= x1; tx += kTile) {
                const int ex = std::min(x1, tx + kTile - 1), ey = std::min(y1, ty + kTile - 1);
                const glm::vec2 half(static_cast<float>(ex - tx) * 0.5f, static_cast<float>(ey - ty) * 0.5f);
                // Samples midway between the tile's first and last pixel centres. A full tile
                // starting at 0 has half = 3.5, so the sample is at 4.0 and the farthest pixel
                // centre is about 4.95 away.
                const float d = sdf(glm::vec2(static_cast<float>(tx) + 0.5f, static_cast<float>(ty) + 0.5f) + half);
                const float reach = glm::length(half);
                // Even the pixel nearest the shape has no coverage. At softness 1 a full tile is
                // skipped from d of about 5.45, and counts as wholly covered from about -5.45
                // down.
                if ((d - reach) * inv >= 0.5f) continue;
                pixels(tx, ty, ex, ey, (d + reach) * inv <= -0.5f);
            }
    }
}

void Canvas::Fill(const Sdf& sdf, glm::vec2 lo, glm::vec2 hi, const Paint& paint, float softness) {
    // Nothing guarantees that a caller's function is a true distance, so tile skipping stays off
    // and every pixel in the bounds is measured.
    FillWith<false>(sdf, lo, hi, paint, softness);
}

void Canvas::FillCircle(const glm::vec2& c, float r, const Paint& paint, float softness) {
    FillWith<true>([=](const glm::vec2& p) { return glm::length(p - c) - r; }, c - glm::vec2(r), c + glm::vec2(r), paint,
         softness);
}

void Canvas::FillEllipse(const glm::vec2& c, const glm::vec2& radii, const Paint& paint, float rotation,
                         float softness) {
    const float cs = std::cos(rotation), sn = std::sin(rotation);
    // Keeps the divisions by the radii below defined for a flat or empty ellipse.
    const glm::vec2 r = glm::max(radii, glm::vec2(0.01f));
    // The larger radius is used on both axes, so the box holds the ellipse at any rotation.
    const float ext = std::max(r.x, r.y);
    // The ellipse's distance is an estimate: measured at every pixel.
    FillWith<false>(
        [=](const glm::vec2& p) {
            const glm::vec2 d = p - c;
            // Turns the offset back by the rotation, into the ellipse's own axes.
            const glm::vec2 q(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
            const float k0 = glm::length(q / r);
            const float k1 = glm::length(q / (r * r));
            // Scales the normalised distance back to pixels. For radii (4, 2) and an offset of (6,
            // 0), k0 = 1.5 and k1 = 0.375, giving 1.5 * 0.5 / 0.375 = 2. At the exact centre k1 is
            // 0, so the smaller radius stands in as the depth.
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
        },
        c - glm::vec2(ext), c + glm::vec2(ext), paint, softness);
}

void Canvas::FillRoundRect(const glm::vec2& min, const glm::vec2& max, float radius, const Paint& paint,
                           float softness) {
    const glm::vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
    // The radius cannot exceed half the shorter side: a 20 by 10 box asked for 8 gets 5.
    // std::clamp needs its upper bound to be at least 0, so max must not lie below min.
    const float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    FillWith<true>(
        [=](const glm::vec2& p) {
            // q is measured from the box of the corner circles' centres. Its positive part gives
            // the distance outside that box, and the min term gives the depth inside it. With h =
            // (10, 5), r = 2 and a point (12, 0) from the centre, q = (4, -3) and the result is 4
            // + 0 - 2 = 2.
            const glm::vec2 q = glm::abs(p - c) - (h - glm::vec2(r));
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        min, max, paint, softness);
}

void Canvas::StrokeRoundRect(const glm::vec2& min, const glm::vec2& max, float radius, float width,
                             const Paint& paint) {
    const glm::vec2 c = (min + max) * 0.5f, h = (max - min) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    FillWith<true>(
        [=](const glm::vec2& p) {
            const glm::vec2 q = glm::abs(p - c) - (h - glm::vec2(r));
            const float d = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            // Taking the absolute distance turns the outline into a band reaching half the width
            // to each side.
            return std::abs(d) - width * 0.5f;
        },
        min - glm::vec2(width), max + glm::vec2(width), paint);
}

float SdfSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping to the segment's ends is what gives strokes their round caps. A zero-length segment
    // becomes the distance to a point.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

float SdfPolygon(const glm::vec2& p, std::span<const glm::vec2> v) {
    const std::size_t n = v.size();
    // No area to be inside of, so the distance is large enough to give no coverage.
    if (n < 3) return 1e9f;
    // d holds squared distances until the end, so one square root serves all the edges.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const float len2 = glm::dot(e, e);
        const glm::vec2 b = w - e * (len2 > 0.0f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, glm::dot(b, b));
        // The sign flips for each edge that crosses p's horizontal line to the right of p, so an
        // odd count means inside. Winding direction does not matter, and overlapping areas follow
        // the even-odd rule. An edge includes its lower y but not its upper one, so a shared
        // vertex is not counted twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

namespace {
void Bounds(std::span<const glm::vec2> pts, glm::vec2& lo, glm::vec2& hi) {
    // The box starts inverted so that the first point sets both corners.
    lo = glm::vec2(1e9f);
    hi = glm::vec2(-1e9f);
    for (const auto& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}
}  // namespace

void Canvas::FillPolygon(std::span<const glm::vec2> points, const Paint& paint, float softness) {
    if (points.size() < 3) return;
    std::vector<glm::vec2> pts(points.begin(), points.end());
    glm::vec2 lo, hi;
    Bounds(pts, lo, hi);
    FillWith<true>([pts](const glm::vec2& p) { return SdfPolygon(p, pts); }, lo, hi, paint, softness);
}

void Canvas::StrokePolyline(std::span<const glm::vec2> points, float width, const Paint& paint, bool closed,
                            float softness) {
    if (points.empty()) return;
    std::vector<glm::vec2> pts(points.begin(), points.end());
    // Repeating the first point adds the closing segment; two points already form the whole line.
    if (closed && pts.size() > 2) pts.push_back(pts.front());
    // A lone point becomes a zero-length segment, which draws as a round dot.
    if (pts.size() == 1) pts.push_back(pts.front());
    glm::vec2 lo, hi;
    Bounds(pts, lo, hi);
    const float hw = width * 0.5f;
    softness = std::max(softness, 0.25f);
    const float pad = hw + softness * 0.5f + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - pad))), y0 = std::max(0, static_cast<int>(std::floor(lo.y - pad)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x + pad))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y + pad)));
    // Must come before the buffer is sized: a stroke wholly off the canvas would give a negative
    // width or height.
    if (x1 < x0 || y1 < y0) return;
    // Coverage of the union of the segments: each segment only visits its own box.
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<float> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    const float inv = 1.0f / softness;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[i + 1];
        // Each segment's box is clamped to the stroke's box, which keeps the index into `cover` in
        // range.
        const int sx0 = std::max(x0, static_cast<int>(std::floor(std::min(a.x, b.x) - pad)));
        const int sy0 = std::max(y0, static_cast<int>(std::floor(std::min(a.y, b.y) - pad)));
        const int sx1 = std::min(x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + pad)));
        const int sy1 = std::min(y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + pad)));
        for (int y = sy0; y <= sy1; ++y)
            for (int x = sx0; x <= sx1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float cov = std::clamp(0.5f - (SdfSegment(p, a, b) - hw) * inv, 0.0f, 1.0f);
                float& c = cover[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - x0)];
                // Keeping the maximum, and blending once afterwards, stops overlaps at joints from
                // darkening. With a paint of alpha 0.5, blending a joint twice would reach 0.75
                // instead of 0.5.
                c = std::max(c, cov);
            }
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float c = cover[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x - x0)];
            if (c > 0.0f) Blend(x, y, paint.At(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), c);
        }
}

void Canvas::StrokeCircle(const glm::vec2& c, float r, float width, const Paint& paint) {
    const float hw = width * 0.5f;
    FillWith<true>([=](const glm::vec2& p) { return std::abs(glm::length(p - c) - r) - hw; }, c - glm::vec2(r + hw),
         c + glm::vec2(r + hw), paint);
}

void Canvas::StrokeArc(const glm::vec2& c, float r, float a0, float a1, float width, const Paint& paint) {
    // The arc is drawn as 32 straight pieces whatever its length, and left open so both ends get
    // round caps.
    const std::vector<glm::vec2> pts = ArcPoints(c, glm::vec2(r), a0, a1, 32);
    StrokePolyline(pts, width, paint);
}

void Canvas::DrawImage(const Image& image, const glm::vec2& min, const glm::vec2& max, float opacity) {
    if (image.empty()) return;
    const glm::vec2 size = max - min;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const glm::vec2 whole = glm::round(min);
    if (size == glm::vec2(image.width, image.height) && whole == min) {
        // Pixel for pixel (a render laid on its own backdrop): composited without resampling.
        const int ox = static_cast<int>(whole.x), oy = static_cast<int>(whole.y);
        // x and y count in image pixels, with the limits clipped to the canvas: an image placed at
        // x = -3 starts from its column 3.
        for (int y = std::max(0, -oy); y < std::min(image.height, height_ - oy); ++y)
            for (int x = std::max(0, -ox); x < std::min(image.width, width_ - ox); ++x) {
                const std::uint8_t* s = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
                if (s[3] == 0) continue;
                const float a = static_cast<float>(s[3]) / 255.0f * opacity;
                const glm::vec4 c(static_cast<float>(s[0]) / 255.0f * a, static_cast<float>(s[1]) / 255.0f * a, static_cast<float>(s[2]) / 255.0f * a, a);
                glm::vec4& d = px_[static_cast<std::size_t>(y + oy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x + ox)];
                d = c + d * (1.0f - c.w);
            }
        return;
    }
    // Premultiplied floats once, then bilinear samples from them.
    std::vector<glm::vec4> src(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // Premultiplying before filtering keeps the colour stored in transparent pixels from bleeding
    // into the edges.
    for (std::size_t i = 0; i < src.size(); ++i) {
        const float a = static_cast<float>(image.rgba[i * 4 + 3]) / 255.0f;
        src[i] = glm::vec4(static_cast<float>(image.rgba[i * 4]) / 255.0f * a, static_cast<float>(image.rgba[i * 4 + 1]) / 255.0f * a,
                           static_cast<float>(image.rgba[i * 4 + 2]) / 255.0f * a, a);
    }
    auto at = [&](int x, int y) {
        // Samples near the border reach one pixel past it, so the border pixels are repeated.
        x = std::clamp(x, 0, image.width - 1);
        y = std::clamp(y, 0, image.height - 1);
        return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 uv = (glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - min) / size;
            // Only pixels whose centre lies in the rectangle are drawn, so its sides are not
            // anti-aliased.
            if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) continue;
            // The half-pixel shift is there because pixel centres lie at half-integers. For a
            // 4-pixel row drawn 8 wide from 0, pixel 2 gives 2.5 / 8 * 4 - 0.5 = 0.75, which mixes
            // a quarter of pixel 0 with three quarters of pixel 1.
            const glm::vec2 s = uv * glm::vec2(image.width, image.height) - glm::vec2(0.5f);
            const int sx = static_cast<int>(std::floor(s.x)), sy = static_cast<int>(std::floor(s.y));
            const float fx = s.x - static_cast<float>(sx), fy = s.y - static_cast<float>(sy);
            const glm::vec4 c = glm::mix(glm::mix(at(sx, sy), at(sx + 1, sy), fx), glm::mix(at(sx, sy + 1), at(sx + 1, sy + 1), fx), fy) * opacity;
            if (c.w <= 0.0f) continue;
            glm::vec4& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            d = c + d * (1.0f - c.w);
        }
}

namespace {
template <class F>
Image Encode(int w, int h, const F& premulAt) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const glm::vec4 p = premulAt(x, y);
            const float a = std::clamp(p.w, 0.0f, 1.0f);
            // Undoes the premultiplication. Nearly transparent pixels become black, as dividing by
            // such a small alpha would be meaningless.
            const glm::vec3 rgb = a > 1e-5f ? glm::clamp(glm::vec3(p) / a, 0.0f, 1.0f) : glm::vec3(0.0f);
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            // Adding 0.5 rounds to nearest, where the cast alone would cut down.
            img.rgba[i] = static_cast<std::uint8_t>(rgb.x * 255.0f + 0.5f);
            img.rgba[i + 1] = static_cast<std::uint8_t>(rgb.y * 255.0f + 0.5f);
            img.rgba[i + 2] = static_cast<std::uint8_t>(rgb.z * 255.0f + 0.5f);
            img.rgba[i + 3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
    return img;
}
}  // namespace

Image Canvas::ToImage() const {
    return Encode(width_, height_, [&](int x, int y) {
        return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    });
}

Image Canvas::ToImageHalf() const {
    // An odd last row or column is dropped: width 5 gives 2, read from columns 0 to 3. A side of 1
    // stays 1, and the clamp below reads its only row or column twice.
    const int w = std::max(1, width_ / 2), h = std::max(1, height_ / 2);
    return Encode(w, h, [&](int x, int y) {
        glm::vec4 sum(0.0f);
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int sx = std::min(width_ - 1, x * 2 + dx), sy = std::min(height_ - 1, y * 2 + dy);
                sum += px_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(sx)];
            }
        // Averaging premultiplied values weights each colour by its alpha, so transparent
        // neighbours do not tint the edge.
        return sum * 0.25f;
    });
}

std::vector<glm::vec2> StarPoints(const glm::vec2& c, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> out;
    points = std::max(3, points);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, since y points down, and alternates outer and inner corners: 5 points
        // give 10 corners 36 degrees apart.
        const float a = rotation - std::numbers::pi_v<float> * 0.5f +
                        std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

std::vector<glm::vec2> HeartPoints(const glm::vec2& c, float size, int steps) {
    std::vector<glm::vec2> out;
    steps = std::max(12, steps);
    // Stops short of the full turn because the polygon fill joins the last point to the first.
    for (int i = 0; i < steps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y upwards, so it is flipped for the screen, and the 2.5 shift roughly
        // centres it. x spans -16 to 16, so a size of 34 gives a heart about 32 pixels wide.
        out.push_back(c + glm::vec2(x, -y - 2.5f) * (size / 34.0f));
    }
    return out;
}

std::vector<glm::vec2> ArcPoints(const glm::vec2& c, const glm::vec2& radii, float a0, float a1, int steps) {
    std::vector<glm::vec2> out;
    steps = std::max(2, steps);
    // Both ends are included, giving steps + 1 points, so the arc reaches a1 exactly.
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(c + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

}  // namespace art
