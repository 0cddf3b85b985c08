#include "content/score/collection_count.h"

namespace Score {

std::int64_t collection_held(const Pieces::ProgressCounters& counters) {
    return counters.get("collected");
}

}  // namespace Score
