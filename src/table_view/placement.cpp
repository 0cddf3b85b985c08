/*
 * Finds the free striker place nearest to a wanted x by testing the two spots just beside each
 * coin that reaches the baseline, since the nearest free place lies at the edge of a blocked
 * stretch.
 */
#include "table_view/placement.h"

#include <cmath>
#include <limits>

#include "physics/seats.h"

namespace table_view {

namespace {
// Just clear of a coin rather than touching it exactly, so rounding never puts it back inside.
constexpr double CLEAR = 0.000001;
}  // namespace

double valid_x(const CarromEngine::MatchState& s, int seat, double x) {
    using namespace CarromEngine;
    const double v = play_x(x);
    if (place_ok(s, seat, v)) return v;
    const double r = rs_of(s) + geo_of(s).R;
    double best = v, distance = std::numeric_limits<double>::infinity();
    // The inverse quarter turn, brought into 0..3 because % keeps the sign: a quarter of 1 gives
    // 3.
    const int back = ((-quarter_of(s, seat)) % 4 + 4) % 4;
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        const Point q = turn_q({c.x, c.y}, back);
        const double dy = q.y - BASE_Y;
        if (std::fabs(dy) >= r) continue;
        // Half the stretch this coin blocks: with r = 50 and dy = 30 it is 40 plus CLEAR.
        const double e = std::sqrt(r * r - dy * dy) + CLEAR;
        for (const double cand : {play_x(q.x - e), play_x(q.x + e)}) {
            const double d = std::fabs(cand - v);
            // Another coin may block the spot, so place_ok tests it against the full state; equal
            // distances go to the smaller x.
            if ((d < distance || (d == distance && cand < best)) && place_ok(s, seat, cand)) {
                best = cand;
                distance = d;
            }
        }
    }
    return best;
}

}  // namespace table_view
