#pragma once
// The reproducible generator that the computer's planner and the trick board draw from: Mulberry32,
// on 32-bit words emulated in 64-bit whole numbers exactly as the server's twin computes them.
#include <cstdint>

namespace CarromEngine {

// The low 32 bits of v, unsigned.
std::int64_t _u32(std::int64_t v);

// The low 32 bits of v, signed.
std::int64_t _i32(std::int64_t v);

// The low 32 bits of a * b, signed, from 16-bit halves so that no step leaves 64 bits.
std::int64_t _imul(std::int64_t a, std::int64_t b);

// Each call gives the next real in [0, 1); the 32-bit state stays inside.
class Mulberry32 {
  public:
    explicit Mulberry32(std::int64_t seed) : _state(_u32(seed)) {}

    double operator()();

    // The state the next call starts from (for checking how often a caller drew).
    std::int64_t state() const { return _state; }

  private:
    std::int64_t _state;
};

// A new generator seeded with the low 32 bits of n: -1 and 4294967295 give the same sequence.
Mulberry32 seeded(std::int64_t n);

}  // namespace CarromEngine
