// The planner's own arithmetic; it needs no agreement with the server's twin, since only the chosen
// shot's inputs are ever played.
#include <cmath>

#include "physics/planner/planner.h"

namespace CarromEngine {

namespace {

constexpr int THROW_ROUNDS = 4;  // the correction settles within a few rounds

}  // namespace

Point _throw_aim(double cx, double cy, double dx, double dy, double sx, double sy, double reach, double mu,
                 double e) {
    double nx = dx;
    double ny = dy;
    for (int round = 0; round < THROW_ROUNDS; ++round) {
        double ax = cx - nx * reach - sx;
        double ay = cy - ny * reach - sy;
        const double al = std::sqrt(ax * ax + ay * ay);
        if (al < 1.0) break;
        ax = ax / al;
        ay = ay / al;
        const double cs = ax * nx + ay * ny;
        // The part of the striker's way across the line of centres is what rubs.
        const double px = ax - cs * nx;
        const double py = ay - cs * ny;
        const double sn = std::sqrt(px * px + py * py);
        if (cs <= 0.0 || sn < 1e-9) break;
        // The throw is limited by friction, or by the contact sticking.
        const double stick = sn / cs / (3.0 * (1.0 + e));
        const double rho = mu < stick ? mu : stick;
        const double mx = dx - rho * px / sn;
        const double my = dy - rho * py / sn;
        const double ml = std::sqrt(mx * mx + my * my);
        if (!(ml > 0.0)) break;  // only a table with absurd grip could cancel the whole direction
        nx = mx / ml;
        ny = my / ml;
    }
    return {nx, ny};
}

double _launch(double v_end, double dist, double decel, double k) {
    if (k <= 0.0) return std::sqrt(v_end * v_end + 2.0 * decel * dist);
    // The slide under decel + k v² inverted: v² + decel/k grows by exp(2 k dist) going backwards.
    return std::sqrt((v_end * v_end + decel / k) * std::exp(2.0 * k * dist) - decel / k);
}

}  // namespace CarromEngine
