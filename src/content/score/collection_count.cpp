/*
 * Takes the collection count from the first value that Pieces::owned returns.
 */
#include "content/score/collection_count.h"

#include "content/pieces/unlocks.h"

namespace Score {

std::int64_t collection_held(const Pieces::ProgressCounters& counters) {
    return Pieces::owned(counters).first;
}

}  // namespace Score
