#pragma once
// Whole-number arithmetic that stops at the ends of the range instead of wrapping: counters come from
// other devices and the server, and a balance must never turn negative through an overflow.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Score {

inline constexpr std::int64_t SAT_MAX = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t SAT_MIN = std::numeric_limits<std::int64_t>::min();

inline std::int64_t sat_add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? SAT_MAX : SAT_MIN;
    return r;
}

inline std::int64_t sat_sub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? SAT_MAX : SAT_MIN;
    return r;
}

inline std::int64_t sat_mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? SAT_MIN : SAT_MAX;
    return r;
}

// The quotient rounded down, for days and periods of times before an epoch.
inline constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Nearest whole number, halves away from zero; NaN gives 0 and the ends of the range saturate.
inline std::int64_t round_half_away(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    if (r >= 9.2e18) return SAT_MAX;
    if (r <= -9.2e18) return SAT_MIN;
    return static_cast<std::int64_t>(r);
}

}  // namespace Score
