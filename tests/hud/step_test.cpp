/*
 * Times the HUD's moving parts frame by frame: how long banners, toasts, floats and a leaving card
 * last, when a flown coin is counted, and when clocks, presses and redraw requests come to rest.
 * The tests with a rig change the HUD or its host and then advance it in steps of 1/60 s, so
 * durations are counted in frames. The spring tests call plain functions and need no rig.
 */
#include <gtest/gtest.h>

#include "hud/kit/springs.h"
#include "rig.h"

namespace {

using hud_test::Rig;

// Seconds until the overlay is gone, stepping at 60 frames a second.
double life(Rig& rig, const std::function<bool()>& alive) {
    double t = 0;
    // The cap of 10 s ends the loop if the thing never goes, and the time returned then fails the
    // comparison.
    while (alive() && t < 10) {
        rig.frame();
        t += 1.0 / 60;
    }
    return t;
}

TEST(Step, BannersToastsAndFloatsLiveAsLongAsTheyShould) {
    Rig rig;
    rig.hud.open_screen("play");
    rig.hud.banner("Shoot again", "", "good", 1.25);
    // A banner asked for 1.25 s lives 0.62 s longer than that. One frame of slack is needed
    // because life counts whole frames only.
    EXPECT_NEAR(life(rig, [&] { return rig.hud.banner_now.has_value(); }), 1.87, 1.0 / 60 + 1e-9);
    rig.hud.toast("Your turn");
    EXPECT_NEAR(life(rig, [&] { return rig.hud.toast_now.has_value(); }), 1.6, 1.0 / 60 + 1e-9);
    rig.hud.float_points({500, 900}, "+20", "Pocket", true);
    EXPECT_NEAR(life(rig, [&] { return !rig.hud.floats.empty(); }), 1.5, 1.0 / 60 + 1e-9);
}

TEST(Step, ANewBannerReplacesTheOldAtOnce) {
    Rig rig;
    rig.hud.banner("Shoot again", "", "good", 1.25);
    rig.frames(30);
    rig.hud.banner("You won", "", "great", 2.0);
    EXPECT_EQ(rig.hud.banner_now->title, "You won");
    EXPECT_EQ(rig.hud.banner_now->t, 0);
    rig.hud.quiet();
    EXPECT_FALSE(rig.hud.banner_now.has_value());
}

TEST(Step, LandingCoinsNeverPassTheSunkCountButStillPop) {
    Rig rig;
    rig.hud.open_screen("play");
    rig.host.s->sunk[0] = {1, 2};
    rig.hud.shown[0] = 2;
    rig.hud.fly('w', {100, 100}, 0, 10);
    rig.frames(40);
    // The landing would make it 3, but sunk holds two coins, so the count stays at 2.
    EXPECT_EQ(rig.hud.shown[0], 2);
    EXPECT_TRUE(rig.hud.flyers.empty());
    rig.host.s->sunk[0] = {1, 2, 3};
    rig.hud.fly('w', {100, 100}, 0, 10);
    // Stops on the frame of the landing, so that the pop is read while it is still under way.
    for (int i = 0; i < 34 && !rig.hud.flyers.empty(); ++i) rig.frame();
    EXPECT_EQ(rig.hud.shown[0], 3);
    EXPECT_GT(rig.hud.pop[0], 0) << "the tray pops as the coin lands";
}

TEST(Springs, LongStepsAreCutIntoSubStepsOfAtMost8Ms) {
    // The time over 8 ms, rounded up: 20 / 8 = 2.5 gives 3, and 16.67 / 8 = 2.08 gives 3 as well.
    EXPECT_EQ(hud::spring_steps(0.02), 3);
    EXPECT_EQ(hud::spring_steps(0.008), 1);
    EXPECT_EQ(hud::spring_steps(1.0 / 60), 3);
    // One call of 0.024 s is three of 0.008 s, velocity first in each.
    auto [x, v] = hud::spring(100, 0, 0.024, 3.4, 0.74);
    double x3 = 100, v3 = 0;
    for (int i = 0; i < 3; ++i) std::tie(x3, v3) = hud::spring(x3, v3, 0.008, 3.4, 0.74);
    EXPECT_DOUBLE_EQ(x, x3);
    EXPECT_DOUBLE_EQ(v, v3);
    // A long frame stays stable.
    std::tie(x, v) = hud::spring(100, 0, 0.5, 9, 0.45);
    EXPECT_LT(std::abs(x), 100);
}

TEST(Springs, Easings) {
    EXPECT_EQ(hud::spring_out(0), 0);
    EXPECT_EQ(hud::spring_out(1), 1);
    EXPECT_EQ(hud::cubic_out(2), 1);
    // With u = 0.75 - 1 = -0.25, the cube is -0.015625 and the square 0.0625, which makes about
    // 1.064.
    EXPECT_NEAR(hud::back_out(0.75), 1.0 + 2.70158 * -0.015625 + 1.70158 * 0.0625, 1e-12);
    EXPECT_GT(hud::back_out(0.7), 1.05) << "it overshoots";
}

TEST(Step, AnIdleScreenWithAnimationsOffAsksForNothing) {
    Rig rig;
    rig.host.is_animated = false;
    rig.host.is_still = true;
    rig.frames(120);  // the dock and the page clock settle
    int asked = 0;
    for (int i = 0; i < 100; ++i) {
        rig.host.now += 16;
        rig.hud.step(1.0 / 60);
        asked += rig.wants_draw();
        // Drawing clears the request; left queued, it would be counted again in the next round.
        rig.draw();
    }
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(rig.hud.animating());
}

TEST(Step, AnimationOffStopsTheAmbientClock) {
    Rig rig;
    rig.frames(30);
    const double t = rig.hud.ui.art_t;
    EXPECT_GT(t, 0.4);
    rig.host.is_animated = false;
    rig.frames(60);
    const double faded = rig.hud.ui.art_t;
    rig.frames(60);
    EXPECT_EQ(rig.hud.ui.art_t, faded) << "stopped once the ease reached 0";
    EXPECT_LT(faded - t, 0.7);
}

TEST(Step, ThePressDepthSpringsInAndOut) {
    Rig rig;
    rig.hud.ui.down = "x";
    rig.frames(2);
    // Asserted first, because looking up a missing key with [] would create it in a map.
    ASSERT_TRUE(rig.hud.ui.press.count("x"));
    rig.frames(20);
    EXPECT_GT(rig.hud.ui.press["x"].depth, 0.8);
    rig.hud.ui.down.clear();
    rig.frames(120);
    EXPECT_FALSE(rig.hud.ui.press.count("x")) << "dropped at rest";
}

TEST(Step, TheLeavingCardGoesAfter034Seconds) {
    Rig rig;
    rig.hud.open_screen("pause");
    rig.hud.open_screen("play");
    ASSERT_TRUE(rig.hud.leaving);
    // 20 frames are 0.333 s, just short of 0.34; two more make 0.367 s.
    rig.frames(20);
    EXPECT_TRUE(rig.hud.leaving);
    rig.frames(2);
    EXPECT_FALSE(rig.hud.leaving);
}

}  // namespace
