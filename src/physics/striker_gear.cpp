/*
 * Finds a striker's row by its id and turns its stat points into force, aim and time through
 * piecewise linear curves.
 */
#include "physics/striker_gear.h"

#include <cmath>

namespace CarromEngine {

double at(const Curve& curve, double p) {
    // Written as a negated comparison so that NaN also takes the first value.
    if (!(p > POINTS_MIN)) return curve[0];
    if (p >= POINTS_MAX) return curve[3];
    const double lo = std::floor(p);
    const double frac = p - lo;
    const auto i = static_cast<std::size_t>(lo) - 2;
    if (frac == 0.0) return curve[i];
    // For FORCE at 3.5, i is 1 and frac 0.5, giving about 1.025.
    return curve[i] + (curve[i + 1] - curve[i]) * frac;
}

StrikerGear gear(std::string_view id) {
    const StrikerRow* row = &STRIKERS[0];
    for (const StrikerRow& r : STRIKERS) {
        if (r.id == id) {
            row = &r;
            break;
        }
    }
    StrikerGear g;
    g.id = std::string(row->id);
    g.points = row->points;
    g.force = at(FORCE, g.points[0]);
    g.aim = at(AIM, g.points[1]);
    g.time = static_cast<std::int64_t>(at(TIME, g.points[2]));
    return g;
}

}  // namespace CarromEngine
