#pragma once
// The pair pass's grid: square cells wider than any two bodies' radii together. Two discs that the
// overlap test finds overlapping have centres in the same or neighbouring cells along each axis, so
// a body need only meet the bodies of the nine cells around its own. Centres beyond the grid's ends
// clamp to its edge cells, which keeps that true; a centre or radius that is not finite has no cell
// and meets every body.
#include <cmath>

namespace CarromEngine {

// Whether discs at offset (dx, dy) with radius sum rr overlap at distinct centres: the pair pass's
// test. NaN counts as overlapping, so that such a pair is not turned away.
inline bool overlaps(double dx, double dy, double rr) {
    const double d2 = dx * dx + dy * dy;
    return !(d2 >= rr * rr || d2 == 0.0);
}

struct BodyGrid {
    double lo = 0.0;    // the low edge of the first cell, on either axis
    double hi = 0.0;    // the high edge of the last
    double size = 0.0;  // a cell's width
    double inv = 0.0;   // cells per board unit
    int cells = 0;      // along either axis; 0: no grid, and every body meets every body
    double span = 0.0;  // cells, as a real

    static constexpr int MAX_CELLS = 48;

    // The grid over [0, board] for bodies of radius at most max_r.
    static BodyGrid over(double board, double max_r);

    // The cell of coordinate v, 0 to cells - 1; -1 when v is not finite or there is no grid.
    int cell(double v) const {
        const double t = (v - lo) * inv;
        if (t >= 0.0 && t < span) return static_cast<int>(t);
        if (cells == 0 || !std::isfinite(v)) return -1;
        return v <= lo ? 0 : cells - 1;
    }
};

// With |dx| >= |rr| the square of the offset is at least rr * rr, rounding being monotone, so
// overlapping discs lie less than 2 * max_r apart on either axis; the extra unit keeps the cells'
// own rounding out of it. At most MAX_CELLS along an axis keeps the grid's bitsets small.
inline BodyGrid BodyGrid::over(double board, double max_r) {
    BodyGrid g;
    double size = 2.0 * max_r + 1.0;
    if (!std::isfinite(size) || !std::isfinite(board) || board <= 0.0) return g;
    if (size < board / (MAX_CELLS - 4)) size = board / (MAX_CELLS - 4);
    g.lo = -size;
    g.hi = board + size;
    g.size = size;
    g.inv = 1.0 / size;
    g.cells = static_cast<int>((g.hi - g.lo) * g.inv) + 1;
    g.span = g.cells;
    return g;
}

}  // namespace CarromEngine
