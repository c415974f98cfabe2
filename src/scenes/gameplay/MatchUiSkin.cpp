#include "scenes/gameplay/MatchUiSkin.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Color.h"
#include "platform/render/SpriteLibrary.h"

namespace dressup::matchui {

namespace {

using art::Paint;
namespace pal = art::palette;

void Put(engine::SpriteLibrary& lib, const char* name, const art::Image& image, engine::SpriteOptions options = {}) {
    if (lib.Has(name)) return;
    lib.Register(name, image.width, image.height, image.rgba, options);
}

// Drawn at twice the size and halved, for smooth edges.
art::Image RoundRect(int size, float radius, float shadow) {
    art::Canvas c(size * 2, size * 2);
    const float s = static_cast<float>(size * 2);
    const float pad = shadow * 2.0f;
    if (shadow > 0.0f)
        c.FillRoundRect({pad, pad * 1.6f}, {s - pad, s - pad * 0.4f}, radius * 2.0f,
                        Paint::Solid(art::WithAlpha(pal::Ink, 0.35f)), shadow * 3.0f);
    c.FillRoundRect({pad, pad}, {s - pad, s - pad * 1.2f}, radius * 2.0f, Paint::Solid(pal::White));
    return c.ToImageHalf();
}

art::Image Star(int size) {
    art::Canvas c(size * 2, size * 2);
    const glm::vec2 centre(static_cast<float>(size));
    const auto outer = art::StarPoints(centre, static_cast<float>(size) * 0.95f, static_cast<float>(size) * 0.45f);
    c.FillPolygon(outer, Paint::Solid(pal::Ink));
    const auto inner = art::StarPoints(centre, static_cast<float>(size) * 0.78f, static_cast<float>(size) * 0.36f);
    c.FillPolygon(inner, Paint::Linear({0, 0}, pal::Lemon, {0, static_cast<float>(size * 2)}, pal::Gold));
    return c.ToImageHalf();
}

art::Image Coin(int size) {
    art::Canvas c(size * 2, size * 2);
    const glm::vec2 centre(static_cast<float>(size));
    const float r = static_cast<float>(size) * 0.92f;
    c.FillCircle(centre, r, Paint::Solid(pal::DeepGold));
    c.FillCircle(centre, r * 0.8f, Paint::Linear({0, 0}, pal::Lemon, {0, static_cast<float>(size * 2)}, pal::Gold));
    c.StrokeCircle(centre, r * 0.55f, r * 0.08f, Paint::Solid(art::WithAlpha(pal::White, 0.8f)));
    return c.ToImageHalf();
}

art::Image Hand(int size) {
    // A glove pointing up: palm, raised finger, thumb, with an ink outline.
    art::Canvas c(size * 2, size * 2);
    const float u = static_cast<float>(size * 2) / 100.0f;
    auto shape = [&](const Paint& paint, float grow) {
        c.FillRoundRect({30 * u - grow, 45 * u - grow}, {78 * u + grow, 92 * u + grow}, 16 * u + grow, paint);
        c.FillRoundRect({38 * u - grow, 6 * u - grow}, {54 * u + grow, 60 * u + grow}, 8 * u + grow, paint);
        c.FillRoundRect({16 * u - grow, 50 * u - grow}, {40 * u + grow, 64 * u + grow}, 7 * u + grow, paint);
    };
    shape(Paint::Solid(pal::Ink), 3.0f * u);
    shape(Paint::Solid(pal::White), 0.0f);
    c.StrokePolyline(std::vector<glm::vec2>{{58 * u, 52 * u}, {58 * u, 66 * u}}, 2.5f * u, Paint::Solid(pal::Silver));
    c.StrokePolyline(std::vector<glm::vec2>{{68 * u, 54 * u}, {68 * u, 66 * u}}, 2.5f * u, Paint::Solid(pal::Silver));
    return c.ToImageHalf();
}

art::Image Guide(int size) {
    // The guide: a smiling face with a big bun of hair.
    art::Canvas c(size * 2, size * 2);
    const float u = static_cast<float>(size * 2) / 100.0f;
    c.FillCircle({50 * u, 24 * u}, 18 * u, Paint::Solid(pal::HotPink));
    c.FillCircle({50 * u, 58 * u}, 36 * u, Paint::Solid(pal::HotPink));
    c.FillCircle({50 * u, 62 * u}, 29 * u, Paint::Solid(pal::Peach));
    c.FillCircle({39 * u, 58 * u}, 3.5f * u, Paint::Solid(pal::Ink));
    c.FillCircle({61 * u, 58 * u}, 3.5f * u, Paint::Solid(pal::Ink));
    c.StrokeArc({50 * u, 66 * u}, 11 * u, 0.3f, std::numbers::pi_v<float> - 0.3f, 3 * u, Paint::Solid(pal::Ink));
    c.FillCircle({33 * u, 70 * u}, 5 * u, Paint::Solid(art::WithAlpha(pal::Coral, 0.5f)));
    c.FillCircle({67 * u, 70 * u}, 5 * u, Paint::Solid(art::WithAlpha(pal::Coral, 0.5f)));
    return c.ToImageHalf();
}

art::Image Heart(int size) {
    art::Canvas c(size * 2, size * 2);
    const glm::vec2 centre(static_cast<float>(size), static_cast<float>(size) * 1.05f);
    c.FillPolygon(art::HeartPoints(centre, static_cast<float>(size) * 1.8f), Paint::Solid(pal::Ink));
    c.FillPolygon(art::HeartPoints(centre, static_cast<float>(size) * 1.5f),
                  Paint::Linear({0, 0}, pal::Pink, {0, static_cast<float>(size * 2)}, pal::HotPink));
    return c.ToImageHalf();
}

art::Image Glow(int size) {
    art::Canvas c(size, size);
    const glm::vec2 centre(static_cast<float>(size) / 2.0f);
    c.FillCircle(centre, static_cast<float>(size) / 2.0f,
                 Paint::Radial(centre, static_cast<float>(size) / 2.0f, art::WithAlpha(pal::White, 0.9f),
                               art::WithAlpha(pal::White, 0.0f)));
    return c.ToImage();
}

// A round face: 0 smile, 1 second best (a small smile), 2 neutral, 3 crying.
art::Image Face(int size, int kind) {
    art::Canvas c(size * 2, size * 2);
    const float u = static_cast<float>(size * 2) / 100.0f;
    const art::Color skin[] = {pal::Lemon, pal::Mint, pal::Sky, pal::Lilac};
    c.FillCircle({50 * u, 50 * u}, 47 * u, Paint::Solid(pal::Ink));
    c.FillCircle({50 * u, 50 * u}, 42 * u, Paint::Solid(skin[kind]));
    const Paint ink = Paint::Solid(pal::Ink);
    const float pi = std::numbers::pi_v<float>;
    if (kind == 0) {
        c.StrokeArc({35 * u, 42 * u}, 7 * u, pi + 0.3f, 2 * pi - 0.3f, 4 * u, ink);  // happy closed eyes
        c.StrokeArc({65 * u, 42 * u}, 7 * u, pi + 0.3f, 2 * pi - 0.3f, 4 * u, ink);
        c.StrokeArc({50 * u, 56 * u}, 20 * u, 0.25f, pi - 0.25f, 5 * u, ink);
    } else {
        c.FillCircle({36 * u, 42 * u}, 5 * u, ink);
        c.FillCircle({64 * u, 42 * u}, 5 * u, ink);
        if (kind == 1) c.StrokeArc({50 * u, 58 * u}, 14 * u, 0.4f, pi - 0.4f, 4.5f * u, ink);
        if (kind == 2) c.StrokePolyline(std::vector<glm::vec2>{{37 * u, 70 * u}, {63 * u, 70 * u}}, 4.5f * u, ink);
        if (kind == 3) {
            c.StrokeArc({50 * u, 80 * u}, 13 * u, pi + 0.5f, 2 * pi - 0.5f, 4.5f * u, ink);
            c.FillEllipse({30 * u, 60 * u}, {4 * u, 9 * u}, Paint::Solid(pal::Sky));
        }
    }
    return c.ToImageHalf();
}

art::Image Badge(int size, int number) {
    // A judge's paddle: a round white board with the number in ink bars (a seven-segment
    // style keeps it readable at any size without a font).
    art::Canvas c(size * 2, size * 2);
    const float u = static_cast<float>(size * 2) / 100.0f;
    c.FillCircle({50 * u, 50 * u}, 48 * u, Paint::Solid(pal::Ink));
    c.FillCircle({50 * u, 50 * u}, 43 * u, Paint::Solid(pal::White));
    static constexpr unsigned char kSegments[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const std::string digits = std::to_string(number);
    const float w = 22 * u, h = 40 * u, gap = 6 * u;
    const float total = static_cast<float>(digits.size()) * w + static_cast<float>(digits.size() - 1) * gap;
    float x = 50 * u - total / 2.0f;
    const Paint ink = Paint::Solid(number >= 9 ? pal::HotPink : pal::Ink);
    for (char d : digits) {
        const unsigned char s = kSegments[d - '0'];
        const float y0 = 50 * u - h / 2.0f, ym = 50 * u, y1 = 50 * u + h / 2.0f;
        auto seg = [&](int bit, glm::vec2 a, glm::vec2 b) {
            if (s & (1 << bit)) c.StrokePolyline(std::vector<glm::vec2>{a, b}, 5.5f * u, ink);
        };
        seg(0, {x, y0}, {x + w, y0});
        seg(1, {x + w, y0}, {x + w, ym});
        seg(2, {x + w, ym}, {x + w, y1});
        seg(3, {x, y1}, {x + w, y1});
        seg(4, {x, ym}, {x, y1});
        seg(5, {x, y0}, {x, ym});
        seg(6, {x, ym}, {x + w, ym});
        x += w + gap;
    }
    return c.ToImageHalf();
}

}  // namespace

const char* SignBadgeName(int number) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int n = 0; n <= kSignBadges; ++n) v.push_back("sign/" + std::to_string(n));
        return v;
    }();
    if (number < 0) number = 0;
    if (number > kSignBadges) number = kSignBadges;
    return names[static_cast<std::size_t>(number)].c_str();
}

namespace {

struct Picture {
    std::string name;
    art::Image image;
    engine::SpriteOptions options;
};

// The pictures are the same for every engine: drawn once per process, registered per engine.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> p;
        p.push_back({kRound, RoundRect(96, 36.0f, 0.0f), {.border = {44, 44, 44, 44}}});
        p.push_back({kCard, RoundRect(128, 40.0f, 6.0f), {.border = {56, 56, 56, 56}}});
        p.push_back({kPill, RoundRect(96, 47.0f, 0.0f), {.border = {47, 47, 47, 47}}});
        p.push_back({kBarBack, RoundRect(48, 23.0f, 0.0f), {.border = {23, 23, 23, 23}}});
        p.push_back({kStar, Star(96), {}});
        p.push_back({kHand, Hand(128), {}});
        p.push_back({kCoin, Coin(64), {}});
        p.push_back({kGuide, Guide(192), {}});
        p.push_back({kGlow, Glow(128), {}});
        p.push_back({kHeart, Heart(96), {}});
        p.push_back({kFaceSmile, Face(96, 0), {}});
        p.push_back({kFaceSecond, Face(96, 1), {}});
        p.push_back({kFaceNormal, Face(96, 2), {}});
        p.push_back({kFaceCry, Face(96, 3), {}});
        p.push_back({kFaceLine, RoundRect(32, 15.0f, 0.0f), {}});
        for (int n = 1; n <= kSignBadges; ++n) p.push_back({SignBadgeName(n), Badge(96, n), {}});
        return p;
    }();
    return pictures;
}

}  // namespace

void RegisterMatchUiPictures(engine::SpriteLibrary& lib) {
    if (lib.Has(kRound)) return;  // once per engine
    for (const Picture& p : Pictures()) Put(lib, p.name.c_str(), p.image, p.options);
}

}  // namespace dressup::matchui
