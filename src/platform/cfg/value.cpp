/*
 * Converts a stored value to the type a caller asks for, trying in turn the alternatives that can
 * stand for it and returning the fallback when none does.
 */
#include "platform/cfg/value.h"

#include <cmath>

namespace cfg {

bool Value::to_bool(bool fallback) const {
    if (const bool* b = if_bool()) return *b;
    if (const std::int64_t* i = if_int()) return *i != 0;
    // NaN needs its own test because it compares unequal to 0.0 and would otherwise count as true.
    if (const double* d = if_real()) return !std::isnan(*d) && *d != 0.0;
    return fallback;
}

std::int64_t Value::to_int(std::int64_t fallback) const {
    if (const std::int64_t* i = if_int()) return *i;
    if (const bool* b = if_bool()) return *b ? 1 : 0;
    if (const double* d = if_real()) {
        // 2^63 is exact in a double; anything at or above it does not fit.
        if (std::isfinite(*d) && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
            // Casting a double outside the range is undefined, hence the bounds above. The
            // fraction is dropped: -2.7 gives -2.
            return static_cast<std::int64_t>(*d);
        }
    }
    return fallback;
}

double Value::to_real(double fallback) const {
    if (const double* d = if_real()) return *d;
    // Beyond 2^53 a whole number may be rounded to the nearest double.
    if (const std::int64_t* i = if_int()) return static_cast<double>(*i);
    if (const bool* b = if_bool()) return *b ? 1.0 : 0.0;
    return fallback;
}

std::string Value::to_text(std::string_view fallback) const {
    if (const std::string* s = if_text()) return *s;
    return std::string(fallback);
}

}  // namespace cfg
