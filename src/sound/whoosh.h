#pragma once
// The two "air" takes: filtered noise that swells quickly and dies away, made at start from a seeded
// generator so that they are the same at every start.
#include <cstdint>

#include "sound/take.h"

namespace sound {

inline constexpr int WHOOSH_RATE = 22050;

Take make_whoosh(double seconds, std::uint64_t seed);

}  // namespace sound
