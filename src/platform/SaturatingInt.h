#pragma once
// Sums of int32 counts that stop at the edge of the range instead of overflowing. Stored
// values are outside input and may hold any number, so arithmetic on them goes through here.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace engine
