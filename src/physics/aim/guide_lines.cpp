/*
 * Supplies the closed-form motion, ray casts and rail bounce from which the guide is built. _ray
 * takes the nearer of a coin hit and a wall hit, while _travel and _speed_after give the distance
 * a speed covers and the speed left on the way. Ray directions must have length 1, so that t is a
 * distance.
 */
#include "physics/aim/guide_lines.h"

#include <algorithm>
#include <cmath>

namespace Guide {

namespace {

double sign(double v) {
    return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

double wall_t(double o, double d, double rad) {
    if (d > 0.0) return (W - rad - o) / d;
    if (d < 0.0) return (rad - o) / d;
    return NONE_T;
}

}  // namespace

// A speed of 100 at a deceleration of 50 runs 100 without drag. That case stands apart because the
// other formula divides by k.
double _travel(double v, const Motion& m) {
    if (m.k == 0.0) return v * v / (2.0 * m.decel);
    return std::log(1.0 + m.k * v * v / m.decel) / (2.0 * m.k);
}

double _speed_after(double v, double s, const Motion& m) {
    if (m.k == 0.0) return std::sqrt(std::max(0.0, v * v - 2.0 * m.decel * s));
    const double c = m.decel / m.k;
    return std::sqrt(std::max(0.0, (v * v + c) * std::exp(-2.0 * m.k * s) - c));
}

double _soft(double e, double vn, const CarromEngine::PhysicsParams& p) {
    return e - p.e_soft * std::min(vn / p.v_soft, 1.0);
}

RayHit _hit_coin(std::span<const CarromEngine::BoardCoin> coins, Point o, Point d, double rad, double rc,
                 int skip) {
    RayHit best;
    const double rr = rc + rad;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const CarromEngine::BoardCoin& c = coins[i];
        if (c.in || c.id == skip) continue;
        const Point f{o.x - c.x, o.y - c.y};
        const double b = dot(f, d);
        const double q = dot(f, f) - rr * rr;
        const double disc = b * b - q;
        if (disc < 0.0) continue;
        // The smaller root is where the disc first touches the coin; the larger is where it would
        // leave it.
        const double t = -b - std::sqrt(disc);
        if (t > TOUCH_T && t < best.t) {
            best.t = t;
            best.coin = static_cast<int>(i);
        }
    }
    return best;
}

// A tie goes to the rail met along y, and a start beyond a rail gives 0 instead of a negative
// distance.
RayHit _hit_wall(Point o, Point d, double rad) {
    const double tx = wall_t(o.x, d.x, rad);
    const double ty = wall_t(o.y, d.y, rad);
    RayHit h;
    if (tx < ty) {
        h.t = tx;
        h.side = true;
    } else {
        h.t = ty;
    }
    h.t = std::max(0.0, h.t);
    return h;
}

RayHit _ray(std::span<const CarromEngine::BoardCoin> coins, Point o, Point d, double rad, double rc,
            int skip) {
    const RayHit coin = _hit_coin(coins, o, d, rad, rc, skip);
    const RayHit wall = _hit_wall(o, d, rad);
    return coin.t < wall.t ? coin : wall;
}

Point _bounce(Point d, double v, bool side, const RailBounce& rails) {
    const double across = side ? d.x : d.y;
    const double vn = std::abs(across) * v;
    const double vt = (side ? d.y : d.x) * v;
    const CarromEngine::PhysicsParams& p = *rails.p;
    const double e = rails.real ? _soft(rails.ew, vn, p) : rails.ew;
    // Friction takes at most a third of the speed along the rail, so it cannot reverse it. With vt
    // 80, vn 60, e 0.5 and mu_rail 0.2 it takes 18 and leaves 62.
    const double kept =
        rails.real ? vt - std::min(p.mu_rail * (1.0 + e) * vn, std::abs(vt) / 3.0) * sign(vt) : vt * p.e_side;
    const double out = -sign(across) * e * vn;
    return side ? Point{out, kept} : Point{kept, out};
}

}  // namespace Guide
