// Launching, stopping, the step cap, refused inputs and stepping in pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture.h"

namespace simtest {
namespace {

TEST(Launch, ZeroAimMovesNothingAndEndsAfterOneStep) {
    const MatchState s = game_state();
    Sim sim = start_sim(s.coins, striker_at(0, 500.0, s), {0.0, 0.0}, 1.0, _sim_opts(s));
    // Full power with no direction gives no speed. The stop is noticed by a step, so steps is 1
    // here, whereas a refused launch leaves it at 0.
    EXPECT_TRUE(sim.advance(1));
    EXPECT_EQ(sim.steps, 1);
    EXPECT_EQ(sim.hits, 0);
    EXPECT_TRUE(sim.fell.empty());
    EXPECT_EQ(sim.result().striker.y, striker_at(0, 500.0, s).y);
}

TEST(Launch, SpeedFollowsPowerForceAndTable) {
    PhysicsTable flick = TABLE;
    // The top speed comes first, then the lowest; CM turns both into board units.
    flick.flick = FlickSection{180.0, 13.5};
    struct Case {
        const char* name;
        PhysicsTable table;
        double power;
        // 0 means no scaling, not a standstill: full power with force 0 still gives VMAX.
        double force;
        double want;
    } cases[] = {
        {"power 0 is the lowest speed, not 0", TABLE, 0.0, 0.0, VMIN},
        {"the table's lowest speed", flick, 0.0, 0.0, 13.5 * CM},
        {"full power", TABLE, 1.0, 0.0, VMAX},
        {"force scales the top", TABLE, 1.0, 1.1, VMAX * 1.1},
        {"power above 1 is clamped", flick, 7.0, 0.0, 180.0 * CM},
    };
    for (const Case& c : cases) {
        SimSetup o = setup(CLUB4);
        o.table = c.table;
        o.force = c.force;
        // The aim has length 5 and only its direction counts: the speed is split 0.6 to -0.8,
        // which gives the ratio -0.75 below. With no coins the striker is the only body.
        const Sim sim = start_sim({}, {500.0, 841.0}, {3.0, -4.0}, c.power, o);
        const int s = sim.size() - 1;
        EXPECT_NEAR(std::sqrt(sim.vx[s] * sim.vx[s] + sim.vy[s] * sim.vy[s]), c.want, 1e-9) << c.name;
        EXPECT_NEAR(sim.vx[s] / sim.vy[s], -0.75, 1e-12) << c.name;
    }
}

TEST(Launch, PocketedCoinsAreLeftOut) {
    MatchState s = game_state();
    for (BoardCoin& c : s.coins) c.in = true;
    s.coins[5].in = false;
    const SimResult r = simulate(s.coins, striker_at(0, 300.0, s), {0.0, -1.0}, 0.5, _sim_opts(s));
    // The result's bodies include the striker, so one coin on the board makes two entries and an
    // empty board makes one.
    ASSERT_EQ(r.bodies.size(), 2u);
    EXPECT_EQ(r.bodies[0].id, 5);
    EXPECT_EQ(r.striker.id, STRIKER_ID);
    EXPECT_EQ(r.striker.k, STRIKER_KIND);

    for (BoardCoin& c : s.coins) c.in = true;
    const SimResult alone = simulate(s.coins, striker_at(0, 300.0, s), {0.0, -1.0}, 0.5, _sim_opts(s));
    ASSERT_EQ(alone.bodies.size(), 1u);
    // A striker with nothing to hit still runs its course, so time must pass.
    EXPECT_GT(alone.time, 0.0);
}

TEST(Stepping, AShotThatNeverRestsEndsAtTheCap) {
    // No friction and lossless rails: the striker bounces between the side rails for ever.
    PhysicsTable endless = TABLE;
    // All three values are needed: mu would slow the striker between rails, and e or keep below 1
    // would take speed at each bounce. The level aim at mid-height keeps it clear of the corner
    // pockets.
    endless.board.mu = 0.0;
    endless.frame.e = 1.0;
    endless.frame.keep = 1.0;
    SimSetup o = setup(CLUB);
    o.table = endless;
    Sim sim = start_sim({}, {500.0, 500.0}, {1.0, 0.0}, 0.5, o);
    // A step is 1/240 s, so 4320 steps make exactly 18 s, which is still allowed. Step 4321 is the
    // first to pass it, at 4321/240 = 18.00416... s.
    EXPECT_FALSE(sim.advance(4320));
    EXPECT_TRUE(sim.advance(1));
    EXPECT_EQ(sim.steps, 4321);
    EXPECT_EQ(sim.time(), 18.004166666666666);
    EXPECT_EQ(sim.result().time, 18.004166666666666);
    // A finished simulation answers true at once and takes no further step.
    EXPECT_TRUE(sim.advance(5));
    EXPECT_EQ(sim.steps, 4321);
}

TEST(Stepping, OneStepAtATimeMatchesOneLongAdvance) {
    struct Case {
        const char* size;
        bool exact, real, air;
        double x;
        Point aim;
        double power;
    } cases[] = {
        {"club4", true, true, true, 500.0, {0.0, -1.0}, 1.0},
        {"club4", true, true, true, 260.0, {0.35, -1.0}, 0.8},
        {"icf", false, false, false, 400.0, {0.1, -1.0}, 1.0},
        {"club2", true, true, false, 700.0, {-0.3, -1.0}, 0.9},
        {"club3", true, false, true, 480.0, {0.02, -1.0}, 1.0},
    };
    for (const Case& c : cases) {
        MatchOptions mo;
        mo.size = c.size;
        mo.exact = c.exact;
        mo.real = c.real;
        mo.air = c.air;
        const MatchState s = create(0, "classic", mo);
        // Each run needs its own list, since both simulations write events through the pointer
        // they are given.
        std::vector<SimEvent> long_events, short_events;
        ShotOptions lo, so;
        lo.events = &long_events;
        so.events = &short_events;
        Sim whole = start_sim(s.coins, striker_at(0, c.x, s), c.aim, c.power, _sim_opts(s, lo));
        Sim piece = start_sim(s.coins, striker_at(0, c.x, s), c.aim, c.power, _sim_opts(s, so));
        // The limit lies far above the step cap, so this single call must reach the end.
        EXPECT_TRUE(whole.advance(100000));
        while (!piece.advance(1)) {
        }
        EXPECT_EQ(piece.steps, whole.steps) << c.size;
        // The comparison is exact: splitting a shot into calls may not change even a rounding.
        EXPECT_EQ(piece.result(), whole.result()) << c.size;
        EXPECT_EQ(short_events, long_events) << c.size;
        // A shot that touched nothing would match too easily, so every case must have collisions.
        EXPECT_GT(whole.hits, 0) << c.size;
    }
}

TEST(Stepping, FramesComeEveryPeriodAndOnceMoreAtTheEnd) {
    const MatchState s = game_state();
    std::vector<double> times;
    ShotOptions so;
    so.every = 5;
    so.frames = [&](double t, const Sim&) { times.push_back(t); };
    Sim sim = start_sim(s.coins, striker_at(0, 500.0, s), {0.0, -1.0}, 1.0, _sim_opts(s, so));
    run_out(sim);
    // The division drops the remainder: 1203 steps would give 240 regular frames and one at the
    // end. With 1200 steps the last regular frame and the closing one carry the same time, and
    // both are counted.
    ASSERT_EQ(times.size(), static_cast<std::size_t>(sim.steps / 5 + 1));
    // The closing frame is left out of this loop, as it need not fall on a multiple of five. The
    // first frame comes after step 5, not at the launch.
    for (std::size_t k = 0; k + 1 < times.size(); ++k) {
        EXPECT_EQ(times[k], static_cast<double>((k + 1) * 5) * DT);
    }
    EXPECT_EQ(times.back(), sim.time());
}

TEST(Refusal, NonFiniteInputsLaunchNothingAndTouchNoCoin) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MatchState s = game_state();
    struct Case {
        const char* name;
        Point start;
        Point aim;
        double power;
        double coin_x;
    } cases[] = {
        {"start", {nan, 841.0}, {0.0, -1.0}, 1.0, 500.0},
        {"aim", {500.0, 841.0}, {0.0, -inf}, 1.0, 500.0},
        {"power", {500.0, 841.0}, {0.0, -1.0}, nan, 500.0},
        {"coin", {500.0, 841.0}, {0.0, -1.0}, 1.0, inf},
    };
    for (const Case& c : cases) {
        std::vector<BoardCoin> coins = s.coins;
        // Rows that spoil another input put a finite 500 here, so each row has just one bad value.
        coins[3].x = c.coin_x;
        Sim sim = start_sim(coins, c.start, c.aim, c.power, _sim_opts(s));
        EXPECT_FALSE(sim.refused.ok()) << c.name;
        EXPECT_TRUE(sim.done) << c.name;
        // The simulation is already done when it is handed back, so this call moves nothing.
        EXPECT_TRUE(sim.advance(100)) << c.name;
        EXPECT_EQ(sim.steps, 0) << c.name;
        const SimResult r = sim.result();
        // One bad coin or launch value keeps all coins out of the result, the good ones included;
        // only the striker is listed.
        ASSERT_EQ(r.bodies.size(), 1u) << c.name;
        // This must hold even in the first row, where the given start is itself NaN.
        EXPECT_TRUE(std::isfinite(r.striker.x) && std::isfinite(r.striker.y)) << c.name;
        EXPECT_EQ(r.striker.vx, 0.0) << c.name;
    }
    // The same launch with finite values is accepted, so the refusals above come from the spoiled
    // inputs.
    EXPECT_TRUE(start_sim(s.coins, {500.0, 841.0}, {0.0, -1.0}, 1.0, _sim_opts(s)).refused.ok());
}

}  // namespace
}  // namespace simtest
