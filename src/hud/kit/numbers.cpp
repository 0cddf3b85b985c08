/*
 * Writes integers as text by working on the magnitude and putting the sign back, so negative
 * figures round and group like positive ones.
 */
#include "hud/kit/numbers.h"

#include <cmath>
#include <cstdio>

namespace hud {

std::string num(std::int64_t n) {
    if (n > -1000 && n < 1000) return std::to_string(n);
    const char* sign = n < 0 ? "-" : "";
    const double m = std::fabs(double(n));
    static constexpr struct {
        double div;
        char unit;
    } UNITS[] = {{1e3, 'K'}, {1e6, 'M'}, {1e9, 'B'}};
    double v = 0;
    char unit = 'B';
    for (const auto& u : UNITS) {
        v = m / u.div;
        unit = u.unit;
        // Stopping at 999.5 keeps rounding from printing 1000K: 999,499 gives 999K, while 999,500
        // moves on to M and gives 1M.
        if (v < 999.5) break;
    }
    char b[48];
    // From 99.95 the tenths would round up to 100.0, so the decimal is dropped: 99,940 gives 99.9K
    // and 99,950 gives 100K.
    if (v >= 99.95) {
        std::snprintf(b, sizeof b, "%s%.0f%c", sign, std::floor(v + 0.5), unit);
    } else {
        const double tenths = std::floor(v * 10.0 + 0.5);
        if (std::fmod(tenths, 10.0) == 0)
            std::snprintf(b, sizeof b, "%s%.0f%c", sign, tenths / 10.0, unit);
        else
            std::snprintf(b, sizeof b, "%s%.1f%c", sign, tenths / 10.0, unit);
    }
    return b;
}

std::string num_full(std::int64_t n) {
    const bool neg = n < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    std::uint64_t m = neg ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
    std::string digits = std::to_string(m);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return neg ? "-" + out : out;
}

}  // namespace hud
