/*
 * Computes how long the guide's lines may be from power, striker and table, and converts between
 * pull length and power.
 */
#include "physics/aim/feel.h"

#include <algorithm>
#include <cmath>

#include "physics/launch.h"

namespace Feel {

namespace {

double factor_or_one(double f) {
    return f == 0.0 ? 1.0 : f;
}

// At an aim factor of 1 the striker's line runs from 100 at no push to 581 at a push of 1.3 or
// more, plus the tip.
GuideReach reach_of(double aim, double force, const CarromEngine::PhysicsTable& table, double power,
                    double tip) {
    const double top = CarromEngine::top(table);
    const double v = CarromEngine::speed(power, force, top, CarromEngine::soft(table));
    // The shot's momentum against a default striker at top speed: heavier strikers show longer lines.
    const double push = v * table.striker.mass / (top * PUSH_MASS);
    GuideReach r;
    r.striker =
        tip +
        (GUIDE.short_line + (GUIDE.long_line - GUIDE.short_line) * std::clamp(push, 0.0, PUSH_MAX)) * aim;
    r.coin = GUIDE.coin * aim;
    r.after = GUIDE.after;
    r.bounce = GUIDE.bounce;
    return r;
}

}  // namespace

GuideReach reach(const CarromEngine::StrikerGear& gear, const CarromEngine::PhysicsTable& table, double power,
                 double tip) {
    return reach_of(factor_or_one(gear.aim), factor_or_one(gear.force), table, power, tip);
}

GuideReach reach(const CarromEngine::PhysicsTable& table, double power, double tip) {
    return reach_of(1.0, 1.0, table, power, tip);
}

double power_of_pull(double pull, double rs) {
    const double d = PULL.dead * rs;
    // A pull inside the dead zone aims nothing.
    const double u = std::clamp((pull - d) / (PULL.reach - d), 0.0, 1.0);
    return std::pow(u, 2.0 / 3.0);
}

// Must stay the inverse of power_of_pull between the dead zone and full reach. For a radius of 20
// the dead zone is 32: a pull of 132 gives 0.5 to the power 2/3, about 0.63, and that power gives
// 132 back.
double pull_of_power(double power, double rs) {
    const double d = PULL.dead * rs;
    return d + (PULL.reach - d) * std::pow(std::clamp(power, 0.0, 1.0), 1.5);
}

}  // namespace Feel
