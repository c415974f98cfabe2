// The interface skin: white nine-slice shapes the UI tints, candy buttons, the time bar, the
// banner, and the small icons.
#include <cmath>

#include "art/PictureKit.h"

namespace art {

using namespace pic;

namespace {

// Every name here has a branch in UiPicture, and the two must be kept in step: a name added only
// to this list would get an empty picture.
constexpr std::string_view kNames[] = {"round",  "card",   "pill",  "bar",     "panel",  "button", "button_pressed", "button_disabled",
                                       "banner", "timebar_back", "timebar_fill", "coin", "heart",  "star", "glow",   "hand",
                                       "guide",  "close",  "check", "lock",    "play",   "replay", "home",   "shop", "settings",
                                       "trophy", "video"};

// A white rounded shape with a faint lower shade: stays tintable, still reads as raised.
Image WhiteShape(int size, float radius, float shadow) {
    // Radius and shadow are in 0..100 units, so they scale with the picture size.
    Big b(size);
    Canvas& c = b.canvas;
    // A shape with a shadow moves in by 6 units to make room for the blur and the offset; without
    // one, a single unit is enough.
    const float m = shadow > 0.0f ? 6.0f : 1.0f;
    if (shadow > 0.0f)
        c.FillRoundRect(b.P(m, m + 2.5f), b.P(100 - m, 100 - m + 2.5f), radius * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.3f)), shadow * b.u);
    // The gradient only starts at the middle, so the upper half stays pure white and the shade
    // builds up towards the bottom edge.
    c.FillRoundRect(b.P(m, m), b.P(100 - m, 100 - m), radius * b.u,
                    Paint::Linear(b.P(0, 50), palette::White, b.P(0, 100 - m), Rgb(0xeeeaf4)));
    return b.Done();
}

// Stacks a shadow, the lip and the face, and then the gloss. The pressed look comes from the face
// reaching further down over the lip, while the picture size and the bottom edge stay the same, so
// swapping the two pictures does not move the button's foot.
Image Button(const Color& top, const Color& bottom, const Color& lip, bool raised) {
    Big b(192, 96);
    Canvas& c = b.canvas;
    const float r = 40.0f;  // in 0..100 units of the height
    const float wu = 200.0f;  // the width in the same units (the picture is twice as wide as high)
    c.FillRoundRect(b.P(3, raised ? 12 : 8), b.P(wu - 3, 97), r * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.3f)), 4 * b.u);
    c.FillRoundRect(b.P(3, raised ? 8 : 6), b.P(wu - 3, 94), r * b.u, Paint::Solid(lip));
    // The lip ends at 94, so a raised face leaves 10 units of it visible and a pressed one only 4.
    const float lift = raised ? 84.0f : 90.0f;
    c.FillRoundRect(b.P(3, 3), b.P(wu - 3, lift), r * b.u, Paint::Linear(b.P(0, 3), top, b.P(0, lift), bottom));
    Gloss(b, glm::vec2(3, 3), glm::vec2(wu - 3, lift), r, 0.42f);
    return b.Done();
}

Image Banner() {
    Big b(384, 128);
    Canvas& c = b.canvas;
    const Color main = palette::HotPink, dark = Darken(palette::HotPink, 0.35f);
    // 384 / 128 * 100: b.P counts both axes in hundredths of the height.
    const float wu = 300.0f;  // the width in units of the height
    // Folded tails behind each end.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 0.0f : wu;
        // The inner end of the tail. The body spans 26 to 274 and is drawn later, so it hides the
        // 14 units from 26 to 40 and, on the right, those from 260 to 274.
        const float in = side < 0 ? 40.0f : wu - 40.0f;
        // The last point cuts the notch: multiplying by -side moves it inwards at both ends, to x
        // = 14 on the left and x = 286 on the right.
        std::vector<glm::vec2> tail{b.P(x, 40), b.P(in, 40), b.P(in, 92), b.P(x, 92), b.P(x + side * -14.0f, 66)};
        c.FillPolygon(tail, Paint::Solid(dark));
    }
    // The same box as the body but 4 units lower, so the shadow shows along the bottom.
    c.FillRoundRect(b.P(26, 14), b.P(wu - 26, 80), 10 * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.3f)), 4 * b.u);
    c.FillRoundRect(b.P(26, 10), b.P(wu - 26, 76), 10 * b.u, Paint::Linear(b.P(0, 10), Lighten(main, 0.2f), b.P(0, 76), main));
    c.StrokeRoundRect(b.P(34, 17), b.P(wu - 34, 69), 6 * b.u, 1.5f * b.u, Paint::Solid(WithAlpha(palette::White, 0.6f)));
    Gloss(b, glm::vec2(26, 10), glm::vec2(wu - 26, 76), 10, 0.35f);
    return b.Done();
}

// Draws either the empty track or the filling. Both use the same canvas size, and the filling
// takes the same box as the track's inner groove, so the two pictures line up when laid over each
// other.
Image TimeBar(bool fill) {
    Big b(256, 48);
    Canvas& c = b.canvas;
    // The width in hundredths of the height, about 533.
    const float wu = 256.0f * 100.0f / 48.0f;
    if (!fill) {
        c.FillRoundRect(b.P(2, 6), b.P(wu - 2, 98), 45 * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.45f)));
        c.FillRoundRect(b.P(6, 14), b.P(wu - 6, 90), 38 * b.u, Paint::Solid(WithAlpha(palette::Ink, 0.35f)));
    } else {
        // The box is 76 units high, so a radius of 38 makes the ends full half circles.
        c.FillRoundRect(b.P(6, 14), b.P(wu - 6, 90), 38 * b.u, Paint::Linear(b.P(0, 14), Rgb(0x9bf07a), b.P(0, 90), Rgb(0x34b86b)));
        Gloss(b, glm::vec2(6, 14), glm::vec2(wu - 6, 90), 38, 0.45f);
    }
    return b.Done();
}

Image Coin() {
    Big b(96);
    Canvas& c = b.canvas;
    // A darker disc 4 units lower, of which only a crescent at the bottom stays visible and reads
    // as the coin's thickness.
    c.FillCircle(b.P(50, 54), 44 * b.u, Paint::Solid(palette::DeepGold));
    c.FillCircle(b.P(50, 50), 44 * b.u, Paint::Linear(b.P(0, 6), Rgb(0xffe27a), b.P(0, 94), palette::Gold));
    // This gradient runs the other way, darker at the top and lighter at the bottom, so the middle
    // looks pressed in against the raised rim.
    c.FillCircle(b.P(50, 50), 33 * b.u, Paint::Linear(b.P(0, 17), palette::Gold, b.P(0, 83), Rgb(0xffdf6b)));
    c.StrokeCircle(b.P(50, 50), 33 * b.u, 3 * b.u, Paint::Solid(palette::DeepGold));
    const auto star = StarPoints(b.P(50, 51), 20 * b.u, 9 * b.u, 5);
    c.FillPolygon(star, Paint::Solid(palette::DeepGold));
    c.FillEllipse(b.P(36, 26), glm::vec2(12, 6) * b.u, Paint::Solid(WithAlpha(palette::White, 0.55f)), -0.6f);
    return b.Done();
}

Image HeartIcon() {
    Big b(96);
    Canvas& c = b.canvas;
    // Three hearts from back to front: a blurred shadow, a dark heart of the same size 4 units
    // higher, and a smaller bright one that leaves the dark one as a rim.
    c.FillPolygon(HeartPoints(b.P(50, 56), 86 * b.u), Paint::Solid(WithAlpha(palette::Ink, 0.3f)), 3 * b.u);
    c.FillPolygon(HeartPoints(b.P(50, 52), 86 * b.u), Paint::Solid(Darken(palette::HotPink, 0.2f)));
    c.FillPolygon(HeartPoints(b.P(50, 50), 78 * b.u), Paint::Linear(b.P(0, 12), Rgb(0xff8fc0), b.P(0, 88), palette::HotPink));
    c.FillEllipse(b.P(33, 30), glm::vec2(10, 7) * b.u, Paint::Solid(WithAlpha(palette::White, 0.6f)), -0.7f);
    return b.Done();
}

Image StarIcon() {
    Big b(96);
    Canvas& c = b.canvas;
    // Layered like the heart. The point count is left to the default of StarPoints in all three
    // calls, so the layers keep matching corners.
    c.FillPolygon(StarPoints(b.P(50, 55), 46 * b.u, 22 * b.u), Paint::Solid(WithAlpha(palette::Ink, 0.3f)), 3 * b.u);
    c.FillPolygon(StarPoints(b.P(50, 52), 47 * b.u, 23 * b.u), Paint::Solid(palette::DeepGold));
    c.FillPolygon(StarPoints(b.P(50, 50), 42 * b.u, 20 * b.u), Paint::Linear(b.P(0, 8), Rgb(0xfff0a0), b.P(0, 90), palette::Gold));
    c.FillEllipse(b.P(42, 30), glm::vec2(8, 5) * b.u, Paint::Solid(WithAlpha(palette::White, 0.6f)), -0.5f);
    return b.Done();
}

Image Glow() {
    Big b(128);
    // The opacity reaches zero exactly where the circle touches the picture's edge, so the glow
    // has no visible border.
    b.canvas.FillCircle(b.P(50, 50), 50 * b.u, Paint::Radial(b.P(50, 50), 50 * b.u, WithAlpha(palette::White, 0.9f), WithAlpha(palette::White, 0.0f)));
    return b.Done();
}

Image Hand() {
    // The tutorial's hand: the index finger pointing up out of a fist, the other fingers
    // curled in a row beside it and the thumb folded across, white with a plum outline.
    Big b(128);
    Canvas& c = b.canvas;
    const Color skin = Rgb(0xffe0c7), line = palette::Ink;
    // Draws the complete hand grown by `g` units on all sides. Calling it first in ink with 4 and
    // then in the skin colours with 0 leaves one outline around the whole hand, with no ink lines
    // where fingers and palm overlap. The corner radii grow by `g` too, which keeps the outline
    // even around the corners.
    auto shape = [&](float g, const Paint& p) {
        c.FillRoundRect(b.P(26 - g, 6 - g), b.P(42 + g, 62 + g), (8 + g) * b.u, p);  // index finger
        // The fingers start at x = 42, 55 and 68. Being 14 wide on a step of 13, they overlap by
        // one unit and leave no gap, and the last one ends at 82, flush with the palm. Each top
        // sits 3 units lower than the one before.
        for (int i = 0; i < 3; ++i) {
            const float x = 42.0f + 13.0f * static_cast<float>(i);
            c.FillRoundRect(b.P(x - g, 40 - g + 3.0f * i), b.P(x + 14 + g, 62 + g), (7 + g) * b.u, p);  // curled fingers
        }
        c.FillRoundRect(b.P(24 - g, 50 - g), b.P(82 + g, 94 + g), (16 + g) * b.u, p);  // palm
    };
    shape(4.0f, Paint::Solid(line));
    shape(0.0f, Paint::Linear(b.P(0, 6), palette::White, b.P(0, 94), skin));
    // Faint creases that separate the fingers, needed because the fill merges them into one
    // surface.
    for (int i = 0; i < 3; ++i) {
        const float x = 42.0f + 13.0f * static_cast<float>(i);
        c.StrokePolyline(std::vector<glm::vec2>{b.P(x + 1, 56), b.P(x + 13, 56)}, 2.0f * b.u, Paint::Solid(WithAlpha(line, 0.35f)));
    }
    // The thumb folded over the palm.
    c.FillRoundRect(b.P(30, 62), b.P(64, 76), 7 * b.u, Paint::Solid(line));
    // Inset by 2 units with a radius 2 smaller than the ink shape before it, so the thumb's
    // outline has the same width all round.
    c.FillRoundRect(b.P(32, 64), b.P(62, 74), 5 * b.u, Paint::Solid(Mix(palette::White, skin, 0.6f)));
    return b.Done();
}

Image Guide() {
    // The stylist who offers help: a smiling face with a bun and glasses.
    Big b(192);
    Canvas& c = b.canvas;
    RoundBadge(b, Rgb(0xffd1e8), Rgb(0xff9fcb), 46);
    c.FillCircle(b.P(50, 18), 12 * b.u, Paint::Solid(Rgb(0x5b3a8c)));
    // The hair goes behind the face, and the flat ellipse after the face lays the fringe over the
    // forehead. Moving the face to the end would hide the fringe.
    c.FillCircle(b.P(50, 52), 30 * b.u, Paint::Solid(Rgb(0x5b3a8c)));
    c.FillEllipse(b.P(50, 58), glm::vec2(24, 26) * b.u, Paint::Solid(Rgb(0xffd7b5)));
    c.FillEllipse(b.P(50, 38), glm::vec2(26, 10) * b.u, Paint::Solid(Rgb(0x5b3a8c)));
    // Lenses of radius 8 around 39 and 61 have their inner edges at 47 and 53, exactly where the
    // bridge begins and ends.
    for (float x : {39.0f, 61.0f}) {
        c.StrokeCircle(b.P(x, 56), 8 * b.u, 2.5f * b.u, Paint::Solid(palette::HotPink));
        c.FillCircle(b.P(x, 56), 3.5f * b.u, Paint::Solid(palette::Ink));
        c.FillCircle(b.P(x + 1.2f, 54.5f), 1.2f * b.u, Paint::Solid(palette::White));
    }
    const std::vector<glm::vec2> bridge{b.P(47, 56), b.P(53, 56)};
    c.StrokePolyline(bridge, 2.5f * b.u, Paint::Solid(palette::HotPink));
    // Angles from 0.2 to 0.8 pi lie on the lower half of the circle, which gives the smile.
    c.StrokeArc(b.P(50, 66), 8 * b.u, kPi * 0.2f, kPi * 0.8f, 2.8f * b.u, Paint::Solid(Rgb(0xc2415e)));
    for (float x : {32.0f, 68.0f}) c.FillEllipse(b.P(x, 68), glm::vec2(5, 3) * b.u, Paint::Solid(WithAlpha(palette::Coral, 0.5f)), 0.0f, 2 * b.u);
    return b.Done();
}

// Round white-rimmed icon buttons with a glyph.
Image GlyphIcon(std::string_view name) {
    // Picks the badge colours by name, then draws the glyph in white over the badge. A name
    // without a glyph branch would leave a bare blue badge, so UiPicture only passes on names from
    // its own list.
    Big b(128);
    Canvas& c = b.canvas;
    // The colours for names not mentioned below, which are home and settings. `dark` is used again
    // later for the keyhole, the door and the hole in the gear, so that they look cut through to
    // the badge.
    Color light = palette::Sky, dark = Rgb(0x3d8fe0);
    if (name == "close") light = palette::Coral, dark = Rgb(0xe0434d);
    if (name == "check" || name == "play" || name == "replay") light = Rgb(0x8ee07a), dark = Rgb(0x36b36b);
    if (name == "lock") light = palette::Silver, dark = palette::Steel;
    if (name == "trophy" || name == "shop") light = palette::Lemon, dark = palette::DeepGold;
    if (name == "video") light = palette::Lilac, dark = Rgb(0x7b5cf0);
    RoundBadge(b, light, dark, 44);
    const Paint white = Paint::Solid(palette::White);
    const float w = 9.0f * b.u;
    if (name == "close") {
        const std::vector<glm::vec2> a{b.P(34, 34), b.P(66, 66)}, d{b.P(66, 34), b.P(34, 66)};
        c.StrokePolyline(a, w, white);
        c.StrokePolyline(d, w, white);
    } else if (name == "check") {
        const std::vector<glm::vec2> t{b.P(30, 52), b.P(44, 66), b.P(70, 36)};
        c.StrokePolyline(t, w, white);
    } else if (name == "lock") {
        // The upper half of a circle whose ends meet the top edge of the lock's body at y = 44.
        c.StrokeArc(b.P(50, 44), 13 * b.u, kPi, 2.0f * kPi, 7 * b.u, white);
        c.FillRoundRect(b.P(32, 44), b.P(68, 72), 6 * b.u, white);
        c.FillCircle(b.P(50, 56), 4 * b.u, Paint::Solid(dark));
    } else if (name == "play") {
        const std::vector<glm::vec2> t{b.P(40, 30), b.P(72, 50), b.P(40, 70)};
        c.FillPolygon(t, white);
    } else if (name == "replay") {
        // Sweeps 1.55 pi, about 279 degrees, and leaves the gap at the upper left, where the
        // arrowhead sits. Changing either angle means moving the arrowhead as well.
        c.StrokeArc(b.P(50, 52), 18 * b.u, kPi * 1.35f, kPi * 2.9f, 7 * b.u, white);
        const std::vector<glm::vec2> head{b.P(26, 26), b.P(44, 34), b.P(28, 44)};
        c.FillPolygon(head, white);
    } else if (name == "home") {
        const std::vector<glm::vec2> roof{b.P(26, 50), b.P(50, 28), b.P(74, 50)};
        c.StrokePolyline(roof, w * 0.8f, white);
        c.FillRoundRect(b.P(34, 48), b.P(66, 72), 3 * b.u, white);
        c.FillRoundRect(b.P(45, 58), b.P(55, 72), 2 * b.u, Paint::Solid(dark));
    } else if (name == "shop") {
        c.FillRoundRect(b.P(30, 42), b.P(70, 72), 5 * b.u, white);
        // Centred on the bag's top edge, so the half circle rises from it as the handle.
        c.StrokeArc(b.P(50, 42), 11 * b.u, kPi, 2.0f * kPi, 5 * b.u, white);
    } else if (name == "settings") {
        // An inner radius close to the outer one turns the eight-pointed star into blunt gear
        // teeth. The turn of pi / 8 is half the spacing between two teeth.
        const auto teeth = StarPoints(b.P(50, 50), 26 * b.u, 19 * b.u, 8, kPi / 8.0f);
        c.FillPolygon(teeth, white);
        c.FillCircle(b.P(50, 50), 8 * b.u, Paint::Solid(dark));
    } else if (name == "trophy") {
        std::vector<glm::vec2> cup{b.P(32, 28), b.P(68, 28), b.P(64, 50), b.P(54, 58), b.P(46, 58), b.P(36, 50)};
        c.FillPolygon(cup, white);
        c.FillRoundRect(b.P(46, 56), b.P(54, 66), 1 * b.u, white);
        c.FillRoundRect(b.P(36, 66), b.P(64, 73), 3 * b.u, white);
        // The handle rings are centred near the cup's sides, so their inner halves merge with the
        // white cup.
        for (float x : {30.0f, 70.0f}) c.StrokeCircle(b.P(x, 38), 6 * b.u, 3.5f * b.u, white);
    } else if (name == "video") {
        c.FillRoundRect(b.P(26, 36), b.P(60, 64), 6 * b.u, white);
        // The lens starts at the right edge of the camera body and widens away from it.
        const std::vector<glm::vec2> lens{b.P(60, 46), b.P(76, 36), b.P(76, 64), b.P(60, 54)};
        c.FillPolygon(lens, white);
    }
    return b.Done();
}

}  // namespace

// The span points at a constant array that lasts for the whole program, so callers may hold on to
// it.
std::span<const std::string_view> UiPictureNames() { return kNames; }

// Names are compared exactly, including case. Each call draws the picture again, and nothing is
// kept here between calls.
Image UiPicture(std::string_view name) {
    if (name == "round") return WhiteShape(96, 36.0f, 0.0f);
    if (name == "card") return WhiteShape(128, 30.0f, 5.0f);
    // The shape is 98 units high after its margin, so a radius of 49 gives fully round ends.
    if (name == "pill") return WhiteShape(96, 49.0f, 0.0f);
    if (name == "bar") return WhiteShape(48, 48.0f, 0.0f);
    if (name == "panel") return WhiteShape(160, 22.0f, 4.0f);
    if (name == "button") return Button(Rgb(0xff9ccd), palette::HotPink, Darken(palette::HotPink, 0.3f), true);
    // The face starts with the colour at which the normal button's gradient ends, so the pressed
    // button is darker throughout.
    if (name == "button_pressed") return Button(palette::HotPink, Darken(palette::HotPink, 0.1f), Darken(palette::HotPink, 0.35f), false);
    if (name == "button_disabled") return Button(Rgb(0xdcd6e4), Rgb(0xb9b1c7), Rgb(0x918aa1), true);
    if (name == "banner") return Banner();
    if (name == "timebar_back") return TimeBar(false);
    if (name == "timebar_fill") return TimeBar(true);
    if (name == "coin") return Coin();
    if (name == "heart") return HeartIcon();
    if (name == "star") return StarIcon();
    if (name == "glow") return Glow();
    if (name == "hand") return Hand();
    if (name == "guide") return Guide();
    // A new glyph needs an entry in this list as well as in kNames, and its own branch in
    // GlyphIcon.
    for (std::string_view g : {"close", "check", "lock", "play", "replay", "home", "shop", "settings", "trophy", "video"})
        if (name == g) return GlyphIcon(name);
    // An unknown name gives an empty image instead of an error, so the caller has to check for it.
    return {};
}

}  // namespace art
