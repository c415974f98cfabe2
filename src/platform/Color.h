#pragma once
// Colours are rgba in 0..1 (`glm::vec4`), as every renderer and tween of the game uses them.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Color = glm::vec4;

namespace colors {

inline const Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline const Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline const Color gray{0.5f, 0.5f, 0.5f, 1.0f};

// "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (the '#' optional, hex digits in either case).
std::optional<Color> TryFromHex(std::string_view hex);
// As TryFromHex for colours written in code: a malformed literal is a programming fault.
Color FromHex(std::string_view hex);
// 8-bit channels, each divided by 255.
Color FromBytes(int r, int g, int b, int a = 255);
inline Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
// "#RRGGBBAA", channels clamped to 0..1 and rounded.
std::string ToHex(const Color& c);

}  // namespace colors
}  // namespace engine
