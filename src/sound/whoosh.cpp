/*
 * Smooths seeded noise with two low-pass steps in a row, shapes it with an envelope and stores it
 * as 16-bit samples.
 */
#include "sound/whoosh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numeric/seeded_random.h"

namespace sound {

Take make_whoosh(double seconds, std::uint64_t seed) {
    platform::SeededRandom rng(seed);
    const auto n = static_cast<std::size_t>(seconds * WHOOSH_RATE);
    Take take;
    take.rate = WHOOSH_RATE;
    take.data.resize(n);
    double lp = 0.0, lp2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        // The power 0.7 moves the sine's peak from t = 0.5 to about 0.37, so the rise is shorter
        // than the fall.
        const double envelope = std::sin(std::numbers::pi * std::pow(t, 0.7)) * (1.0 - 0.3 * t);
        lp += (rng.uniform(-1.0, 1.0) - lp) * 0.18;
        lp2 += (lp - lp2) * 0.3;
        take.data[i] = static_cast<std::int16_t>(std::clamp(lp2 * envelope * 2.6, -1.0, 1.0) * 32767.0);
    }
    return take;
}

}  // namespace sound
