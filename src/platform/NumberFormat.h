#pragma once
// The short-number form of counters and prices: below 1000 the plain integer; from 1000 on
// at most one decimal and a magnitude suffix K, M, B, T (1000 -> "1K", 1500 -> "1.5K").
//
// The value is cut toward zero, never rounded up: a balance of 999999 reads "999.9K", not
// "1M", so a counter never shows more than there is, and a count-up that truncates its
// frames never jumps ahead of the final figure. Beyond T the figure keeps growing
// ("1500T"). Negative numbers carry a leading minus ("-2.5K").
#include <string>

namespace engine {

std::string FormatShortNumber(double value);

}  // namespace engine
