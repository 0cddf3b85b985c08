/*
 * Copies a take with silence put in front, moving its loop points along with the samples.
 */
#include "sound/take.h"

namespace sound {

Take with_pad(const Take& take, double pad_s) {
    Take out;
    out.rate = take.rate;
    const auto silent = static_cast<std::size_t>(pad_s * take.rate);
    out.data.assign(silent, 0);
    out.data.insert(out.data.end(), take.data.begin(), take.data.end());
    // Computed from the whole samples inserted, so it can be slightly shorter than pad_s.
    out.pad = static_cast<double>(silent) / take.rate;
    if (take.loops()) {
        out.loop_begin = take.loop_begin + static_cast<std::int64_t>(silent);
        out.loop_end = take.loop_end + static_cast<std::int64_t>(silent);
    }
    return out;
}

}  // namespace sound
