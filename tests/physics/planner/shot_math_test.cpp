// The planner's speed and throw estimates, checked against the simulation they predict.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/carrom_engine.h"
#include "physics/planner/planner.h"
#include "physics/sim/sim.h"

namespace {

using namespace CarromEngine;

// How far the striker slides, alone on the board, launched up the board at speed v.
double slide(double v, bool air) {
    SimSetup o;
    o.geo = CLUB4;
    o.air = air;
    const PhysicsTable& t = TABLE;
    const double power = power_for(v, 1.0, top(t), soft(t));
    const Point start{500.0, BASE_Y};
    const SimResult r = simulate({}, start, {0.0, -1.0}, power, o);
    return start.y - r.striker.y;
}

TEST(Launch, TheStrikerStopsWhereThePlannerExpects) {
    const PhysicsParams p = physics(TABLE);
    for (bool air : {false, true}) {
        const double k = air ? drag(TABLE, CLUB4.RS, true) : 0.0;
        for (double dist : {150.0, 300.0, 500.0}) {
            const double v = _launch(0.0, dist, p.decel_s, k);
            EXPECT_NEAR(slide(v, air), dist, 3.0) << "air " << air << ", " << dist << " units";
        }
    }
}

TEST(Launch, DragAsksForMoreSpeedAndTheEndSpeedAddsUp) {
    const double decel = physics(TABLE).decel;
    EXPECT_EQ(_launch(0.0, 0.0, decel, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(_launch(300.0, 0.0, decel, 2e-5), 300.0);
    EXPECT_GT(_launch(100.0, 400.0, decel, 2e-5), _launch(100.0, 400.0, decel, 0.0));
    // Without drag the slide is v0^2 = v^2 + 2 a d: two legs make one.
    const double mid = _launch(50.0, 200.0, decel, 0.0);
    EXPECT_DOUBLE_EQ(_launch(mid, 300.0, decel, 0.0), _launch(50.0, 500.0, decel, 0.0));
}

// The direction the coin at `c` takes when the striker from `from` is aimed at the ghost for line n.
Point thrown(Point c, Point n, Point from) {
    SimSetup o;
    o.geo = CLUB;
    o.exact = o.real = true;
    const double reach = CLUB.R + CLUB.RS;
    const Point ghost{c.x - n.x * reach, c.y - n.y * reach};
    const BoardCoin coin{1, 'w', c.x, c.y, false};
    Sim sim = start_sim(std::vector<BoardCoin>{coin}, from, {ghost.x - from.x, ghost.y - from.y}, 0.5, o);
    Point v{0.0, 0.0};
    while (!sim.advance(1)) {
        if (sim.vx[0] != 0.0 || sim.vy[0] != 0.0) {
            v = {sim.vx[0], sim.vy[0]};
            break;
        }
    }
    const double l = std::hypot(v.x, v.y);
    return {v.x / l, v.y / l};
}

TEST(ThrowAim, CorrectsTheCutSoTheCoinRunsTheWantedWay) {
    const PhysicsParams p = physics(TABLE);
    const double reach = CLUB.R + CLUB.RS;
    const Point c{600.0, 450.0};
    const Point from{700.0, BASE_Y};
    // Toward the top-left pocket: a cut of about 40 degrees off the striker's way.
    const double dl = std::hypot(CLUB.PR - c.x, CLUB.PR - c.y);
    const Point d{(CLUB.PR - c.x) / dl, (CLUB.PR - c.y) / dl};
    const Point n = _throw_aim(c.x, c.y, d.x, d.y, from.x, from.y, reach, p.mu_sc, p.e_sc);
    EXPECT_NEAR(std::hypot(n.x, n.y), 1.0, 1e-12);
    EXPECT_NE(n, d);

    auto miss = [&](Point got) { return std::acos(std::min(1.0, got.x * d.x + got.y * d.y)); };
    const double plain = miss(thrown(c, d, from));
    const double corrected = miss(thrown(c, n, from));
    EXPECT_GT(plain, 0.002) << "the rub should throw a plain cut off its line";
    EXPECT_LT(corrected, plain / 4.0);
}

TEST(ThrowAim, LeavesStraightShotsAndFrictionlessContactsAlone) {
    const double reach = CLUB.R + CLUB.RS;
    // The striker comes along the line itself: nothing rubs.
    EXPECT_EQ(_throw_aim(500.0, 500.0, 0.0, -1.0, 500.0, BASE_Y, reach, 0.017, 0.82), (Point{0.0, -1.0}));
    const Point n = _throw_aim(400.0, 450.0, -0.6, -0.8, 700.0, BASE_Y, reach, 0.0, 0.82);
    EXPECT_DOUBLE_EQ(n.x, -0.6);
    EXPECT_DOUBLE_EQ(n.y, -0.8);
}

}  // namespace
