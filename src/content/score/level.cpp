#include "content/score/level.h"

#include <algorithm>
#include <cmath>

#include "content/score/saturate.h"

namespace Score {

std::int64_t need(std::int64_t level) {
    return sat_add(100, sat_mul(50, sat_sub(level, 1)));
}

std::int64_t reach(std::int64_t level) {
    if (level <= 1) return 0;
    const __int128 m = level - 1;
    const __int128 total = 25 * m * (m + 3);
    return total > SAT_MAX ? SAT_MAX : static_cast<std::int64_t>(total);
}

LevelStanding level_of(std::int64_t points) {
    const std::int64_t left = std::max<std::int64_t>(0, points);
    // Points can come from the server, so the level is solved in closed form: the largest m = L - 1 with
    // 25 m (m + 3) <= left, estimated in double and then corrected in exact whole numbers.
    const double estimate = (std::sqrt(9.0 + 4.0 * (static_cast<double>(left) / 25.0)) - 3.0) / 2.0;
    std::int64_t m = static_cast<std::int64_t>(std::max(0.0, std::floor(estimate)));
    while (m > 0 && reach(m + 1) > left) --m;
    while (reach(m + 2) <= left && reach(m + 2) != SAT_MAX) ++m;
    const std::int64_t level = m + 1;
    return {level, left - reach(level), need(level)};
}

int level_grade(std::int64_t level) {
    if (level >= 100) return 4;
    if (level >= 50) return 3;
    if (level >= 25) return 2;
    if (level >= 10) return 1;
    return 0;
}

}  // namespace Score
