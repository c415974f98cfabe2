#pragma once
// The points of a garment option: the numeric value is the points, ONE scores 0, TEN 9.
#include <cstdint>
#include <string_view>

enum class POINTITEM : std::int32_t { ONE = 0, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN };

// The names as the level table writes them, by value.
inline constexpr std::string_view kPointItemNames[] = {"ONE", "TWO",   "THREE", "FOUR", "FIVE",
                                                       "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
