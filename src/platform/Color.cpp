/*
 * Converts colours between hex text, bytes and floats in 0..1. TryFromHex does the parsing and
 * reports bad text as an empty result, while FromHex wraps it for literals in code and stops the
 * program instead.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/Assert.h"

namespace engine::colors {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> TryFromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    Color out{0.0f, 0.0f, 0.0f, 1.0f};
    if (hex.size() == 3 || hex.size() == 4) {
        // One digit stands for a doubled pair, hence 17: "8" gives 136, the same as "88". Without
        // a fourth digit alpha stays 1.
        for (std::size_t i = 0; i < hex.size(); ++i) out[static_cast<int>(i)] = HexDigit(hex[i]) * 17 / 255.0f;
        return out;
    }
    if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            out[static_cast<int>(i)] = (HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
        return out;
    }
    return std::nullopt;
}

Color FromHex(std::string_view hex) {
    std::optional<Color> c = TryFromHex(hex);
    ENGINE_ASSERT(c, "colors::FromHex needs \"#RRGGBB\", \"#RRGGBBAA\", \"#RGB\" or \"#RGBA\": fix the colour literal");
    return *c;
}

Color FromBytes(int r, int g, int b, int a) {
    return Color(r, g, b, a) / 255.0f;
}

std::string ToHex(const Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (int i = 0; i < 4; ++i) {
        // Clamping keeps v within 0..255 and so both digit lookups in range; 0.5 becomes 127.5,
        // rounds to 128 and prints "80".
        const int v = static_cast<int>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
        out += digits[v / 16];
        out += digits[v % 16];
    }
    return out;
}

}  // namespace engine::colors
