// Flat icons: outfit slot signs, particle shapes, outfit-change effects, pets and skies.
#include <algorithm>
#include <cmath>

#include "art/PictureKit.h"

namespace art {

using namespace pic;

namespace {

// Indexed directly by slot, so the eight entries cover exactly the 0..7 that SlotIcon clamps to. A
// ninth slot would need a colour here as well as a wider clamp.
const Color kSlotColours[8] = {palette::Pink, palette::Sky,  palette::Lilac,   Rgb(0xffa66b),
                               Rgb(0x6f86e8), palette::Mint, palette::Gold, palette::Coral};

// Turns outline points from the 0..100 drawing units into canvas pixels through b.P, so the shapes
// below read the same at every icon size. The order is kept, because the polygon fills join the
// points in sequence.
std::vector<glm::vec2> Scaled(const Big& b, std::initializer_list<glm::vec2> pts) {
    std::vector<glm::vec2> out;
    for (const auto& p : pts) out.push_back(b.P(p.x, p.y));
    return out;
}

// One particle shape centred on `c` (canvas pixels), `s` pixels across.
void DrawParticle(Canvas& c, std::string_view shape, glm::vec2 at, float s, const Color& col, float rotation) {
    const Paint fill = Paint::Solid(col);
    const float r = s * 0.5f;
    // Takes the points by value, turns the copy around `at` and hands it back. As y grows
    // downwards here, a positive angle turns the shape clockwise on screen.
    auto rotated = [&](std::vector<glm::vec2> pts) {
        const float cs = std::cos(rotation), sn = std::sin(rotation);
        for (auto& p : pts) {
            const glm::vec2 d = p - at;
            p = at + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
        }
        return pts;
    };
    if (shape == "sparkle") {
        // The halo goes from half opacity to nothing exactly at its own radius, so no rim shows
        // around the sparkle.
        c.FillCircle(at, r * 0.9f, Paint::Radial(at, r * 0.9f, WithAlpha(col, 0.5f), WithAlpha(col, 0.0f)));
        c.FillPolygon(rotated(StarPoints(at, r, r * 0.22f, 4)), fill);
    } else if (shape == "star") {
        c.FillPolygon(rotated(StarPoints(at, r, r * 0.45f, 5)), fill);
    } else if (shape == "heart") {
        c.FillPolygon(rotated(HeartPoints(at, s * 0.95f)), fill);
    } else if (shape == "confetti") {
        // Four corners of a strip 1.6r wide and 0.7r high: with s = 100, r is 50 and the strip is
        // 80 by 35 pixels.
        c.FillPolygon(rotated({at + glm::vec2(-r * 0.8f, -r * 0.35f), at + glm::vec2(r * 0.8f, -r * 0.35f), at + glm::vec2(r * 0.8f, r * 0.35f),
                               at + glm::vec2(-r * 0.8f, r * 0.35f)}),
                      fill);
    } else if (shape == "bubble") {
        c.FillCircle(at, r * 0.85f, Paint::Solid(WithAlpha(col, 0.25f)));
        c.StrokeCircle(at, r * 0.85f, r * 0.14f, fill);
        // A short inner arc on the upper left, the highlight that makes the circle read as a
        // bubble.
        c.StrokeArc(at, r * 0.58f, kPi * 1.1f, kPi * 1.45f, r * 0.14f, fill);
    } else if (shape == "smoke") {
        c.FillCircle(at, r * 0.7f, Paint::Solid(WithAlpha(col, 0.85f)), r * 0.5f);
    } else if (shape == "flame") {
        std::vector<glm::vec2> drop;
        // Angles from 0 to pi trace the rounded bottom of the drop from right to left: i = 0 gives
        // (0.6r, 0.25r), i = 12 gives (0, 0.85r) and i = 24 gives (-0.6r, 0.25r). The tip added
        // afterwards at (0, -r) closes the outline, so it has to come last.
        for (int i = 0; i <= 24; ++i) {
            const float a = kPi * static_cast<float>(i) / 24.0f;
            drop.push_back(at + glm::vec2(std::cos(a) * r * 0.6f, r * 0.25f + std::sin(a) * r * 0.6f));
        }
        drop.push_back(at + glm::vec2(0.0f, -r));
        c.FillPolygon(rotated(drop), Paint::Radial(at + glm::vec2(0.0f, r * 0.3f), r, col, WithAlpha(col, 0.6f)));
    } else if (shape == "petal") {
        // The ellipse call takes the angle itself, so the petal needs no turned point list.
        c.FillEllipse(at, glm::vec2(r * 0.45f, r * 0.9f), fill, rotation);
    } else if (shape == "note") {
        c.FillEllipse(at + glm::vec2(-r * 0.25f, r * 0.55f), glm::vec2(r * 0.36f, r * 0.27f), fill, -0.4f);
        const std::vector<glm::vec2> stem{at + glm::vec2(r * 0.08f, r * 0.5f), at + glm::vec2(r * 0.08f, -r * 0.85f), at + glm::vec2(r * 0.55f, -r * 0.45f)};
        c.StrokePolyline(stem, r * 0.16f, fill);
    } else {  // ring
        // Also the fallback: a shape name that matches none of the branches draws a ring and
        // reports nothing.
        c.StrokeCircle(at, r * 0.75f, r * 0.22f, fill);
    }
}

}  // namespace

// Draws a badge in the slot's colour, a white glyph over it, and then details in `cut`, a shade
// close to the badge, so that they look like openings in the white.
Image SlotIcon(int slot, int size) {
    // Keeps the colour lookup below in range: slot -1 draws as 0 and slot 12 as 7.
    slot = std::clamp(slot, 0, 7);
    Big b(size);
    Canvas& c = b.canvas;
    const Color base = kSlotColours[slot];
    RoundBadge(b, Lighten(base, 0.25f), Darken(base, 0.15f), 46);
    const Paint white = Paint::Solid(palette::White);
    const Paint cut = Paint::Solid(Darken(base, 0.05f));
    switch (slot) {
        case 0:
            c.FillPolygon(Scaled(b, {{30, 26}, {41, 23}, {45, 30}, {55, 30}, {59, 23}, {70, 26}, {83, 40}, {74, 49}, {68, 44},
                                     {68, 77}, {32, 77}, {32, 44}, {26, 49}, {17, 40}}),
                          white);
            break;
        case 1:
            // A high heel: pointed toe, arched sole, stiletto.
            c.FillPolygon(Scaled(b, {{14, 70}, {18, 62}, {38, 58}, {56, 44}, {66, 30}, {76, 28}, {82, 34}, {80, 42}, {76, 46},
                                     {74, 78}, {68, 78}, {66, 52}, {46, 70}}),
                          white);
            c.FillEllipse(b.P(70, 36), glm::vec2(6, 4) * b.u, cut, 0.3f);
            break;
        case 2:
            c.FillPolygon(Scaled(b, {{40, 26}, {60, 26}, {58, 45}, {77, 77}, {23, 77}, {42, 45}}), white);
            c.StrokePolyline(Scaled(b, {{42, 26}, {42, 18}}), 3.0f * b.u, white);
            c.StrokePolyline(Scaled(b, {{58, 26}, {58, 18}}), 3.0f * b.u, white);
            // The waist seam, drawn after the white dress because it would otherwise be covered.
            c.StrokePolyline(Scaled(b, {{41, 45}, {59, 45}}), 3.0f * b.u, cut);
            break;
        case 3:
            c.FillCircle(b.P(50, 44), 27 * b.u, white);
            c.FillRoundRect(b.P(23, 44), b.P(77, 74), 8 * b.u, white);
            c.FillEllipse(b.P(50, 56), glm::vec2(15, 17) * b.u, cut);
            // The fringe crosses the face opening, so it must follow the `cut` ellipse. The circle
            // and the rounded box before that form one mass of hair.
            c.FillEllipse(b.P(43, 36), glm::vec2(16, 7) * b.u, white, 0.35f);
            break;
        case 4:
            c.FillPolygon(Scaled(b, {{32, 22}, {68, 22}, {73, 79}, {56, 79}, {50, 42}, {44, 79}, {27, 79}}), white);
            c.StrokePolyline(Scaled(b, {{32, 29}, {68, 29}}), 3.0f * b.u, cut);
            break;
        case 5:
            for (float x : {34.0f, 66.0f}) {
                c.FillCircle(b.P(x, 52), 12 * b.u, Paint::Solid(WithAlpha(palette::White, 0.35f)));
                c.StrokeCircle(b.P(x, 52), 12 * b.u, 5 * b.u, white);
            }
            // The arc runs over the top of its circle and joins the two lenses as the bridge.
            c.StrokeArc(b.P(50, 52), 5 * b.u, kPi * 1.15f, kPi * 1.85f, 4 * b.u, white);
            c.StrokePolyline(Scaled(b, {{22, 50}, {14, 44}}), 4 * b.u, white);
            c.StrokePolyline(Scaled(b, {{78, 50}, {86, 44}}), 4 * b.u, white);
            break;
        case 6: {
            // With y pointing down, angles between 0 and pi hang below the centre, so the chain
            // sags to y = 60 and the heart at 70 hangs from it. Trimming 0.1 from both ends keeps
            // the chain a little open. The same points carry the line and the beads, so the beads
            // sit on it.
            const auto arc = ArcPoints(b.P(50, 30), glm::vec2(24, 30) * b.u, 0.1f, kPi - 0.1f, 12);
            c.StrokePolyline(arc, 2.5f * b.u, white);
            for (const auto& p : arc) c.FillCircle(p, 4.2f * b.u, white);
            c.FillPolygon(HeartPoints(b.P(50, 70), 18 * b.u), white);
            break;
        }
        // After the clamp only slot 7 gets here.
        default:
            c.FillRoundRect(b.P(38, 26), b.P(66, 64), 13 * b.u, white);
            c.FillEllipse(b.P(33, 50), glm::vec2(6, 11) * b.u, white, -0.5f);
            c.FillRoundRect(b.P(35, 62), b.P(69, 76), 4 * b.u, white);
            c.StrokePolyline(Scaled(b, {{36, 66}, {68, 66}}), 2.5f * b.u, cut);
            break;
    }
    return b.Done();
}

// The shape is drawn upright in plain white, so it carries no colour of its own. Its size of 90
// units leaves a margin of 5 on each side.
Image ParticleSprite(std::string_view shape, int size) {
    Big b(size);
    DrawParticle(b.canvas, shape, b.P(50, 50), 90 * b.u, palette::White, 0.0f);
    return b.Done();
}

Image EffectIcon(const content::EffectLook& look, int size) {
    Big b(size);
    Canvas& c = b.canvas;
    RoundBadge(b, Rgb(0x7b4fd6), Rgb(0x3a1f7a), 46);
    const auto& p = look.particles;
    // A copy, so that the fallback can be added without touching the look. An empty list would
    // make the modulo below divide by zero and colours[0] read past the end.
    std::vector<Color> colours = p.colors;
    if (colours.empty()) colours.push_back(palette::White);
    // A burst: a big shape in the middle and smaller ones flying out.
    for (int i = 0; i < 9; ++i) {
        // Nine shapes 40 degrees apart. Distance and size both cycle with i % 3, since 7 leaves a
        // remainder of 1 when divided by 3: i = 0 gives 22 and 12, i = 1 gives 28 and 16, i = 2
        // gives 34 and 20. The farther shapes are therefore the larger ones.
        const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + 0.3f;
        const float dist = 22.0f + 6.0f * static_cast<float>(i % 3);
        const float s = 12.0f + 4.0f * static_cast<float>((i * 7) % 3);
        // The colours repeat when there are fewer than nine, and the direction of flight doubles
        // as the rotation.
        DrawParticle(c, p.shape, b.P(50 + std::cos(a) * dist, 52 + std::sin(a) * dist), s * b.u, colours[static_cast<std::size_t>(i) % colours.size()], a);
    }
    DrawParticle(c, p.shape, b.P(50, 52), 30 * b.u, colours[0], 0.0f);
    // The star outline serves only for its corners, which places the dots alternately 38 and 30
    // units from the centre.
    for (const auto& q : StarPoints(b.P(50, 52), 38 * b.u, 30 * b.u, 7)) c.FillCircle(q, 1.3f * b.u, Paint::Solid(WithAlpha(palette::White, 0.85f)));
    return b.Done();
}

// Paints from back to front: ears, head, muzzle, eyes, whiskers. A kind that is not named here
// still gets a round head with a pink nose, just without ears.
Image PetIcon(const content::PetLook& look, int size) {
    Big b(size);
    Canvas& c = b.canvas;
    RoundBadge(b, Rgb(0xc8f3e6), Rgb(0x7fd8bd), 46);
    const Color fur = look.color, ink = palette::Ink;
    const Color light = Lighten(fur, 0.55f);
    const std::string_view k = look.kind;
    // Ears come before the head so that the head covers their lower ends.
    if (k == "bunny") {
        for (float x : {40.0f, 60.0f}) {
            c.FillEllipse(b.P(x, 26), glm::vec2(7, 18) * b.u, Paint::Solid(fur));
            c.FillEllipse(b.P(x, 27), glm::vec2(3.5f, 13) * b.u, Paint::Solid(palette::Pink));
        }
    } else if (k == "kitten" || k == "fox") {
        // `side` mirrors the ear around x = 50: the outer corners land at x = 20 and x = 80.
        for (float side : {-1.0f, 1.0f})
            c.FillPolygon(Scaled(b, {{50 + side * 12, 36}, {50 + side * 30, 16}, {50 + side * 30, 46}}), Paint::Solid(fur));
    } else if (k == "puppy") {
        for (float side : {-1.0f, 1.0f}) c.FillEllipse(b.P(50 + side * 26, 50), glm::vec2(9, 18) * b.u, Paint::Solid(Darken(fur, 0.25f)), side * 0.3f);
    }
    if (k == "chick") {
        c.FillCircle(b.P(50, 56), 26 * b.u, Paint::Solid(fur));
        c.FillPolygon(Scaled(b, {{46, 30}, {50, 20}, {54, 30}}), Paint::Solid(fur));
        c.FillPolygon(Scaled(b, {{43, 60}, {57, 60}, {50, 68}}), Paint::Solid(palette::DeepGold));
    } else if (k == "fox") {
        // The head is a triangle pointing down. The two white cheeks share the edge from (50, 56)
        // to (50, 82), and the nose goes over their common tip.
        c.FillPolygon(Scaled(b, {{20, 40}, {80, 40}, {50, 82}}), Paint::Solid(fur));
        c.FillPolygon(Scaled(b, {{26, 50}, {50, 56}, {50, 82}}), Paint::Solid(palette::White));
        c.FillPolygon(Scaled(b, {{74, 50}, {50, 56}, {50, 82}}), Paint::Solid(palette::White));
        c.FillCircle(b.P(50, 80), 4 * b.u, Paint::Solid(ink));
    } else {
        c.FillEllipse(b.P(50, 56), glm::vec2(28, 24) * b.u, Paint::Solid(fur));
        c.FillEllipse(b.P(50, 66), glm::vec2(12, 8) * b.u, Paint::Solid(light));
        c.FillEllipse(b.P(50, 62), glm::vec2(4, 3) * b.u, Paint::Solid(k == "puppy" ? ink : palette::Pink));
    }
    // The fox's eyes sit 4 units lower because its head only starts at y = 40. Both highlights
    // shift right and up, so the light comes from one side.
    for (float x : {40.0f, 60.0f}) {
        c.FillCircle(b.P(x, k == "fox" ? 56.0f : 52.0f), 4.5f * b.u, Paint::Solid(ink));
        c.FillCircle(b.P(x + 1.5f, k == "fox" ? 54.5f : 50.5f), 1.5f * b.u, Paint::Solid(palette::White));
    }
    // Two whiskers on each side. `dy` counts only 0.3 at the inner end, so they fan out: from 63.4
    // and 64.9 near the nose to 60 and 65 at the tips.
    if (k == "kitten")
        for (float side : {-1.0f, 1.0f})
            for (float dy : {-2.0f, 3.0f}) c.StrokePolyline(Scaled(b, {{50 + side * 10, 64 + dy * 0.3f}, {50 + side * 26, 62 + dy}}), 1.5f * b.u, Paint::Solid(ink));
    return b.Done();
}

// Two gradient bands meet at 55% of the height, and both have horizonColor there, so no seam in
// colour appears. With a height of 200 they meet at y = 110.
Image SkyPicture(const engine::SkyMaterial& sky, int width, int height) {
    Canvas c(width, height);
    // Fills the whole picture first, so pixels that the bands' edges cover only partly blend with
    // bottomColor instead of with an empty canvas.
    c.Clear(sky.bottomColor);
    const float h = static_cast<float>(height);
    c.FillRoundRect(glm::vec2(0.0f), glm::vec2(static_cast<float>(width), h * 0.55f), 0.0f,
                    Paint::Linear(glm::vec2(0.0f), sky.topColor, glm::vec2(0.0f, h * 0.55f), sky.horizonColor), 0.25f);
    c.FillRoundRect(glm::vec2(0.0f, h * 0.55f), glm::vec2(static_cast<float>(width), h), 0.0f,
                    Paint::Linear(glm::vec2(0.0f, h * 0.55f), sky.horizonColor, glm::vec2(0.0f, h), sky.bottomColor), 0.25f);
    return c.ToImage();
}

}  // namespace art
