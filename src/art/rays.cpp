/*
 * Finds how far a ray from a centre travels to reach a rounded box or a polygon, by solving each
 * crossing directly.
 */
#include "art/rays.h"

#include <limits>

namespace Shine {

double ray_rrect(Rect2 box, double rad, double d, art::Vec2 dir) {
    const double dx = dir.x, dy = dir.y;
    const double hx = box.size.x / 2.0 + d, hy = box.size.y / 2.0 + d;
    const double r = std::max(rad + d, 0.0);
    // The floor on the divisors lets a ray along an axis ignore the sides it runs parallel to.
    const double t = std::min(hx / std::max(std::fabs(dx), 0.00001), hy / std::max(std::fabs(dy), 0.00001));
    const double px = dx * t, py = dy * t;
    // Past both straight sides the corner arc bounds the ray: a 100 x 100 box with rad 20 along
    // the diagonal gives b = 42.43 plus a root of 20, so 62.43 instead of 70.71.
    if (std::fabs(px) > hx - r && std::fabs(py) > hy - r) {
        const double qx = std::copysign(hx - r, dx), qy = std::copysign(hy - r, dy);
        const double b = dx * qx + dy * qy;
        return b + std::sqrt(std::max(b * b - (qx * qx + qy * qy - r * r), 0.0));
    }
    return std::hypot(px, py);
}

double ray_poly(std::span<const art::Vec2> poly, art::Vec2 c, art::Vec2 dir) {
    auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    double best = std::numeric_limits<double>::infinity();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n && n >= 2; ++i) {
        const art::Vec2 a = poly[i] - c, b = poly[(i + 1) % n] - c;
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double den = cross(dir.x, dir.y, ex, ey);
        if (std::fabs(den) < 1e-9) continue;
        const double t = cross(a.x, a.y, ex, ey) / den;
        const double u = cross(a.x, a.y, dir.x, dir.y) / den;
        // The slack on u stops a ray through a shared corner from slipping between two edges.
        if (t > 0.0 && u >= -0.000001 && u <= 1.000001) best = std::min(best, t);
    }
    return std::isfinite(best) ? best : 0.0;
}

}  // namespace Shine
