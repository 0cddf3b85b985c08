// Whole matches of the computer against itself: they end, within the match's limits, and the
// stronger level wins.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/planner/cpu_match.h"
#include "physics/rules/rules.h"
#include "physics/seats.h"

namespace {

using namespace CarromEngine;

// Hard sits in seat 0, so winner 0 counts for it, and the first turn alternates between games. The
// seeds are fixed, so the three wins of four are repeatable.
TEST(CpuMatch, HardBeatsEasyAndEveryMatchEnds) {
    constexpr int GAMES = 4;
    constexpr std::int64_t TURN_CAP = 300;
    int hard_wins = 0;
    for (int g = 0; g < GAMES; ++g) {
        CpuMatchSetup setup;
        setup.way = "classic";
        setup.seats = {*cpu_level("hard"), *cpu_level("easy")};
        setup.first = g % 2;
        setup.seed = 1000003 + g;
        setup.max_turns = TURN_CAP;
        const CpuMatch m = cpu_match(setup);
        // Must stop the test here: an undecided match has winner -1, which would index `sunk` out
        // of range below.
        ASSERT_TRUE(m.finished) << "game " << g << " ran to " << m.state.n << " turns";
        EXPECT_LT(m.state.n, TURN_CAP);
        // Allows one step past the time limit.
        EXPECT_LE(m.longest_shot, MAX_T + DT);
        EXPECT_EQ(m.state.sunk[static_cast<std::size_t>(m.state.winner)].size(), 9u);
        EXPECT_EQ(m.state.queen.state, "won");
        if (m.state.winner == 0) ++hard_wins;
    }
    EXPECT_GE(hard_wins, 3);
}

TEST(CpuMatch, LevelsAreTheGamesAndUnknownOnesAreRefused) {
    const auto hard = cpu_level("hard");
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->effort, 22);
    EXPECT_EQ(hard->skill, 0.92);
    EXPECT_EQ(cpu_level("easy")->effort, 10);
    EXPECT_EQ(cpu_level("adaptive")->effort, 14);
    // Level names are case-sensitive.
    EXPECT_FALSE(cpu_level("Hard"));
}

TEST(FreePlace, MovesABlockedPlaceToTheNearestWhereTheStrikerMayStand) {
    MatchState s = game_match("classic", 0);
    EXPECT_EQ(free_place(s, 0, 400.0), 400.0);
    EXPECT_EQ(free_place(s, 0, 10.0), PLAY_X0) << "held to the playable baseline";

    // The coin is 40 off the baseline, well within the reach of 27 + 35.1 = 62.1, so x = 500 is
    // blocked.
    s.coins[1].x = 500.0;
    s.coins[1].y = BASE_Y - 40.0;
    ASSERT_FALSE(place_ok(s, 0, 500.0));
    const double x = free_place(s, 0, 500.0);
    EXPECT_TRUE(place_ok(s, 0, x));
    const double reach = CLUB4.R + CLUB4.RS;
    // Sideways distance at which the two just touch: sqrt(62.1^2 - 40^2) = 47.50. The place found
    // may lie at most about half a unit beyond it.
    const double gap = std::sqrt(reach * reach - 40.0 * 40.0);
    EXPECT_GE(std::abs(x - 500.0), gap);
    EXPECT_LT(std::abs(x - 500.0), gap + 0.5 + 1e-9);
}

}  // namespace
