// The scheduling of a shot's sounds: which look-ahead events a frame hands to the sound player, with
// which delays, and the nets after the falls.
#include "game/shot_sound.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace game::testing {
namespace {

using CarromEngine::SimEvent;
constexpr double DT = CarromEngine::DT;

SimEvent event(SimEvent::Kind kind, double t, double v = 500.0, int a = 3, int b = 4) {
    SimEvent e;
    e.e = kind;
    e.t = t;
    e.v = v;
    e.a = a;
    e.b = b;
    e.p = 2;
    return e;
}

struct Scheduling : ::testing::Test {
    Scheduling() : sfx(log) {}
    CallLog log;
    RecordingSfx sfx;
    ShotSound ear;
};

TEST_F(Scheduling, TheWorkedExampleToTheMillisecond) {
    sfx.lead_s = 0.030;
    sfx.horizon_s = 0.030;
    ear.begin_events({event(SimEvent::Kind::WALL, 0.550), event(SimEvent::Kind::WALL, 0.560)});
    ear.hear(sfx, 0.500, 0.016);
    // now = 500 - 4.2 + 30 = 525.8 ms, until = 555.8 ms: the wall at 550 ms (549 ms with its onset)
    // is due in 23.2 ms; the one at 560 ms waits.
    ASSERT_EQ(sfx.contacts.size(), 1u);
    EXPECT_NEAR(sfx.contacts[0].at, 0.550 - 0.001 - (0.500 - DT + 0.030), 1e-12);
    EXPECT_NEAR(sfx.contacts[0].at * 1000.0, 23.2, 0.05);
    ear.hear(sfx, 0.510, 0.010);
    ASSERT_EQ(sfx.contacts.size(), 2u);
    EXPECT_EQ(sfx.contacts[1].event.t, 0.560);
    ear.hear(sfx, 0.530, 0.020);
    EXPECT_EQ(sfx.contacts.size(), 2u) << "never handed on twice";
}

TEST_F(Scheduling, TheFlickGoesFirstAndLateSoundsStartAtOnce) {
    struct Case {
        double lead, shot_t, at;
    } cases[] = {{0.03, 0.016, 0.0}, {-0.03, 0.001, -0.001 - (0.001 - DT - 0.03)}};
    for (const Case& c : cases) {
        RecordingSfx s(log);
        s.lead_s = c.lead;
        s.horizon_s = 0.05;
        ear.begin_events({event(SimEvent::Kind::FLICK, 0.0, 2600.0, -1)});
        ear.hear(s, c.shot_t, 0.016);
        ASSERT_EQ(s.contacts.size(), 1u) << c.lead;
        EXPECT_NEAR(s.contacts[0].at, c.at, 1e-12) << c.lead;
    }
}

TEST_F(Scheduling, ACrowdedFrameHandsOnTheEightFastestInTheirOrder) {
    sfx.horizon_s = 0.05;
    std::vector<SimEvent> many;
    const double speeds[] = {100, 900, 50, 800, 700, 20, 600, 500, 400, 300};
    for (int i = 0; i < 10; ++i) many.push_back(event(SimEvent::Kind::HIT, 0.1 + 0.001 * i, speeds[i]));
    ear.begin_events(many);
    ear.hear(sfx, 0.1, 0.016);
    std::vector<double> heard;
    for (const Contact& c : sfx.contacts) heard.push_back(c.event.v);
    EXPECT_EQ(heard, (std::vector<double>{100, 900, 800, 700, 600, 500, 400, 300}));
    EXPECT_EQ(ear.handed(), 8u);
    EXPECT_EQ(ear.dropped(), 2u);
    ear.hear(sfx, 0.2, 0.016);
    EXPECT_EQ(sfx.contacts.size(), 8u) << "the dropped are not taken up again";
}

TEST_F(Scheduling, AFallsNetSounds70MsLater) {
    sfx.horizon_s = 0.010;
    SimEvent fall = event(SimEvent::Kind::POCKET, 0.300, 420.0, 5);
    ear.begin_events({fall});
    // until = shot_t - DT + 10 ms; the net is due at 369 ms with its onset.
    ear.hear(sfx, 0.300, 0.016);
    EXPECT_EQ(sfx.contacts.size(), 1u);
    ear.hear(sfx, 0.369 + DT - 0.010 - 0.0005, 0.016);
    EXPECT_TRUE(sfx.nets.empty());
    ear.hear(sfx, 0.369 + DT - 0.010 + 0.0005, 0.016);
    ASSERT_EQ(sfx.nets.size(), 1u);
    EXPECT_EQ(sfx.nets[0].speed, 420.0);
    EXPECT_EQ(sfx.nets[0].body, 5);
    EXPECT_EQ(sfx.nets[0].pocket, 2);
    EXPECT_NEAR(sfx.nets[0].at, 0.010 - 0.0005, 1e-9);
}

TEST_F(Scheduling, InTheHalfSpeedReplayDelaysAreRealSeconds) {
    sfx.lead_s = 0.02;
    sfx.horizon_s = 0.03;
    const double rate = 0.5;
    const double shot_t = 0.400;
    ear.begin_events({event(SimEvent::Kind::WALL, 0.420)});
    ear.hear(sfx, shot_t, 0.016, rate);
    // The sound clock on the shot's clock: now = 0.4 - DT + 0.02 x 0.5; the wall's onset is 1 ms of
    // real time, half a millisecond of the slowed shot.
    const double now = shot_t - DT + 0.02 * rate;
    ASSERT_EQ(sfx.contacts.size(), 1u);
    EXPECT_NEAR(sfx.contacts[0].at, (0.420 - 0.001 * rate - now) / rate, 1e-12);
    EXPECT_GT(sfx.contacts[0].at, 0.420 - 0.001 - now) << "slower than the shot clock would say";
}

}  // namespace
}  // namespace game::testing
