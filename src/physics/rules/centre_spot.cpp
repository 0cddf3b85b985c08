// Where a returned coin lands. The server's twin returns coins in the same order onto the same
// spots, so the ring walk is part of the rules and must keep its exact arithmetic.
#include <cmath>

#include "physics/rounding.h"
#include "physics/rules/rules.h"

namespace CarromEngine {

namespace {

constexpr int RINGS = 11;
constexpr double RING_STEP = 1.1;  // ring k lies k * R * 1.1 out, a little more than a radius apart

}  // namespace

bool _free(std::span<const BoardCoin> coins, double x, double y, double R) {
    for (const BoardCoin& c : coins) {
        if (c.in) continue;
        const double dx = c.x - x;
        const double dy = c.y - y;
        if (!(dx * dx + dy * dy >= 4.0 * R * R)) return false;
    }
    return true;
}

Point centre_spot(std::span<const BoardCoin> coins, const BoardGeo& g) {
    const double R = g.R;
    if (_free(coins, 500.0, 500.0, R)) return {500.0, 500.0};
    for (int k = 1; k <= RINGS; ++k) {
        const double d = k * R * RING_STEP;
        const int count = 8 * k;
        for (int j = 0; j < count; ++j) {
            const double t = static_cast<double>(j) / static_cast<double>(count);
            const double side = std::floor(t * 4.0);
            const double f = t * 4.0 - side;
            Point p;
            // From the top-left corner along the top, down the right, back along the bottom, up the left.
            if (side == 0.0) {
                p = {500.0 - d + 2.0 * d * f, 500.0 - d};
            } else if (side == 1.0) {
                p = {500.0 + d, 500.0 - d + 2.0 * d * f};
            } else if (side == 2.0) {
                p = {500.0 + d - 2.0 * d * f, 500.0 + d};
            } else {
                p = {500.0 - d, 500.0 + d - 2.0 * d * f};
            }
            p = {round3(p.x), round3(p.y)};
            if (_free(coins, p.x, p.y, R)) return p;
        }
    }
    return {500.0, 500.0};
}

void back(MatchState& s, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= s.coins.size()) return;
    const Point p = centre_spot(s.coins, geo_of(s));
    BoardCoin& c = s.coins[static_cast<std::size_t>(id)];
    c.x = p.x;
    c.y = p.y;
    c.in = false;
}

}  // namespace CarromEngine
