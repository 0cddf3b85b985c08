/*
 * Places a seat's striker by turning one shared baseline about the board's centre, so clearance is
 * tested directly against the coins' board coordinates.
 */
#include "physics/seats.h"

namespace CarromEngine {

namespace {

// NaN fails both comparisons and comes back unchanged, so begin_shot checks for finite input
// before clamping.
double clamp_to(double x, double lo, double hi) {
    if (x <= lo) return lo;
    if (x >= hi) return hi;
    return x;
}

}  // namespace

Point turn_q(Point p, int k) {
    for (int i = 0; i < k; ++i) p = {p.y, W - p.x};
    return p;
}

Point striker_at(int seat, double x, const MatchState* s) {
    // Without a state, seat 1 makes two quarter turns: (x, BASE_Y) becomes (W - x, W - BASE_Y).
    return turn_q({x, BASE_Y}, s ? quarter_of(*s, seat) : seat * 2);
}

Point striker_at(int seat, double x, const MatchState& s) {
    return striker_at(seat, x, &s);
}

double clamp_x(double x) {
    return clamp_to(x, BASE_X0, BASE_X1);
}

double play_x(double x) {
    return clamp_to(x, PLAY_X0, PLAY_X1);
}

bool place_ok(const MatchState& s, int seat, double x) {
    // x is not clamped here.
    const Point p = striker_at(seat, x, s);
    const double R = geo_of(s).R;
    const double rs = rs_of(s);
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        const double dx = c.x - p.x;
        const double dy = c.y - p.y;
        // Written as "unless at least", so that a NaN distance counts as overlapping.
        if (!(dx * dx + dy * dy >= (R + rs) * (R + rs))) return false;
    }
    return true;
}

}  // namespace CarromEngine
