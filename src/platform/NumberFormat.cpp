/*
 * Truncates a value to a whole number, formats its magnitude and puts the sign back in front,
 * using 64-bit integers below 9.0e18 and doubles from there on.
 */
#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

std::string FormatShortNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    // Truncating before the sign test means -0.4 becomes -0.0, which is not below zero, so it
    // prints "0" without a minus.
    const double whole = std::trunc(value);
    const bool negative = whole < 0.0;
    const double magnitude = std::fabs(whole);
    const std::string sign = negative ? "-" : "";

    // Exact integer arithmetic for every figure a 64-bit integer holds; beyond it, doubles.
    if (magnitude < 9.0e18) {
        const auto a = static_cast<std::int64_t>(magnitude);
        if (a < 1000) return sign + std::to_string(a);
        static const char* suffixes[] = {"K", "M", "B", "T"};
        int k = 0;
        std::int64_t unit = 1000;
        while (k < 3 && a >= unit * 1000) {
            unit *= 1000;
            ++k;
        }
        // Counting in tenths of the unit lets integer division drop the rest: 999999 has unit
        // 1000, so 999999 / 100 gives 9999, printed as "999" and ".9".
        const std::int64_t tenths = a / (unit / 10);
        std::string digits = std::to_string(tenths / 10);
        if (tenths % 10 != 0) digits += "." + std::to_string(tenths % 10);
        return sign + digits + suffixes[k];
    }
    const double tenths = std::floor(magnitude / 1.0e11);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(tenths / 10.0));
    std::string digits = buf;
    const int last = static_cast<int>(std::fmod(tenths, 10.0));
    if (last != 0) digits += "." + std::to_string(last);
    return sign + digits + "T";
}

}  // namespace engine
