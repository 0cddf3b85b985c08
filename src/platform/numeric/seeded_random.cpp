/*
 * All draws come from next(), which advances one 64-bit state, so results depend on the draws made
 * before: normal() takes two, an empty range none.
 */
#include "platform/numeric/seeded_random.h"

#include <cmath>
#include <numbers>

namespace platform {

std::uint64_t SeededRandom::next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double SeededRandom::uniform() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double SeededRandom::uniform(double lo, double hi) {
    if (!(hi > lo)) return lo;
    const double v = lo + (hi - lo) * uniform();
    // Rounding can lift v to hi itself.
    return v < hi ? v : lo;
}

int SeededRandom::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>((next() >> 33) % static_cast<std::uint64_t>(n));
}

double SeededRandom::normal(double mean, double deviation) {
    // 1 - u lies in (0, 1], so the logarithm is finite.
    const double u1 = 1.0 - uniform();
    // Separate statements fix which draw comes first.
    const double u2 = uniform();
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

}  // namespace platform
