#pragma once
// What the decor models share (Decor.cpp builds them as seen close, DecorFar.cpp as seen from
// down the runway): the numbers a variant draws its sizes from, so both agree.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "art/Canvas.h"
#include "art/Color.h"

namespace art::decorkit {

// A tiny deterministic generator (the same numbers on every platform).
struct Dice {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xffffffu) / static_cast<float>(0x1000000);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// A number in 0..1 of a variant, one per `salt`.
inline float Var(int variant, int salt) {
    Dice d{static_cast<std::uint32_t>(variant * 7919 + salt * 104729 + 1)};
    d.Next();
    return d.Next();
}

inline constexpr Color kBright[] = {palette::Pink, palette::Lemon, palette::Mint, palette::Sky, palette::Lilac, palette::Peach};

// A neon sign's glowing outline at the sign's face (y about 3.4, z 0.1): a heart, a star or a
// lightning bolt by variant; `heartPoints` sets how round the heart is.
inline std::vector<glm::vec3> NeonOutline(int variant, int heartPoints) {
    std::vector<glm::vec2> shape;
    const int kind = variant % 3;
    if (kind == 0) {
        for (const auto& p : HeartPoints(glm::vec2(0.0f), 1.0f, heartPoints)) shape.emplace_back(p.x, -p.y);
    } else if (kind == 1) {
        for (const auto& p : StarPoints(glm::vec2(0.0f), 0.55f, 0.24f, 5)) shape.emplace_back(p.x, -p.y);
    } else {
        shape = {{-0.15f, 0.55f}, {0.25f, 0.55f}, {0.05f, 0.1f}, {0.3f, 0.1f}, {-0.2f, -0.55f}, {-0.02f, -0.05f}, {-0.3f, -0.05f}};
    }
    std::vector<glm::vec3> loop;
    for (const auto& p : shape) loop.emplace_back(p.x, p.y + 3.4f, 0.1f);
    return loop;
}

}  // namespace art::decorkit
