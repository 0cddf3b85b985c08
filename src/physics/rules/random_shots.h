#pragma once
// Legal random shots for exercising whole matches: a seeded generator of its own, so that the same
// seed plays the same match in every build.
#include <cstdint>

#include "physics/match_state.h"

namespace CarromEngine {

// SplitMix64: small, fast, and the same bits on every platform.
class ShotDice {
  public:
    explicit ShotDice(std::uint64_t seed) : _state(seed) {}
    std::uint64_t next();
    double unit();                         // in [0, 1)
    double between(double lo, double hi);  // in [lo, hi)
    int below(int n);                      // in 0..n-1; 0 when n <= 0

  private:
    std::uint64_t _state;
};

struct RandomShot {
    double x = 0.0;  // baseline position, on the playable baseline where the striker may stand
    Point aim;
    double power = 0.0;
};

// A shot of the seat on turn: the striker on a free place of the playable baseline, aimed to cut a
// random coin that the shooter may want (its own colour or the queen, any coin in freestyle) toward a
// random pocket, at a random power.
RandomShot random_shot(const MatchState& s, ShotDice& dice);

}  // namespace CarromEngine
