#pragma once
// The guide's straight-line motion: stopping distances and speeds under the board's deceleration and
// the air drag in closed form, first contacts of a moving disc, and the bounce off a rail.
#include <limits>
#include <span>

#include "physics/match_state.h"
#include "physics/physics_table.h"

namespace Guide {

using CarromEngine::BoardGeo;
using CarromEngine::Point;

inline constexpr double W = 1000.0;
inline constexpr double NONE_T = std::numeric_limits<double>::infinity();
// A coin this close along the ray is already touching and does not count.
inline constexpr double TOUCH_T = 0.5;

// A body loses speed at decel + k v² per second.
struct Motion {
    double decel = 0.0;
    double k = 0.0;  // air drag per board unit; 0 without air
};

// Distance travelled from speed v before stopping.
double _travel(double v, const Motion& m);
// Speed after a distance s from speed v.
double _speed_after(double v, double s, const Motion& m);
// Restitution softened by the normal speed vn.
double _soft(double e, double vn, const CarromEngine::PhysicsParams& p);

struct RayHit {
    double t = NONE_T;  // distance along the ray
    int coin = -1;      // the coin's index in the list; -1 a rail
    bool side = false;  // a rail contact on a side rail (x), else the top or bottom rail (y)

    bool is_coin() const { return coin >= 0; }
};

// The nearest coin on the board (not `skip`, an id) that a disc of radius rad moving from o along
// unit d would touch, coins having radius rc; of equal distances the earlier coin wins.
RayHit _hit_coin(std::span<const CarromEngine::BoardCoin> coins, Point o, Point d, double rad, double rc,
                 int skip);
// The rail the disc would touch first; of equal distances the top or bottom rail.
RayHit _hit_wall(Point o, Point d, double rad);
// The coin when strictly nearer than the rail, else the rail.
RayHit _ray(std::span<const CarromEngine::BoardCoin> coins, Point o, Point d, double rad, double rc,
            int skip);

// What a rail does to a body that meets it.
struct RailBounce {
    double ew = 0.0;  // restitution across the rail
    const CarromEngine::PhysicsParams* p = nullptr;
    bool real = false;
};

// The velocity after a body moving along unit d at speed v meets the rail (side or top/bottom).
Point _bounce(Point d, double v, bool side, const RailBounce& rails);

inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

inline Point along(Point o, Point d, double t) {
    return {o.x + d.x * t, o.y + d.y * t};
}

}  // namespace Guide
