#pragma once
// Seeded randomness. Integer ranges exclude their upper bound; float ranges include it.
#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // min <= r < max; returns min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // min <= r <= max.
    float Range(float minInclusive, float maxInclusive);
    // 0 <= r <= 1.
    float Value();

private:
    std::uint64_t s_[4];
};

// The engine's shared generator (seeded by --seed) through static calls, as game code expects.
struct Random {
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static Rng& generator();
};

}  // namespace engine
