/*
 * Converts by shifting past the frame, scaling by k and adding the origin; a flipped board first
 * mirrors both coordinates about 500.
 */
#include "table_view/board_xform.h"

#include <numbers>

namespace table_view {

render::Vec2 BoardXform::bp(double x, double y) const {
    if (flip) {
        x = 1000.0 - x;
        y = 1000.0 - y;
    }
    return {static_cast<float>(origin.x + (FRAME + x) * k), static_cast<float>(origin.y + (FRAME + y) * k)};
}

// Undoes bp() in reverse order, mirroring last; k must not be zero.
render::Vec2 BoardXform::pb(render::Vec2 p) const {
    const double bx = (p.x - origin.x) / k - FRAME;
    const double by = (p.y - origin.y) / k - FRAME;
    if (flip) return {static_cast<float>(1000.0 - bx), static_cast<float>(1000.0 - by)};
    return {static_cast<float>(bx), static_cast<float>(by)};
}

double BoardXform::bx(double x) const {
    return origin.x + (FRAME + x) * k;
}

double BoardXform::sa(double a) const {
    return flip ? a + std::numbers::pi : a;
}

}  // namespace table_view
