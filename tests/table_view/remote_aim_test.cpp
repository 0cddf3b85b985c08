#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/constants.h"
#include "table_view/remote_aim.h"

namespace {

using table_view::AimShown;
using table_view::RemoteAim;

TEST(RemoteAim, ClosesOnTheRivalsAimByTheShorterTurn) {
    AimShown a;
    double flow = 0;
    const double e = 1 - std::exp(-14 * 0.05);
    // The first message shows the aim at once in its direction, the power rising from 0.
    follow_remote(a, flow, {600, 0, -1, 0.8}, 0.05, 35.1);
    EXPECT_TRUE(a.aiming);
    EXPECT_NEAR(a.sx, 500 + e * 100, 1e-9);
    EXPECT_NEAR(a.aim_y, -1, 1e-12);
    EXPECT_NEAR(a.power, e * 0.8, 1e-12);
    EXPECT_NEAR(a.pull_l, 1.6 * 35.1 + (232 - 1.6 * 35.1) * std::pow(a.power, 1.5), 1e-9);
    EXPECT_DOUBLE_EQ(flow, 0.05);

    // From pointing just left of straight down to just right of it: the short way is through down.
    a.aim_x = std::cos(std::numbers::pi * 0.55);
    a.aim_y = std::sin(std::numbers::pi * 0.55);
    const double to = std::numbers::pi * 0.45;
    follow_remote(a, flow, {600, std::cos(to), std::sin(to), 0.8}, 0.05, 35.1);
    const double shown = std::atan2(a.aim_y, a.aim_x);
    EXPECT_NEAR(shown, std::numbers::pi * 0.55 - e * std::numbers::pi * 0.1, 1e-9);

    const AimShown before = a;
    for (const RemoteAim& bad :
         {RemoteAim{NAN, 0, -1, 0.5}, RemoteAim{600, 0, 0, 0.5}, RemoteAim{600, 1, INFINITY, 0.5}}) {
        follow_remote(a, flow, bad, 0.05, 35.1);
        EXPECT_EQ(a.sx, before.sx);
        EXPECT_EQ(a.aim_x, before.aim_x);
        EXPECT_EQ(a.power, before.power);
    }
    follow_remote(a, flow, {1e9, 0, -1, 5}, 10, 35.1);
    EXPECT_NEAR(a.sx, CarromEngine::PLAY_X1, 1e-6) << "kept to the playable baseline";
    EXPECT_NEAR(a.power, 1, 1e-6);

    follow_remote(a, flow, {600, 0, -1, 0.01}, 0.05, 35.1);
    EXPECT_FALSE(a.aiming) << "a power of 0.01 or less hides the aim";
    EXPECT_EQ(a.power, 0);
}

}  // namespace
