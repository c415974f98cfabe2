/*
 * Checks FormatShortNumber against exact strings for plain numbers, the K, M, B and T suffixes,
 * both signs and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberFormat.h"

namespace {

// The decimal is cut, not rounded: 1599 gives 1.5K, and 999999 stays 999.9K. A zero decimal is
// dropped, and beyond T the number itself grows.
TEST(NumberFormat, ShortFormTable) {
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {999.9, "999"},
        {1000, "1K"},
        {1050, "1K"},
        {1100, "1.1K"},
        {1500, "1.5K"},
        {1599, "1.5K"},
        {12345, "12.3K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {2500000, "2.5M"},
        {1e9, "1B"},
        {1.25e12, "1.2T"},
        {1.5e15, "1500T"},
        {-5, "-5"},
        {-999, "-999"},
        {-1500, "-1.5K"},
        {-2000000, "-2M"},
        {-0.4, "0"},
        {2147483647, "2.1B"},
        {-2147483648.0, "-2.1B"},
        {1e20, "100000000T"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatShortNumber(c.in), c.out) << c.in;
    EXPECT_EQ(engine::FormatShortNumber(NAN), "NaN");
}

}  // namespace
