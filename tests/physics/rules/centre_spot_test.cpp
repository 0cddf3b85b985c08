#include <gtest/gtest.h>

#include <cmath>

#include "physics/rules/rule_fixtures.h"

namespace {

using namespace CarromEngine;
using namespace rule_fixtures;

BoardCoin coin_at(double x, double y) {
    BoardCoin c;
    c.x = x;
    c.y = y;
    return c;
}

// The first ring on club4 (R 27, 29.7 out), in the order the walk visits it.
const Point RING1[8] = {{470.3, 470.3}, {500.0, 470.3}, {529.7, 470.3}, {529.7, 500.0},
                        {529.7, 529.7}, {500.0, 529.7}, {470.3, 529.7}, {470.3, 500.0}};

TEST(CentreSpot, WalksTheFirstRingFromTheTopLeftClockwise) {
    // For spot j: a coin 30 out on the far side blocks the centre but not spot j, and a coin just
    // outside each earlier spot blocks that one; spot j must then be the first free one.
    for (int j = 0; j < 8; ++j) {
        const Point p = RING1[j];
        const double l = std::sqrt((p.x - 500.0) * (p.x - 500.0) + (p.y - 500.0) * (p.y - 500.0));
        std::vector<BoardCoin> coins = {
            coin_at(500.0 - (p.x - 500.0) / l * 30.0, 500.0 - (p.y - 500.0) / l * 30.0)};
        for (int i = 0; i < j; ++i) {
            const Point q = RING1[i];
            const double m = std::sqrt((q.x - 500.0) * (q.x - 500.0) + (q.y - 500.0) * (q.y - 500.0));
            coins.push_back(
                coin_at(q.x + (q.x - 500.0) / m * 1.9 * 27.0, q.y + (q.y - 500.0) / m * 1.9 * 27.0));
        }
        EXPECT_EQ(centre_spot(coins, CLUB4), p) << "spot " << j;
    }
}

TEST(CentreSpot, ReturnedCoinsBlockLaterOnes) {
    // A coin on the centre overlaps the whole first ring, so the next ones walk the second ring.
    MatchState s = open_match("classic");
    const int ids[] = {1, 2, 3, 4, 5};
    const Point want[] = {{500.0, 500.0}, {440.6, 440.6}, {500.0, 440.6}, {559.4, 440.6}, {559.4, 500.0}};
    for (int id : ids) s.coins[static_cast<std::size_t>(id)].in = true;
    for (int i = 0; i < 5; ++i) {
        back(s, ids[i]);
        const BoardCoin& c = s.coins[static_cast<std::size_t>(ids[i])];
        EXPECT_FALSE(c.in);
        EXPECT_EQ((Point{c.x, c.y}), want[i]) << "coin " << ids[i];
    }
}

TEST(CentreSpot, CentreAndFirstRingTakenGoesFurtherOut) {
    std::vector<BoardCoin> coins = {coin_at(500.0, 500.0)};
    for (const Point& p : RING1) coins.push_back(coin_at(p.x, p.y));
    // The second ring lies within 42 of the first, so the third ring's corner is the first free spot.
    EXPECT_EQ(centre_spot(coins, CLUB4), (Point{410.9, 410.9}));
}

TEST(CentreSpot, PocketedCoinsNeverBlockAndAFullBoardFallsBackToTheCentre) {
    BoardCoin off = coin_at(500.0, 500.0);
    off.in = true;
    const std::vector<BoardCoin> only_off = {off};
    EXPECT_EQ(centre_spot(only_off, CLUB4), (Point{500.0, 500.0}));

    std::vector<BoardCoin> packed;
    for (double x = 27.0; x < 1000.0; x += 27.0) {
        for (double y = 27.0; y < 1000.0; y += 27.0) packed.push_back(coin_at(x, y));
    }
    EXPECT_EQ(centre_spot(packed, CLUB4), (Point{500.0, 500.0}));
}

TEST(CentreSpot, BackIgnoresIdsTheMatchLacks) {
    MatchState s = open_match("classic");
    const MatchState before = s;
    back(s, -1);
    back(s, 19);
    back(s, 1 << 30);
    EXPECT_EQ(s, before);
}

}  // namespace
