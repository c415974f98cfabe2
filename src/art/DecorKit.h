#pragma once
// What the decor models share (Decor.cpp builds them as seen close, DecorFar.cpp as seen from
// down the runway): the numbers a variant draws its sizes from, so both agree.
#include <cstdint>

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

}  // namespace art::decorkit
