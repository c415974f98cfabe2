/*
 * Expands a 64-bit seed into four state words, advances them on each draw and maps the raw output
 * to bounded integers or floats. Draws change the shared state, so a seed repeats its results only
 * when the same calls come in the same order. The static Random calls all draw from the current
 * engine's generator.
 */
#include "platform/Random.h"

#include "platform/Engine.h"

namespace engine {

namespace {
__extension__ typedef unsigned __int128 u128;
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::Seed(std::uint64_t seed) {
    // SplitMix advances its argument and mixes it one-to-one, so the four words differ and cannot
    // all be zero, a state that would yield zeros forever.
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Rng::Next() {  // xoshiro256**
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Rng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's unbiased bounded draw.
    u128 m = static_cast<u128>(Next()) * span;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    // The high half of m is the result; a small low half may mark a surplus value. The threshold
    // is 2^64 mod span: for span 6 it is 4, so low halves 0 to 3 are redrawn.
    if (low < span) {
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            m = static_cast<u128>(Next()) * span;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 64));
}

float Rng::Value() {
    // 24 random bits over [0, 2^24] so that 1.0 itself can come up.
    const std::uint64_t r = Next() % ((1ull << 24) + 1);
    return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Rng::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Rng& Random::generator() { return Engine::Current().rng(); }
int Random::Range(int minInclusive, int maxExclusive) { return generator().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return generator().Range(minInclusive, maxInclusive); }
float Random::value() { return generator().Value(); }

}  // namespace engine
