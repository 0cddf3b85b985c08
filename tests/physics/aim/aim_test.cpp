// Scripted finger traces through the aim filter: starting, equal times, rests and holds, the
// precision stage's charge, and the lift.
#include "physics/aim/aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

struct Xy {
    double x;
    double y;
};

// Samples every `step` ms from t0 to t1 inclusive at the place `at` gives for each time.
void feed(Aim& a, double t0, double t1, double step, const std::function<Xy(double)>& at) {
    for (double t = t0; t <= t1 + 1e-9; t += step) {
        const Xy p = at(t);
        a.update(p.x, p.y, t);
    }
}

Aim started_at(double x, double y, double t) {
    Aim a;
    a.reset();
    a.update(x, y, t);
    return a;
}

// A finger held at (100, 100) with a 0.3 dp left-right tremor, sampled every 10 ms.
Xy tremor(double t) {
    const long k = std::lround(t / 10.0);
    return {100.0 + (k % 2 == 0 ? 0.3 : -0.3), 100.0};
}

// A finger that has locked onto a rest by t = 200.
Aim held_finger() {
    Aim a;
    a.reset();
    feed(a, 0.0, 200.0, 10.0, tremor);
    return a;
}

TEST(AimStart, TheFirstSampleIsTakenUnfiltered) {
    Aim a;
    a.reset();
    a.update(123.5, -40.25, 5000.0);
    EXPECT_TRUE(a.started);
    EXPECT_EQ(a.x, 123.5);
    EXPECT_EQ(a.y, -40.25);
    EXPECT_EQ(a.ax, 123.5);
    EXPECT_EQ(a.ay, -40.25);
    EXPECT_EQ(a.stage, 1);

    // A fresh gesture after a reset starts again where the finger now is, forgetting the last one.
    feed(a, 5010.0, 5100.0, 10.0, [](double t) { return Xy{123.5 + (t - 5000.0), -40.25}; });
    ASSERT_GT(a.speed, 0.0);
    const double kept_x = a.x;
    a.reset();
    EXPECT_FALSE(a.started);
    EXPECT_EQ(a.x, kept_x);
    a.update(7.0, 8.0, 6000.0);
    EXPECT_EQ(a.x, 7.0);
    EXPECT_EQ(a.ax, 7.0);
    EXPECT_EQ(a.speed, 0.0);
    EXPECT_EQ(a.trail().size(), 1u);
}

TEST(AimStart, SamplesAtTheSameTimeOrEarlierStepByOneMillisecond) {
    const double times[] = {1000.0, 999.0};  // the same time, and a clock that stepped back
    Aim one_ms = started_at(0.0, 0.0, 1000.0);
    one_ms.update(10.0, 0.0, 1001.0);
    for (double t : times) {
        Aim a = started_at(0.0, 0.0, 1000.0);
        a.update(10.0, 0.0, t);
        EXPECT_TRUE(std::isfinite(a.x)) << t;
        EXPECT_GT(a.x, 0.0) << t;
        EXPECT_EQ(a.x, one_ms.x) << t;
        EXPECT_EQ(a.ax, one_ms.ax) << t;
        EXPECT_EQ(a.speed, one_ms.speed) << t;
    }
}

TEST(AimStart, ASampleThatIsNotFiniteIsIgnored) {
    Aim a = started_at(50.0, 60.0, 0.0);
    a.update(55.0, 60.0, 10.0);
    const Aim before = a;
    a.update(std::numeric_limits<double>::quiet_NaN(), 60.0, 20.0);
    a.update(55.0, std::numeric_limits<double>::infinity(), 20.0);
    EXPECT_EQ(a.x, before.x);
    EXPECT_EQ(a.ax, before.ax);
    EXPECT_EQ(a.trail().size(), before.trail().size());
}

TEST(AimGain, SlowMovesAimFinelyAndFastOnesAtFullTravel) {
    const struct {
        double v;
        double gain;
    } cases[] = {{0.0, 0.2}, {10.0, 0.2}, {35.0, 0.6}, {60.0, 1.0}, {500.0, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(Aim::gain(c.v), c.gain, 1e-12) << c.v;
}

TEST(AimHold, ARestingFingerLocksAndSmallTremorMovesNothing) {
    Aim a = held_finger();
    ASSERT_TRUE(a.held());
    const double x = a.x, y = a.y, ax = a.ax, ay = a.ay;
    // Within HOLD_DP of the anchor (which sits within 0.05 dp of 100, 100).
    for (const Xy p : {Xy{101.4, 100.0}, Xy{100.0, 98.6}, Xy{99.0, 101.0}}) {
        a.update(p.x, p.y, 210.0);
        EXPECT_TRUE(a.held());
        EXPECT_EQ(a.x, x);
        EXPECT_EQ(a.y, y);
        EXPECT_EQ(a.ax, ax);
        EXPECT_EQ(a.ay, ay);
    }
}

TEST(AimHold, OnlyAStillFullWindowLocks) {
    const struct {
        const char* name;
        double step;  // ms between samples
        double until;
        std::function<Xy(double)> at;
        bool held;
    } cases[] = {
        {"tremor over 140 ms", 10.0, 140.0, tremor, true},
        {"the window spans under 119 ms", 5.0, 115.0,
         [](double) {
             return Xy{100.0, 100.0};
         },
         false},
        {"three samples in the window", 60.0, 180.0,
         [](double) {
             return Xy{100.0, 100.0};
         },
         false},
        // 5 dp/s: every sample near the mean, but the halves' means drift 0.35 dp apart.
        {"a slow creep", 10.0, 300.0,
         [](double t) {
             return Xy{100.0 + t * 0.005, 100.0};
         },
         false},
        {"one sample 1.5 dp off the mean", 10.0, 140.0,
         [](double t) {
             return Xy{100.0, t == 70.0 ? 101.6 : 100.0};
         },
         false},
    };
    for (const auto& c : cases) {
        Aim a;
        a.reset();
        feed(a, 0.0, c.until, c.step, c.at);
        EXPECT_EQ(a.held(), c.held) << c.name;
    }
}

TEST(AimHold, BreakingAHoldMovesNothingAndAFastStepBleedsTheOffset) {
    Aim a = held_finger();
    ASSERT_TRUE(a.held());
    const double x = a.x;
    const double ax = a.ax;
    // 2 dp off the anchor breaks the hold, but the filter goes on from where it was locked.
    a.update(a.x + 2.0, a.y, 210.0);
    EXPECT_FALSE(a.held());
    EXPECT_NEAR(a.x, x, 1e-12);
    EXPECT_NEAR(a.ax, ax, 1e-12);
    // The 2 dp joined the offset: resting on the new place, the filter stays on the locked point.
    const double raw = x + 2.0;
    a.update(raw, a.y, 220.0);
    EXPECT_NEAR(a.x, x, 1e-12);

    // A flick far away: its one filtered step is far beyond 60 dp, so the whole offset is gone and,
    // once the finger rests, the filter sits exactly on it.
    feed(a, 230.0, 600.0, 10.0, [&](double) { return Xy{raw + 400.0, 100.0}; });
    ASSERT_TRUE(a.held());
    EXPECT_NEAR(a.x, raw + 400.0, 1e-9);
}

TEST(AimCharge, AQuietFingerCountsAsStillAfter60Ms) {
    Aim a = started_at(0.0, 0.0, 0.0);
    feed(a, 10.0, 100.0, 10.0, [](double t) { return Xy{t * 2.0, 0.0}; });  // 2000 dp/s
    ASSERT_GT(a.speed, 28.0);
    EXPECT_FALSE(a.tick(100.0));
    EXPECT_FALSE(a.tick(150.0));  // 50 ms since the last sample: still moving, nothing fills
    EXPECT_EQ(a.charge, 0.0);
    EXPECT_FALSE(a.tick(160.0));  // 60 ms: at rest, though the speed estimate has not fallen
    EXPECT_NEAR(a.charge, 0.01 / 1.5, 1e-12);
}

TEST(AimCharge, Steady1500MsOfTicksOpenThePrecisionStageOnce) {
    Aim a = started_at(0.0, 0.0, 0.0);
    int opened = 0;
    double at = -1.0;
    for (double t = 0.0; t <= 2500.0; t += 10.0) {
        if (a.tick(t)) {
            ++opened;
            at = t;
        }
    }
    EXPECT_EQ(opened, 1);
    EXPECT_GE(at, 1490.0);
    EXPECT_LE(at, 1510.0);
    EXPECT_EQ(a.stage, 2);
    EXPECT_EQ(a.charge, 1.0);
    // The stage settles in over 0.4 s and then stays settled.
    EXPECT_EQ(a.focus, 1.0);
}

TEST(AimCharge, GapsCountWholeDrainsAreTripleAndAPartChargeOpensSooner) {
    Aim a = started_at(0.0, 0.0, 0.0);
    EXPECT_FALSE(a.tick(100.0));  // the first tick of a gesture counts no time
    EXPECT_EQ(a.charge, 0.0);
    EXPECT_FALSE(a.tick(850.0));  // one long gap, the finger quiet all the while
    EXPECT_NEAR(a.charge, 0.5, 1e-12);
    a.update(60.0, 0.0, 900.0);  // a fast move
    ASSERT_GE(a.speed, 28.0);
    EXPECT_FALSE(a.tick(950.0));  // 0.1 s of motion drains 0.3 s worth
    EXPECT_NEAR(a.charge, 0.3, 1e-12);
    EXPECT_FALSE(a.tick(1990.0));  // quiet again: 1.04 s fills 0.6933
    EXPECT_NEAR(a.charge, 0.3 + 1.04 / 1.5, 1e-12);
    EXPECT_TRUE(a.tick(2010.0));
    EXPECT_EQ(a.stage, 2);
}

TEST(AimCharge, WithoutPrecisionTheStageNeverOpens) {
    Aim a;
    a.reset();
    a.precise = false;
    a.update(0.0, 0.0, 0.0);
    for (double t : {0.0, 1000.0, 5000.0, 60000.0}) EXPECT_FALSE(a.tick(t));
    EXPECT_EQ(a.charge, 0.0);
    EXPECT_EQ(a.stage, 1);
    // Nor before a gesture has started.
    Aim idle;
    EXPECT_FALSE(idle.tick(0.0));
    EXPECT_FALSE(idle.tick(5000.0));
    EXPECT_EQ(idle.charge, 0.0);
}

TEST(AimFocus, InFullFocusEveryStepAimsAtSixHundredths) {
    Aim a = started_at(0.0, 0.0, 0.0);
    a.tick(0.0);
    ASSERT_TRUE(a.tick(1500.0));
    a.tick(1700.0);
    EXPECT_NEAR(a.focus, 0.5, 1e-12);
    a.tick(1900.0);
    ASSERT_EQ(a.focus, 1.0);
    // Fast and slow alike: the aim point moves 0.06 of the filtered step.
    for (double dx : {1.0, 300.0}) {
        const double x0 = a.x, ax0 = a.ax;
        a.update(a.x + dx, 0.0, a.trail().back().t + 10.0);
        ASSERT_NE(a.x, x0);
        EXPECT_NEAR((a.ax - ax0) / (a.x - x0), 0.06, 1e-9) << dx;
    }
}

TEST(AimSettle, TheLiftUndoesASmallRollOfTheLast45Ms) {
    const struct {
        const char* name;
        double roll;  // raw travel after the restorable sample
        bool restored;
    } cases[] = {{"a 3 dp roll", 3.0, true}, {"exactly 5 dp", 5.0, false}, {"a 9 dp flick", 9.0, false}};
    for (const auto& c : cases) {
        Aim a = started_at(0.0, 0.0, 0.0);
        feed(a, 10.0, 100.0, 10.0, [](double t) { return Xy{t, 0.0}; });
        feed(a, 110.0, 150.0, 10.0, [&](double t) { return Xy{100.0 + c.roll * (t - 100.0) / 50.0, 0.0}; });
        const AimSample& keep = a.trail()[a.trail().size() - 6];  // t = 100, the newest 45 ms old at 150
        ASSERT_EQ(keep.t, 100.0);
        const AimSample k = keep;
        const double x = a.x, ax = a.ax;
        a.settle(150.0);
        EXPECT_EQ(a.x, c.restored ? k.x : x) << c.name;
        EXPECT_EQ(a.ax, c.restored ? k.ax : ax) << c.name;
    }
}

TEST(AimSettle, ATrailYoungerThan45MsIsKept) {
    Aim a = started_at(0.0, 0.0, 0.0);
    feed(a, 10.0, 40.0, 10.0, [](double t) { return Xy{t * 0.05, 0.0}; });
    const double x = a.x, ax = a.ax;
    a.settle(40.0);
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(a.ax, ax);
}

}  // namespace
