// The four pocket models: resting drops, mouths, jumps, rattles and lips.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace simtest {
namespace {

// A body that comes to rest on its first step, where it stands.
struct Resting {
    const char* name;
    bool striker;
    double d;  // from pocket 0's centre
    bool drops;
};

void expect_resting(const BoardGeo& geo, const SimSetup& o0, std::initializer_list<Resting> cases) {
    for (const Resting& c : cases) {
        std::vector<SimEvent> events;
        SimSetup o = o0;
        o.events = &events;
        const Point at = off_pocket0(geo, c.d);
        Sim sim = c.striker ? still({}, o, at) : still({coin(4, at.x, at.y)}, o);
        sim.vx[0] = 1.0;
        sim.advance(1);
        EXPECT_EQ(sim.gone[0] != 0, c.drops) << c.name;
        EXPECT_EQ(sim.x[0], at.x) << c.name;
        if (!c.drops) continue;
        ASSERT_EQ(events.size(), 1u) << c.name;
        const SimEvent& e = events[0];
        EXPECT_EQ(e.e, SimEvent::Kind::POCKET) << c.name;
        EXPECT_EQ(e.v, 0.0) << c.name;
        EXPECT_EQ(e.p, 0) << c.name;
        EXPECT_EQ(e.x, geo.PR) << c.name;
        EXPECT_FALSE(e.moving) << c.name;
        ASSERT_EQ(sim.fell.size(), 1u) << c.name;
        EXPECT_EQ(sim.fell[0], (PocketedPiece{c.striker ? STRIKER_ID : 4, c.striker ? 's' : 'b', 0}))
            << c.name;
    }
}

TEST(Dip, RestingPiecesDropWithinTheCaptureRadius) {
    expect_resting(CLUB4, setup(CLUB4, true, true),
                   {
                       {"coin at 33", false, 33.0, true},
                       {"coin at 34", false, 34.0, false},
                       {"striker at 26", true, 26.0, false},
                       {"coin at 26", false, 26.0, true},
                       {"striker at 25", true, 25.0, true},
                   });
}

TEST(Plain, AStrikerInsetShrinksItsCircles) {
    PhysicsTable inset = TABLE;
    inset.hole.inset_s = 1.0;
    SimSetup o = setup(CLUB2);
    o.table = inset;
    expect_resting(CLUB2, o,
                   {
                       {"striker at 8.0", true, 8.0, true},
                       {"striker at 8.2", true, 8.2, false},
                       {"coin at 8.2", false, 8.2, true},
                       {"coin at 43", false, 43.0, true},
                   });
    // Inset beyond the pocket's radius: no circle at all.
    inset.hole.inset_s = 2.0;
    o.table = inset;
    expect_resting(CLUB2, o, {{"striker inset 2 at 20", true, 20.0, false}});
}

TEST(Dip, AMouthCrossingOutsideTheCaptureRadiusBouncesLikeTheOpenRail) {
    // Up into the top rail 35 units right of pocket 0's centre: over the hole's circle, never within
    // the capture radius, so the dip stays 0 and the rail bounces as it does mid-board.
    const double px = CLUB4.POCKETS[0][0];
    Sim near = still({coin(1, px + 35.0, 120.0)}, setup(CLUB4, true, true));
    Sim open = still({coin(1, 500.0, 120.0)}, setup(CLUB4, true, true));
    near.vy[0] = open.vy[0] = -1500.0;
    bool was_over = false;
    while (!near.done) {
        near.advance(1);
        open.advance(1);
        EXPECT_EQ(near.fall[0], 0.0);
        ASSERT_EQ(near.y[0], open.y[0]);
        ASSERT_EQ(near.vy[0], open.vy[0]);
        const double dx = near.x[0] - px, dy = near.y[0] - px;
        was_over = was_over || dx * dx + dy * dy < CLUB4.PR * CLUB4.PR;
    }
    EXPECT_TRUE(was_over);
    EXPECT_FALSE(near.gone[0]);
}

TEST(Dip, LeavingTheMouthHalfFallenRattles) {
    struct Case {
        const char* name;
        bool striker;
        double dip;
        bool drops;
    } cases[] = {
        {"coin at 2.0", false, 2.0, true},
        {"coin at 1.0", false, 1.0, false},
        {"striker at 3.2", true, 3.2, true},
        {"striker at 3.0", true, 3.0, false},
    };
    for (const Case& c : cases) {
        const Point at = off_pocket0(CLUB4, 44.0);
        auto make = [&](std::vector<SimEvent>* events, double dip) {
            SimSetup o = setup(CLUB4, true, true);
            o.events = events;
            Sim sim = c.striker ? still({}, o, at) : still({coin(3, at.x, at.y)}, o);
            sim.vx[0] = sim.vy[0] = 300.0;
            sim.fall[0] = dip;
            sim.dz[0] = 50.0;
            sim.advance(1);
            return sim;
        };
        std::vector<SimEvent> events;
        const Sim sim = make(&events, c.dip);
        const Sim free = make(nullptr, 0.0);
        ASSERT_EQ(events.size(), 1u) << c.name;
        const SimEvent& e = events[0];
        EXPECT_EQ(e.a, c.striker ? STRIKER_ID : 3) << c.name;
        EXPECT_EQ(sim.fall[0], 0.0) << c.name;
        EXPECT_EQ(sim.dz[0], 0.0) << c.name;
        const double share = c.dip / (c.striker ? DIP_IN_S : DIP_IN);
        const double kept = 1.0 - 0.55 * share * share;
        if (c.drops) {
            EXPECT_EQ(e.e, SimEvent::Kind::POCKET) << c.name;
            EXPECT_TRUE(e.rattle) << c.name;
            EXPECT_EQ(e.p, 0) << c.name;
            EXPECT_TRUE(e.moving) << c.name;
            EXPECT_NEAR(e.vx, free.vx[0] * kept, 1e-9) << c.name;
            EXPECT_TRUE(sim.gone[0]) << c.name;
            EXPECT_EQ(sim.vx[0], 0.0) << c.name;
        } else {
            EXPECT_EQ(e.e, SimEvent::Kind::LIP) << c.name;
            EXPECT_EQ(e.x, sim.x[0]) << c.name;
            EXPECT_NEAR(sim.vx[0] / free.vx[0], kept, 1e-12) << c.name;
            EXPECT_FALSE(sim.gone[0]) << c.name;
        }
    }
}

TEST(Dip, ReachingTheDropDepthExactlyDrops) {
    // Wholly over the hole a body tips in at the full gravity of the dip.
    for (bool striker : {false, true}) {
        const double limit = striker ? DIP_IN_S : DIP_IN;
        const double gain = G_DIP * DT * DT;
        double start = limit - gain;
        while (start + gain < limit) start = std::nextafter(start, limit);
        while (start + gain > limit) start = std::nextafter(start, 0.0);
        ASSERT_EQ(start + gain, limit);
        for (double dip : {start, std::nextafter(start, 0.0)}) {
            const Point at = off_pocket0(CLUB4, 0.0);
            Sim sim = striker ? still({}, setup(CLUB4, true, true), at)
                              : still({coin(2, at.x, at.y)}, setup(CLUB4, true, true));
            sim.vx[0] = 100.0;
            sim.fall[0] = dip;
            sim.advance(1);
            EXPECT_EQ(sim.gone[0] != 0, dip == start) << (striker ? "striker " : "coin ") << dip;
        }
    }
}

TEST(Jump, AFastPieceInTheMouthKeepsTheRailsBounce) {
    // The dip model catches only a piece that has begun to dip.
    struct Case {
        const BoardGeo* geo;
        double speed;
        double fall;
        double kept;  // share of the speed into the rail kept by the bounce
    } cases[] = {
        {&CLUB4, 1000.0, 0.01, 0.15}, {&CLUB4, 6000.0, 0.01, 0.65}, {&CLUB4, 6000.0, 0.0, 0.65},
        {&CLUB3, 3000.0, 0.0, 0.15},  {&CLUB3, 9000.0, 0.0, 0.65},  {&CLUB2, 9000.0, 0.0, 0.15},
    };
    for (const Case& c : cases) {
        // Half a step's travel inside the top rail line, in pocket 0's mouth.
        Sim sim = still({coin(1, 50.0, 27.0 + c.speed * DT / 2.0)}, setup(*c.geo, true));
        sim.vy[0] = -c.speed;
        sim.fall[0] = c.fall;
        sim.advance(1);
        const double into = c.speed - physics().decel * DT;
        EXPECT_NEAR(sim.vy[0] / into, c.kept, 2e-3) << c.geo->name << " " << c.speed;
    }
}

// A coin sent out from pocket 0's centre along the diagonal, counted step by step.
struct Crossing {
    int steps_over = 0;
    bool dropped = false;
    std::vector<SimEvent> events;
};

Crossing cross(const BoardGeo& geo, double speed) {
    Crossing out;
    SimSetup o = setup(geo);
    o.events = &out.events;
    const Point at = off_pocket0(geo, 0.0);
    Sim sim = still({coin(1, at.x, at.y)}, o);
    sim.vx[0] = sim.vy[0] = speed / std::sqrt(2.0);
    for (int k = 0; k < 20 && !sim.gone[0]; ++k) {
        sim.advance(1);
        if (sim.fall[0] > 0.0 || sim.gone[0]) ++out.steps_over;
    }
    out.dropped = sim.gone[0] != 0;
    return out;
}

TEST(Plain, ACoinDropsOnItsEighthStepOverAPocket) {
    const Crossing seven = cross(CLUB, 1450.0);
    EXPECT_EQ(seven.steps_over, 7);
    EXPECT_FALSE(seven.dropped);
    ASSERT_EQ(seven.events.size(), 1u);
    EXPECT_EQ(seven.events[0].e, SimEvent::Kind::LIP);
    EXPECT_EQ(seven.events[0].t, 8 * DT);

    const Crossing eight = cross(CLUB, 1280.0);
    EXPECT_EQ(eight.steps_over, 8);
    EXPECT_TRUE(eight.dropped);
    ASSERT_EQ(eight.events.size(), 1u);
    EXPECT_EQ(eight.events[0].e, SimEvent::Kind::POCKET);
    EXPECT_TRUE(eight.events[0].moving);
    EXPECT_FALSE(eight.events[0].rattle);
}

TEST(Rattle, ALongStayOverThePocketRattlesIn) {
    // Seven steps over the hole make nearly the whole fall: leaving then rattles it in, where the
    // plain model lets it ride over the lip.
    const Crossing rattled = cross(CLUB2, 1590.0);
    ASSERT_EQ(rattled.events.size(), 1u);
    EXPECT_TRUE(rattled.dropped);
    EXPECT_TRUE(rattled.events[0].rattle);

    const Crossing short_stay = cross(CLUB2, 3500.0);
    ASSERT_EQ(short_stay.events.size(), 1u);
    EXPECT_FALSE(short_stay.dropped);
    EXPECT_EQ(short_stay.events[0].e, SimEvent::Kind::LIP);
}

TEST(Tip, TheFallGrowsFasterDeeperOverTheHole) {
    struct Case {
        double d;  // from the pocket's centre
        double rate;
    } cases[] = {{42.0, TIP_MIN}, {0.5, 1.0}, {43.2 - 27.0 * 0.5 * 0.6, 0.6}};
    for (const Case& c : cases) {
        const Point at = off_pocket0(CLUB3, c.d);
        Sim sim = still({coin(1, at.x, at.y)}, setup(CLUB3));
        // Slow, and along the pocket's rim, so that the depth barely changes in one step.
        sim.vx[0] = 7.0;
        sim.vy[0] = -7.0;
        sim.advance(1);
        EXPECT_NEAR(sim.fall[0], DT * c.rate, DT * 1e-3) << c.d;
    }
}

}  // namespace
}  // namespace simtest
