#pragma once
// The seeded generator of the painters, the venue's ambient life and the sound: the same seed draws
// the same numbers on every device and build (SplitMix64, with the draws below written out here rather
// than taken from the standard library, whose distributions differ between implementations).
#include <cstdint>

namespace platform {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t next();
    // In [0, 1), 53 random bits.
    double uniform();
    // In [lo, hi); lo when hi <= lo.
    double uniform(double lo, double hi);
    // In 0..n-1; 0 when n <= 0.
    int below(int n);
    // A normal deviate (Box-Muller over two uniform draws).
    double normal(double mean = 0.0, double deviation = 1.0);

    std::uint64_t state() const { return _state; }

  private:
    std::uint64_t _state;
};

}  // namespace platform
