#pragma once
// Wrapping into [0, 1): what the painters' "fract" and "wrapped" mean. A remainder that keeps the
// sign (fmod, %) would give -0.25 for -1.25 and index a colour table at -1.
#include <cmath>

namespace platform {

// x - floor(x), never 1 (a tiny negative x rounds up to it) and 0 for a value that is not finite.
inline double wrap01(double x) {
    if (!std::isfinite(x)) return 0.0;
    const double w = x - std::floor(x);
    return w < 1.0 ? w : 0.0;
}

}  // namespace platform
