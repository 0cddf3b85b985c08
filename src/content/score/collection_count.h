#pragma once
#include <cstdint>

#include "content/pieces/progress_counters.h"

namespace Score {

// Held entries of the four collected categories (strikers, coin sets, venues, auras), out of 75.
std::int64_t collection_held(const Pieces::ProgressCounters& counters);

}  // namespace Score
