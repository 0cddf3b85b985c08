// What a match state and a table bring to a shot's set-up.
#include <gtest/gtest.h>

#include "fixture.h"

namespace simtest {
namespace {

TEST(ShotSetup, TheSizeChoosesGeometryAndPocketModel) {
    // The last row asks for "snooker" and expects the "icf" board with no pocket flag set.
    struct Case {
        const char* size;
        const char* geo;
        bool rattle, v3, v4;
    } cases[] = {
        {"icf", "icf", false, false, false},    {"club", "club", false, false, false},
        {"club2", "club2", true, false, false}, {"club3", "club3", false, true, false},
        {"club4", "club4", false, false, true}, {"snooker", "icf", false, false, false},
    };
    for (const Case& c : cases) {
        MatchOptions mo;
        mo.size = c.size;
        mo.exact = true;
        const MatchState s = create(0, "classic", mo);
        const SimSetup u = _sim_opts(s);
        EXPECT_EQ(u.geo.name, c.geo) << c.size;
        EXPECT_EQ(u.rattle, c.rattle) << c.size;
        EXPECT_EQ(u.v3, c.v3) << c.size;
        EXPECT_EQ(u.v4, c.v4) << c.size;
        EXPECT_TRUE(u.exact) << c.size;
        EXPECT_FALSE(u.real || u.air) << c.size;

        // The flags build on each other in the simulation.
        const Sim sim = start_sim(s.coins, {500.0, 841.0}, {0.0, -1.0}, 0.5, u);
        // "club4" brings v4 alone, yet its simulation has rattle and v3 on too, while "club2" gets
        // rattle alone. A branch on sim.v3 therefore runs for "club4" as well.
        EXPECT_EQ(sim.rattle, c.rattle || c.v3 || c.v4) << c.size;
        EXPECT_EQ(sim.v3, c.v3 || c.v4) << c.size;
        // Under v4 coin and striker have separate drop limits; the other models share the table's
        // hole.fall.
        EXPECT_EQ(sim.t_fall, c.v4 ? DIP_IN : TABLE.hole.fall) << c.size;
        EXPECT_EQ(sim.t_fall_s, c.v4 ? DIP_IN_S : TABLE.hole.fall) << c.size;
    }
}

TEST(ShotSetup, StateAndShotOptionsCarryOver) {
    MatchOptions mo;
    mo.size = "club4";
    mo.real = true;
    mo.air = true;
    mo.big = true;
    MatchState s = create(0, "classic", mo);
    // The state's table is optional, so it is filled with a copy first; changing hole.fall then
    // leaves the shared TABLE alone.
    s.table = TABLE;
    s.table->hole.fall = 0.05;
    std::vector<SimEvent> events;
    ShotOptions so;
    so.events = &events;
    so.force = 1.05;
    const SimSetup u = _sim_opts(s, so);
    // exact is expected on although nothing above sets it.
    EXPECT_TRUE(u.exact && u.real && u.air);
    EXPECT_EQ(u.rs, rs_of(s));
    EXPECT_EQ(u.force, 1.05);
    // so.every was left alone, so 4 is its default.
    EXPECT_EQ(u.every, 4);
    EXPECT_EQ(u.events, &events);
    ASSERT_TRUE(u.table.has_value());
    EXPECT_EQ(u.table->hole.fall, 0.05);

    const Sim sim = start_sim(s.coins, {500.0, 841.0}, {0.0, -1.0}, 1.0, u);
    const int st = sim.size() - 1;
    // BIG widens the striker but adds no mass. The wider disc must come nearer the pocket's centre
    // to drop: 12.28 units here, against about 25.18 for the ordinary striker.
    EXPECT_EQ(sim.r[st], 35.1 * BIG);
    EXPECT_NEAR(sim.tr[st], 12.28, 0.01);
    EXPECT_NEAR(sim.vy[st], -VMAX * 1.05, 1e-9);
    EXPECT_EQ(sim.m[st], physics().mass_s);
}

TEST(ShotSetup, ColourFactorsSetTheirCoinsOwnFriction) {
    PhysicsTable t = TABLE;
    t.coin.side_w = SideFactors{2.0, 0.5};
    SimSetup o = setup(CLUB4);
    o.table = t;
    const MatchState s = game_state();
    const Sim sim = start_sim(s.coins, {500.0, 841.0}, {0.0, -1.0}, 1.0, o);
    const PhysicsParams p = physics(t);
    for (int i = 0; i < sim.size(); ++i) {
        const char k = sim.ks[i];
        // Only 'w' has factors in this table, so only that kind reads p.side_w.
        const double dec = k == 'w' ? p.side_w->decel : k == 's' ? p.decel_s : p.decel;
        const double ew = k == 'w' ? p.side_w->e_wall : k == 's' ? p.e_wall_s : p.e_wall;
        EXPECT_EQ(sim.own_dec[i], dec) << k;
        EXPECT_EQ(sim.own_ew[i], ew) << k;
    }
    // The dip's capture radii on "club4".
    EXPECT_EQ(sim.tr[0], 33.72298919135135);
    // The striker is the last body. At rest 26 units from the centre it stays up, where a coin
    // drops.
    EXPECT_EQ(sim.tr.back(), 25.183923443339804);
}

}  // namespace
}  // namespace simtest
