// The guide's line lengths from the gear, the table and the power, and the pull-power curve.
#include "physics/aim/feel.h"

#include <gtest/gtest.h>

namespace {

using CarromEngine::PhysicsTable;
using CarromEngine::StrikerGear;
using CarromEngine::TABLE;

StrikerGear gear_of(double force, double aim) {
    StrikerGear g;
    g.force = force;
    g.aim = aim;
    return g;
}

// The striker's expected length is tip + (100 + 370 * push) * aim, so aim leaves the tip alone. At
// power 0.5 the 242.2 means a push near 0.384, not 0.5: push is not proportional to power. The
// capped row is 100 + 370 * 1.3 = 581.
TEST(FeelReach, LinesGrowWithTheShotsMomentumAndTheGearsAim) {
    PhysicsTable heavy = TABLE;
    heavy.striker.mass = 40.0;
    const struct {
        const char* name;
        StrikerGear gear;
        PhysicsTable table;
        double power;
        double tip;
        double striker;
        double coin;
    } cases[] = {
        {"power 0 pushes 20/420", gear_of(1.0, 1.0), TABLE, 0.0, 0.0, 100.0 + 370.0 * 20.0 / 420.0, 1200.0},
        {"power 0.5", gear_of(1.0, 1.0), TABLE, 0.5, 14.0, 14.0 + 242.2, 1200.0},
        {"full power", gear_of(1.0, 1.0), TABLE, 1.0, 50.0, 50.0 + 470.0, 1200.0},
        {"aim 1.35 scales all but the tip", gear_of(1.0, 1.35), TABLE, 1.0, 50.0, 50.0 + 470.0 * 1.35,
         1620.0},
        {"a stronger gear pushes further", gear_of(1.1, 1.0), TABLE, 1.0, 0.0, 100.0 + 370.0 * 1.1, 1200.0},
        {"a heavy striker is capped at a push of 1.3", gear_of(1.0, 1.0), heavy, 1.0, 0.0, 581.0, 1200.0},
        {"missing factors count as 1", gear_of(0.0, 0.0), TABLE, 1.0, 0.0, 470.0, 1200.0},
    };
    for (const auto& c : cases) {
        const Feel::GuideReach r = Feel::reach(c.gear, c.table, c.power, c.tip);
        // The looser tolerance covers 242.2, which is rounded to one decimal.
        EXPECT_NEAR(r.striker, c.striker, 0.05) << c.name;
        EXPECT_NEAR(r.coin, c.coin, 1e-9) << c.name;
        // These two stay fixed in every row, even where aim is 1.35 or the striker is heavy.
        EXPECT_EQ(r.after, 400.0) << c.name;
        EXPECT_EQ(r.bounce, 640.0) << c.name;
    }
    // The overload without a gear must match a gear whose factors are both 1.
    EXPECT_EQ(Feel::reach(TABLE, 0.7, 3.0), Feel::reach(gear_of(1.0, 1.0), TABLE, 0.7, 3.0));
}

TEST(FeelPull, PowerRisesFromTheDeadZoneToFullAtReach) {
    const double rs = 35.1;
    const double dead = Feel::PULL.dead * rs;
    const struct {
        double pull;
        double power;
    } cases[] = {{0.0, 0.0}, {dead, 0.0}, {Feel::PULL.reach, 1.0}, {1000.0, 1.0}};
    for (const auto& c : cases) EXPECT_EQ(Feel::power_of_pull(c.pull, rs), c.power) << c.pull;
    // The round trip holds only between the dead zone and full reach; outside it many pulls share
    // one power, so the pull cannot be recovered.
    for (double pull : {dead + 1.0, 120.0, 200.0}) {
        EXPECT_NEAR(Feel::pull_of_power(Feel::power_of_pull(pull, rs), rs), pull, 1e-9) << pull;
    }
}

}  // namespace
