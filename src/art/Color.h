#pragma once
// Colours for the procedural art (RGBA floats in 0..1, the engine's colour type), the house
// palette and the few mixing helpers the art uses.
#include <cstdint>
#include <glm/glm.hpp>
#include "platform/Color.h"

namespace art {

using Color = engine::Color;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return Color(static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                 static_cast<float>(hex & 0xff) / 255.0f, alpha);
}

inline Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
inline Color Lighten(const Color& c, float t) { return Color(glm::mix(glm::vec3(c), glm::vec3(1.0f), t), c.w); }
inline Color Darken(const Color& c, float t) { return Color(glm::vec3(c) * (1.0f - t), c.w); }
inline Color WithAlpha(const Color& c, float a) { return Color(glm::vec3(c), a); }
// Perceived brightness, used to pick a readable outline or text colour over a fill.
inline float Luma(const Color& c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

// The house palette: soft candy colours that read well on a phone.
namespace palette {
constexpr Color White = Rgb(0xffffff);
constexpr Color Ink = Rgb(0x3b2a4a);  // outlines and faces: a warm dark plum, never pure black
constexpr Color Pink = Rgb(0xff7eb6);
constexpr Color HotPink = Rgb(0xff3d8b);
constexpr Color Lilac = Rgb(0xb79cff);
constexpr Color Mint = Rgb(0x6ee7c8);
constexpr Color Sky = Rgb(0x7cc8ff);
constexpr Color Lemon = Rgb(0xffe066);
constexpr Color Peach = Rgb(0xffb38a);
constexpr Color Coral = Rgb(0xff6b6b);
constexpr Color Gold = Rgb(0xffc93c);
constexpr Color DeepGold = Rgb(0xe89a1c);
constexpr Color Silver = Rgb(0xd9dde8);
constexpr Color Navy = Rgb(0x34407a);
constexpr Color Grass = Rgb(0x5cc96b);
constexpr Color Wood = Rgb(0xa8703f);
constexpr Color Steel = Rgb(0x8a93a8);
constexpr Color Cheek = Rgb(0xff8fa8, 0.85f);
}  // namespace palette

}  // namespace art
