// Glasses (outfit slot 5), on the head bone: a frame round each eye (or one visor), lenses
// where the style has them, a bridge and the temples back to the ears.
#include <cmath>
#include <numbers>

#include "art/Canvas.h"
#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Lens outlines in the lens frame (x outwards from the nose for a positive `side`, y up).
std::vector<glm::vec2> Outline(std::string_view shape, float side) {
    std::vector<glm::vec2> pts;
    auto ellipse = [&](float rx, float ry, int n, auto&& warp) {
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back(warp(glm::vec2(std::cos(a) * rx, std::sin(a) * ry)));
        }
    };
    auto none = [](glm::vec2 p) { return p; };
    auto squircle = [](float hx, float hy, float r, int n, std::vector<glm::vec2>& out) {
        for (int q = 0; q < 4; ++q) {
            const glm::vec2 c((q == 0 || q == 3) ? hx - r : -hx + r, q < 2 ? hy - r : -hy + r);
            for (int i = 0; i <= n; ++i) {
                const float a = kPi * 0.5f * (static_cast<float>(q) + static_cast<float>(i) / static_cast<float>(n));
                out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
            }
        }
    };
    if (shape == "round") {
        ellipse(0.046f, 0.046f, 10, none);
    } else if (shape == "square") {
        squircle(0.052f, 0.04f, 0.017f, 1, pts);
    } else if (shape == "oversized") {
        squircle(0.066f, 0.058f, 0.024f, 1, pts);
    } else if (shape == "cat_eye") {
        ellipse(0.05f, 0.036f, 9, [](glm::vec2 p) {
            // The outer top corner sweeps up into a wing.
            const float wing = std::max(0.0f, p.x / 0.05f) * std::max(0.0f, p.y / 0.036f);
            return p + glm::vec2(0.012f, 0.022f) * wing * wing;
        });
    } else if (shape == "aviator") {
        ellipse(0.05f, 0.046f, 12, [](glm::vec2 p) {
            // Teardrop: flat top, the bottom drooping towards the nose.
            if (p.y > 0.0f) p.y *= 0.75f;
            else p.x -= 0.01f * (-p.y / 0.046f);
            return p;
        });
    } else if (shape == "heart") {
        for (const glm::vec2& h : HeartPoints(glm::vec2(0.0f), 0.1f, 20)) pts.emplace_back(h.x, -h.y);
    } else {  // star
        for (const glm::vec2& s : StarPoints(glm::vec2(0.0f), 0.06f, 0.028f, 5)) pts.emplace_back(s.x, -s.y);
    }
    for (auto& p : pts) p.x *= side;
    return pts;
}

// Corner cutting: rounds sharp corners (heart notches, star tips) so the frame's tube does not
// fold over itself there.
std::vector<glm::vec2> Rounded(const std::vector<glm::vec2>& pts, int rounds) {
    std::vector<glm::vec2> cur = pts;
    for (int r = 0; r < rounds; ++r) {
        std::vector<glm::vec2> next;
        for (std::size_t i = 0; i < cur.size(); ++i) {
            const glm::vec2 a = cur[i], b = cur[(i + 1) % cur.size()];
            next.push_back(glm::mix(a, b, 0.25f));
            next.push_back(glm::mix(a, b, 0.75f));
        }
        cur = std::move(next);
    }
    return cur;
}

}  // namespace

PartList Glasses(std::string_view shape, const kit::Paint& p, const BodyMetrics& m) {
    const float s = m.headRadius / 0.235f;
    const float ex = 0.084f * s, ey = -0.018f * s, lift = 0.034f * s;
    const glm::vec3 r = HeadRadii(m), c = HeadCentre(m);
    Mesh g;
    g.name = "glasses";
    const bool thick = shape == "square" || shape == "cat_eye" || shape == "oversized" || shape == "heart" || shape == "star";
    const float frameR = (thick ? 0.008f : 0.0055f) * s;
    const bool lenses = shape != "round" && shape != "square" && shape != "cat_eye";
    const Color lensColor = (shape == "aviator" || shape == "oversized") ? Mix(p.trim, palette::Ink, 0.55f) : p.trim;
    float outerX = ex + 0.06f * s;
    if (shape == "visor") {
        // One wrap-around shield across both eyes with a rim on top.
        std::vector<Ring> rings;
        for (float y : {ey - 0.04f * s, ey + 0.04f * s})
            rings.push_back({y, r.x + 0.024f * s, r.z + 0.026f * s, 0.0f, 0.0f, 0.0f});
        Mesh shield = Loft(rings, lensColor, {.segments = 30, .arc = glm::radians(128.0f)});
        AddBackfaces(shield, 0.003f, 0.8f);
        g.Append(shield, Tr(c));
        std::vector<glm::vec3> rim;
        for (int i = 0; i <= 16; ++i) {
            const float a = glm::radians(-64.0f + 128.0f * static_cast<float>(i) / 16.0f);
            rim.emplace_back(c + glm::vec3(std::sin(a) * (r.x + 0.027f * s), ey + 0.04f * s, std::cos(a) * (r.z + 0.029f * s)));
        }
        const float rr[] = {0.008f * s};
        g.Append(Tube(rim, rr, p.main, 4));
        outerX = r.x * std::sin(glm::radians(64.0f)) + 0.02f * s;
    } else {
        for (float side : {1.0f, -1.0f}) {
            const glm::mat4 at = OnHead(m, side * ex, ey, lift);
            const std::vector<glm::vec2> outline = Outline(shape, side);
            if (shape == "heart" || shape == "star") {
                // Novelty shades: a solid lens on a larger plate of the frame colour (a tube
                // cannot follow the heart's notch or the star's tips without folding).
                std::vector<glm::vec2> rim;
                for (const auto& q : outline) rim.push_back(q * 1.22f);
                g.Append(Extrude(rim, 0.008f, p.main), at * Tr(glm::vec3(0.0f, 0.0f, -0.004f)) * Scale(glm::vec3(s, s, 1.0f)));
                g.Append(Extrude(outline, 0.01f, lensColor), at * Tr(glm::vec3(0.0f, 0.0f, 0.002f)) * Scale(glm::vec3(s, s, 1.0f)));
            } else {
                std::vector<glm::vec3> loop;
                // One round of corner cutting doubles the outline: round enough for a frame a few
                // pixels thick, whose tube of four sides reads as round at that size.
                for (const auto& q : Rounded(outline, 1)) loop.emplace_back(q * s, 0.0f);
                const float fr[] = {frameR};
                g.Append(Tube(loop, fr, p.main, 6, true), at);
                if (lenses) g.Append(Extrude(outline, 0.004f, lensColor), at * Scale(glm::vec3(s, s, 1.0f)));
            }
            if (shape == "cat_eye")
                g.Append(Gem(0.018f * s, p.accent), at * Tr(glm::vec3(side * 0.058f * s, 0.05f * s, 0.006f)));
        }
        // Bridge over the nose.
        const glm::vec3 a = glm::vec3(OnHead(m, 0.035f * s, ey + 0.012f * s, lift)[3]);
        const glm::vec3 b = glm::vec3(OnHead(m, -0.035f * s, ey + 0.012f * s, lift)[3]);
        const glm::vec3 mid = glm::vec3(OnHead(m, 0.0f, ey + 0.022f * s, lift + 0.004f)[3]);
        const std::vector<glm::vec3> bridge{a, mid, b};
        const float br[] = {frameR * 0.8f};
        g.Append(Tube(bridge, br, p.main, 4));
        if (shape == "aviator") {
            const std::vector<glm::vec3> bar{glm::vec3(OnHead(m, 0.045f * s, ey + 0.042f * s, lift)[3]),
                                             glm::vec3(OnHead(m, -0.045f * s, ey + 0.042f * s, lift)[3])};
            g.Append(Tube(bar, br, p.main, 4));
        }
    }
    // Temples back to the ears.
    for (float side : {1.0f, -1.0f}) {
        const glm::vec3 front = glm::vec3(OnHead(m, side * std::min(outerX, r.x * 0.92f), ey + 0.012f * s, lift * 0.6f)[3]);
        const std::vector<glm::vec3> temple{front, c + glm::vec3(side * (r.x + 0.012f), ey + 0.01f * s, 0.0f),
                                            c + glm::vec3(side * (r.x + 0.006f), ey - 0.012f * s, -0.07f * s)};
        const float tr[] = {0.005f * s};
        g.Append(Tube(temple, tr, p.main, 4));
    }
    PartList parts;
    parts.push_back({Bone::Head, Share(std::move(g))});
    return parts;
}

}  // namespace art::slots
