// Collisions between bodies and bounces off the rails.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace simtest {
namespace {

double dist(const Sim& s, int a, int c) {
    const double dx = s.x[c] - s.x[a];
    const double dy = s.y[c] - s.y[a];
    return std::sqrt(dx * dx + dy * dy);
}

TEST(Pairs, BodiesOnTheSameCentreNeverPushEachOtherApart) {
    for (bool exact : {false, true}) {
        Sim sim = still({coin(1, 500.0, 500.0), coin(2, 500.0, 500.0)}, setup(CLUB, exact));
        sim.vx[0] = sim.vx[1] = 300.0;
        sim.vy[0] = sim.vy[1] = -100.0;
        run_out(sim);
        EXPECT_EQ(sim.hits, 0);
        EXPECT_EQ(sim.x[0], sim.x[1]);
        EXPECT_EQ(sim.y[0], sim.y[1]);
        EXPECT_GT(sim.x[0], 500.0);
    }
}

TEST(Pairs, StrikerHitsNameTheCoinFirst) {
    const MatchState s = game_state();
    std::vector<SimEvent> events;
    ShotOptions so;
    so.events = &events;
    simulate(s.coins, striker_at(0, 450.0, s), {0.1, -1.0}, 1.0, _sim_opts(s, so));
    int striker_hits = 0;
    for (const SimEvent& e : of_kind(events, SimEvent::Kind::HIT)) {
        EXPECT_NE(e.a, STRIKER_ID);
        if (e.b != STRIKER_ID) {
            EXPECT_LT(e.a, e.b);
        }
        striker_hits += e.b == STRIKER_ID;
    }
    EXPECT_GT(striker_hits, 0);
}

TEST(Pairs, ExactModeStrikesAtTheTouchingPoint) {
    for (bool exact : {false, true}) {
        std::vector<SimEvent> events;
        SimSetup o = setup(CLUB4, exact);
        o.events = &events;
        const std::vector<BoardCoin> coins{coin(1, 500.0, 400.0)};
        Sim sim = start_sim(coins, {500.0, 841.0}, {0.0, -1.0}, 0.5, o);
        while (sim.hits == 0) sim.advance(1);
        const std::vector<SimEvent> hits = of_kind(events, SimEvent::Kind::HIT);
        ASSERT_EQ(hits.size(), 1u);
        const SimEvent& h = hits[0];
        EXPECT_EQ(h.a, 1);
        EXPECT_EQ(h.b, STRIKER_ID);
        if (exact) {
            EXPECT_LT(h.t, sim.time());
            EXPECT_GT(h.t, sim.time() - DT);
            // Struck at the touching point and carried on: no push apart, the rims are clear.
            EXPECT_NEAR(h.y, 400.0 + 27.0, 1e-9);
            EXPECT_GE(dist(sim, 0, 1), 27.0 + 35.1 - 1e-9);
        } else {
            EXPECT_EQ(h.t, sim.time());
        }
    }
}

TEST(Pairs, ARailTouchInTheStepSkipsTheBackOff) {
    // Coin 1 runs up into coin 2, which rests half a unit beyond its reach; at the rail it also
    // grazes the rail line in the same step.
    struct Case {
        const char* name;
        double x;
        bool backed_off;
    } cases[] = {{"along the rail", 26.9, false}, {"in the open", 500.0, true}};
    for (const Case& c : cases) {
        std::vector<SimEvent> events;
        SimSetup o = setup(CLUB, true);
        o.events = &events;
        Sim sim = still({coin(1, c.x, 500.0), coin(2, c.x, 500.0 - 54.5)}, o);
        sim.vy[0] = -240.0;
        sim.advance(1);
        const std::vector<SimEvent> hits = of_kind(events, SimEvent::Kind::HIT);
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].t < DT, c.backed_off) << c.name;
        EXPECT_EQ(of_kind(events, SimEvent::Kind::WALL).size(), c.backed_off ? 0u : 1u) << c.name;
    }
}

TEST(Rails, ABodyBeyondARailIsTurnedBackWhicheverWayItMoves) {
    for (bool real : {false, true}) {
        std::vector<SimEvent> events;
        SimSetup o = setup(CLUB, real, real);
        o.events = &events;
        Sim sim = still({coin(1, 27.0 - 5.0, 500.0)}, o);
        sim.vx[0] = 480.0;
        sim.advance(1);
        const double moved = 480.0 - physics().decel * DT;
        const std::vector<SimEvent> walls = of_kind(events, SimEvent::Kind::WALL);
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_EQ(walls[0].x, 0.0);
        EXPECT_EQ(walls[0].v, -moved);
        EXPECT_LT(sim.vx[0], 0.0);
        const double kept = -sim.vx[0] / moved;
        if (real) {
            // The soft restitution of a negative speed into the rail lies above the rail's own.
            EXPECT_GT(kept, 0.65);
            EXPECT_LT(kept, 0.65 + 0.08);
            // Nothing skidded, so the rail's friction leaves it without slide or spin.
            EXPECT_EQ(sim.vy[0], 0.0);
            EXPECT_EQ(sim.w[0], 0.0);
        } else {
            EXPECT_NEAR(kept, 0.65, 1e-12);
        }
    }
}

TEST(Rails, RailFrictionOpposesTheSkidEvenMovingAway) {
    // Beyond the left rail line, moving away from it and sliding along it.
    Sim sim = still({coin(1, 27.0 - 5.0, 500.0)}, setup(CLUB, true, true));
    sim.vx[0] = 480.0;
    sim.vy[0] = 300.0;
    const double along = 300.0;
    sim.advance(1);
    // Along the left rail the tangent points up (-y): the rim skids at -vy + w * r.
    const double skid_after = -sim.vy[0] + sim.w[0] * sim.r[0];
    EXPECT_LT(std::fabs(skid_after), along);
    EXPECT_NE(sim.w[0], 0.0);
}

TEST(Rails, ACornerBouncesOffBothRailsInOneStep) {
    std::vector<SimEvent> events;
    SimSetup o = setup(CLUB);
    o.events = &events;
    Sim sim = still({coin(1, 30.0, 30.0)}, o);
    sim.vx[0] = -2000.0;
    sim.vy[0] = -2000.0;
    sim.advance(1);
    const std::vector<SimEvent> walls = of_kind(events, SimEvent::Kind::WALL);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].x, 0.0);
    EXPECT_EQ(walls[1].y, 0.0);
    EXPECT_EQ(walls[0].t, walls[1].t);
    // The top rail's event carries the place the left rail's bounce left.
    EXPECT_GT(walls[1].x, 27.0);
    EXPECT_GT(sim.vx[0], 0.0);
    EXPECT_GT(sim.vy[0], 0.0);
}

TEST(Rails, RealRailsTradeSkidForSpin) {
    Sim sim = still({coin(1, 28.0, 500.0)}, setup(CLUB, true, true));
    sim.vx[0] = -1000.0;
    sim.vy[0] = 1000.0;
    sim.advance(1);
    EXPECT_NE(sim.w[0], 0.0);
    EXPECT_LT(sim.vy[0], 1000.0 - physics().decel * DT);
}

}  // namespace
}  // namespace simtest
