/*
 * Reads the shared counter of live heap blocks in one load.
 */
#include "live_allocations.h"

#include "support/counted_new.h"

namespace game::testing {

std::int64_t live_allocations() {
    return counted_new::live.load();
}

}  // namespace game::testing
