#pragma once
// The sound's random numbers: a small seeded generator (splitmix64). Any uniform generator would do
// for takes and jitter; the whooshes need the same numbers at every start, hence seeded.
#include <cstdint>

namespace sound {

class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform over 0..n-1; 0 when n is 0.
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }

  private:
    std::uint64_t _state;
};

}  // namespace sound
