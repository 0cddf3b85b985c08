/*
 * Passes one release call on to the glow, sparkle and normals caches.
 */
#include "art/shine.h"

namespace Shine {

void release() {
    release_glow();
    release_spark();
    release_normals();
}

}  // namespace Shine
