// Emoji faces, their underlines, the judges' number badges and the stroked digits.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/PictureKit.h"

namespace art {

using namespace pic;

namespace pic {

// Layers go from back to front: shadow, white disc, coloured disc, shine. y grows downwards, so
// the shadow's +3 moves it below the badge and `50 - radius` is the top.
void RoundBadge(Big& b, const Color& light, const Color& dark, float radius) {
    Canvas& c = b.canvas;
    const glm::vec2 centre = b.P(50.0f, 50.0f);
    c.FillCircle(centre + b.P(0.0f, 3.0f), radius * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.3f)), 5.0f * b.u);
    c.FillCircle(centre, radius * b.u, Paint::Solid(palette::White));
    // Being 4 units smaller than the white disc is what leaves the rim: radius 45 gives a coloured
    // disc of 41.
    c.FillCircle(centre, (radius - 4.0f) * b.u,
                 Paint::Linear(b.P(50.0f, 50.0f - radius), light, b.P(50.0f, 50.0f + radius), dark));
    // The fade ends exactly at the ellipse's lower edge, so no edge shows. For radius 45 the
    // ellipse is centred at y 27.5 with half height 13.5, spanning 14 to 41, and the gradient runs
    // from 14 to 41 as well.
    c.FillEllipse(b.P(50.0f, 50.0f - radius * 0.5f), glm::vec2(radius * 0.62f, radius * 0.3f) * b.u,
                  Paint::Linear(b.P(50.0f, 50.0f - radius * 0.8f), WithAlpha(palette::White, 0.45f), b.P(50.0f, 50.0f - radius * 0.2f),
                                WithAlpha(palette::White, 0.0f)));
}

// The band covers the top 45% of the bounds and is fully transparent at its lower edge, so it
// blends into the shape. Insets and corners scale with `radius`: bounds 0 to 100 with radius 20
// give a band from x 7 to 93 and y 4 to 45, with corners of 16.
void Gloss(Big& b, glm::vec2 min, glm::vec2 max, float radius, float strength) {
    const float h = (max.y - min.y) * 0.45f;
    b.canvas.FillRoundRect(b.P(min.x + radius * 0.35f, min.y + radius * 0.2f), b.P(max.x - radius * 0.35f, min.y + h), radius * 0.8f * b.u,
                           Paint::Linear(b.P(0.0f, min.y), WithAlpha(palette::White, strength), b.P(0.0f, min.y + h),
                                         WithAlpha(palette::White, 0.0f)));
}

// Expects a number of zero or more: a minus sign would take up a digit's width but draw nothing,
// since `DigitStrokes` has no strokes for it.
void DrawNumber(Big& b, int number, glm::vec2 centre, float height, const Color& fill, const Color& outline) {
    const std::string text = std::to_string(number);
    const float scale = height / 1.6f;          // units per digit unit
    const float advance = 1.15f * scale;
    // Each digit advances by its one-unit box plus a gap of 0.15, and the gap after the last digit
    // is taken off so the number is truly centred. At height 44 the scale is 27.5, so two digits
    // are 63.25 - 4.125 = 59.125 units wide.
    const float width = advance * static_cast<float>(text.size()) - 0.15f * scale;
    const float stroke = 0.28f * scale;
    // All outlines are painted before any fill, because neighbours overlap. In 88, the first
    // digit's fill reaches 0.92 + 0.14 = 1.06 digit units, while the second one's outline starts
    // at 1.15 + 0.08 - 0.22 = 1.01 and would otherwise cut into it.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const float x0 = centre.x - width * 0.5f + advance * static_cast<float>(i);
            for (const auto& line : DigitStrokes(text[i] - '0')) {
                std::vector<glm::vec2> pts;
                // Digits have y up and the canvas has y down, hence the flip around 0.8, the
                // middle of the 1.6-high box.
                for (const auto& p : line) pts.push_back(b.P(x0 + p.x * scale, centre.y + (0.8f - p.y) * scale));
                if (pass == 0)
                    b.canvas.StrokePolyline(pts, (stroke + 0.16f * scale) * b.u, Paint::Solid(outline));
                else
                    b.canvas.StrokePolyline(pts, stroke * b.u, Paint::Solid(fill));
            }
        }
    }
}

}  // namespace pic

// Each inner list is one continuous stroke, so a digit made of separate loops returns two lists.
// Angles are in degrees, anticlockwise from the right because y is up here. Points stay inside the
// box, as in 0, which spans 0.08 to 0.92 across and 0.08 to 1.52 up; the stroke's width comes on
// top. Anything but 0 to 9 gives no strokes.
std::vector<std::vector<glm::vec2>> DigitStrokes(int digit) {
    auto arc = [](glm::vec2 c, glm::vec2 r, float a0, float a1) { return ArcPoints(c, r, glm::radians(a0), glm::radians(a1), 28); };
    switch (digit) {
        case 0: return {arc({0.5f, 0.8f}, {0.42f, 0.72f}, 0.0f, 360.0f)};
        case 1: return {{{0.22f, 1.22f}, {0.56f, 1.52f}, {0.56f, 0.08f}}};
        case 2: {
            // The arc runs clockwise over the top and stops at the lower right; the two added
            // points draw the diagonal to the bottom left and then the base.
            auto a = arc({0.5f, 1.12f}, {0.4f, 0.4f}, 160.0f, -38.0f);
            a.push_back({0.08f, 0.08f});
            a.push_back({0.94f, 0.08f});
            return {a};
        }
        case 3: {
            auto a = arc({0.5f, 1.18f}, {0.36f, 0.34f}, 155.0f, -90.0f);
            auto b = arc({0.5f, 0.46f}, {0.42f, 0.4f}, 90.0f, -155.0f);
            // The upper bowl ends at (0.5, 0.84) and the lower one begins at (0.5, 0.86), so
            // joining the lists makes one stroke with a small waist.
            a.insert(a.end(), b.begin(), b.end());
            return {a};
        }
        // One stroke without lifting: up the stem, down the diagonal to the left, then right along
        // the crossbar.
        case 4: return {{{0.72f, 0.08f}, {0.72f, 1.52f}, {0.06f, 0.5f}, {0.96f, 0.5f}}};
        case 5: {
            std::vector<glm::vec2> a{{0.86f, 1.52f}, {0.22f, 1.52f}, {0.15f, 0.9f}};
            auto b = arc({0.5f, 0.5f}, {0.42f, 0.44f}, 125.0f, -150.0f);
            a.insert(a.end(), b.begin(), b.end());
            return {a};
        }
        case 6: return {arc({0.6f, 0.78f}, {0.5f, 0.72f}, 75.0f, 185.0f), arc({0.5f, 0.47f}, {0.41f, 0.41f}, 0.0f, 360.0f)};
        case 7: return {{{0.06f, 1.52f}, {0.94f, 1.52f}, {0.36f, 0.08f}}};
        case 8: return {arc({0.5f, 1.2f}, {0.32f, 0.32f}, 0.0f, 360.0f), arc({0.5f, 0.45f}, {0.42f, 0.41f}, 0.0f, 360.0f)};
        case 9: return {arc({0.5f, 1.13f}, {0.41f, 0.41f}, 0.0f, 360.0f), arc({0.4f, 0.82f}, {0.5f, 0.72f}, -5.0f, -105.0f)};
        default: return {};
    }
}

// Positions are in 0..100 units, but lengths such as radii and stroke widths must be multiplied by
// `b.u` by hand. With y down, arc angles from pi to 2 pi form the upper half of a circle and those
// from 0 to pi the lower half, which decides whether an eye or mouth curves up or down.
Image EmojiFace(Face face, int size) {
    Big b(size);
    Canvas& c = b.canvas;
    const Color ink = Rgb(0x5a3210);
    // The face: a golden disc with a rim, shading and a shine.
    c.FillCircle(b.P(50, 53), 44 * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.25f)), 4 * b.u);
    // The darker disc shows only as a rim 3.5 units wide around the 41.5 disc painted over it.
    c.FillCircle(b.P(50, 50), 45 * b.u, Paint::Solid(Rgb(0xe89a1c)));
    c.FillCircle(b.P(50, 50), 41.5f * b.u, Paint::Radial(b.P(42, 36), 52 * b.u, Rgb(0xffe98a), Rgb(0xffb92e)));
    c.FillEllipse(b.P(40, 24), glm::vec2(18, 8) * b.u, Paint::Solid(WithAlpha(palette::White, 0.45f)), -0.35f);
    // Cheeks on the happy faces.
    if (face == Face::Smile || face == Face::Second)
        for (float x : {24.0f, 76.0f}) c.FillEllipse(b.P(x, 62), glm::vec2(8, 5) * b.u, Paint::Solid(WithAlpha(palette::Coral, 0.55f)), 0.0f, 3 * b.u);
    const float w = 5.0f * b.u;
    switch (face) {
        case Face::Smile: {
            // Laughing: eyes squeezed into arches, a wide open grin with a tongue.
            for (float x : {34.0f, 66.0f}) c.StrokeArc(b.P(x, 44), 8 * b.u, kPi * 1.1f, kPi * 1.9f, w, Paint::Solid(ink));
            std::vector<glm::vec2> mouth{b.P(22, 56)};
            for (const auto& p : ArcPoints(b.P(50, 56), glm::vec2(28, 26) * b.u, 0.0f, kPi, 24)) mouth.push_back(p);
            // The arc comes from the right corner along the bottom to the left one. Reversed after
            // the fixed first point, the outline runs from left to right, and closing it draws the
            // straight upper lip at y 56.
            std::reverse(mouth.begin() + 1, mouth.end());
            c.FillPolygon(mouth, Paint::Solid(Rgb(0x7a1f2b)));
            // Nothing clips the tongue and teeth to the mouth, so their sizes must stay inside its
            // half ellipse, which is 28 wide to each side and 26 deep.
            c.FillEllipse(b.P(50, 74), glm::vec2(13, 7) * b.u, Paint::Solid(Rgb(0xff6f91)));
            c.FillRoundRect(b.P(27, 56), b.P(73, 62), 2 * b.u, Paint::Solid(palette::White));
            break;
        }
        case Face::Second: {
            // Pleased: open eyes with a glint, a broad closed smile.
            for (float x : {35.0f, 65.0f}) {
                c.FillEllipse(b.P(x, 42), glm::vec2(5.5f, 8) * b.u, Paint::Solid(ink));
                c.FillCircle(b.P(x + 1.8f, 38.5f), 2.2f * b.u, Paint::Solid(palette::White));
            }
            c.StrokeArc(b.P(50, 52), 22 * b.u, kPi * 0.18f, kPi * 0.82f, w * 1.1f, Paint::Solid(ink));
            break;
        }
        case Face::Normal: {
            // Unimpressed: dot eyes, flat brows and a straight mouth.
            for (float x : {35.0f, 65.0f}) {
                c.FillCircle(b.P(x, 44), 5.5f * b.u, Paint::Solid(ink));
                const std::vector<glm::vec2> brow{b.P(x - 8, 31), b.P(x + 8, 31)};
                c.StrokePolyline(brow, w * 0.8f, Paint::Solid(ink));
            }
            const std::vector<glm::vec2> mouth{b.P(34, 70), b.P(66, 70)};
            c.StrokePolyline(mouth, w * 1.1f, Paint::Solid(ink));
            break;
        }
        case Face::Cry: {
            // Crying: sad slanted brows, shut eyes, a wobbly frown and streams of tears.
            for (float side : {-1.0f, 1.0f}) {
                const float x = 50.0f + side * 16.0f;
                // `side` mirrors the brow so that its inner end is the higher one: on the left, x
                // is 34 and the brow runs from (43, 30) down to (27, 35).
                const std::vector<glm::vec2> brow{b.P(x - side * 9, 30), b.P(x + side * 7, 35)};
                c.StrokePolyline(brow, w * 0.8f, Paint::Solid(ink));
                c.StrokeArc(b.P(x, 40), 7 * b.u, kPi * 0.15f, kPi * 0.85f, w * 0.9f, Paint::Solid(ink));
                // The tear starts at y 48, just under the shut eye's lowest point at 40 + 7 = 47.
                // Its offsets are not mirrored, so both streams lean the same way. The circle
                // below rounds off the pointed lower end.
                std::vector<glm::vec2> tear{b.P(x - 5, 48), b.P(x - 7, 62), b.P(x - 5, 76), b.P(x - 2, 62)};
                c.FillPolygon(tear, Paint::Linear(b.P(0, 48), Rgb(0x9fe3ff), b.P(0, 76), Rgb(0x3aa7f0)));
                c.FillCircle(b.P(x - 4.5f, 73), 4 * b.u, Paint::Solid(Rgb(0x3aa7f0)));
            }
            c.StrokeArc(b.P(50, 84), 16 * b.u, kPi * 1.2f, kPi * 1.8f, w * 1.1f, Paint::Solid(ink));
            break;
        }
    }
    return b.Done();
}

// Measures are fractions of the height rather than 0..100 units, so a wider underline only gets a
// longer middle. At height 40 the bar is 24 high with corners of 12, which makes its ends full
// half circles. `PictureOptions` has a border that depends on these proportions.
Image Underline(const Color& color, int width, int height) {
    Big b(width, height);
    const float h = static_cast<float>(height), wpx = static_cast<float>(width);
    Canvas& c = b.canvas;
    c.FillRoundRect(glm::vec2(h * 0.1f, h * 0.3f), glm::vec2(wpx - h * 0.1f, h * 0.9f), h * 0.3f, Paint::Solid(WithAlpha(palette::Ink, 0.25f)), h * 0.1f);
    c.FillRoundRect(glm::vec2(h * 0.1f, h * 0.15f), glm::vec2(wpx - h * 0.1f, h * 0.75f), h * 0.3f,
                    Paint::Linear(glm::vec2(0, h * 0.15f), Lighten(color, 0.25f), glm::vec2(0, h * 0.75f), color));
    c.FillRoundRect(glm::vec2(h * 0.35f, h * 0.22f), glm::vec2(wpx - h * 0.35f, h * 0.38f), h * 0.08f, Paint::Solid(WithAlpha(palette::White, 0.45f)));
    return b.Done();
}

Image NumberBadge(int number, int size) {
    // Clamping keeps the text to two digits and the colour index from going negative.
    number = std::clamp(number, 0, 99);
    Big b(size);
    // Low marks red, middling ones amber, high ones green, the top marks gold.
    const Color shades[] = {Rgb(0xff5a5f), Rgb(0xff5a5f), Rgb(0xff7a45), Rgb(0xff9f1c), Rgb(0xffbf1f), Rgb(0xffd23f),
                            Rgb(0xc5e34a), Rgb(0x7bd65a), Rgb(0x3ecf8e), Rgb(0x2ec4b6), Rgb(0xffc93c)};
    // The table has eleven entries, for marks 0 to 10. Larger totals share the last one, so 22 is
    // gold like 10.
    const Color base = shades[std::min(number, 10)];
    RoundBadge(b, Lighten(base, 0.25f), Darken(base, 0.12f), 45.0f);
    // The dots lie between radii 30 and 40, near the edge of the coloured disc, and are painted
    // before the number so that the digits stay on top.
    if (number >= 10) {
        for (const auto& p : StarPoints(b.P(50, 50), 40 * b.u, 30 * b.u, 12))
            b.canvas.FillCircle(p, 1.4f * b.u, Paint::Solid(WithAlpha(palette::White, 0.8f)));
    }
    // Two digits are drawn smaller to fit the disc, which is 82 units across: at height 52 they
    // would be about 70 wide, at 44 they are about 59.
    DrawNumber(b, number, glm::vec2(50.0f, 52.0f), number >= 10 ? 44.0f : 52.0f, palette::White, Darken(base, 0.45f));
    return b.Done();
}

}  // namespace art
