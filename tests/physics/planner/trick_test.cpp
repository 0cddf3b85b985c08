// The daily trick board: the day's number, the board every device builds from it, and the shots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics/planner/trick.h"
#include "physics/rounding.h"
#include "physics/seats.h"

namespace {

using namespace CarromEngine;

// Tests the daily trick board from day number to final score. A clock with a set time makes the
// day calculation repeatable, and generated boards are checked for layout rules and for a clear
// shot at every marked coin. The shot tests use a hand-laid board instead, where shoot_line and
// miss drive trick_shot to a known result. Shots change the board they are given, so each test
// lays out its own and the order of shots within it matters.
class FixedClock : public UnixClock {
  public:
    explicit FixedClock(std::int64_t ms) : _ms(ms) {}
    std::int64_t now_ms() const override { return _ms; }

  private:
    std::int64_t _ms;
};

TEST(TrickDay, WholeUtcDaysAndTheClockForNow) {
    const FixedClock clock(1795392000000);  // 2026-11-23 00:00 UTC
    struct Case {
        std::int64_t ms;
        std::int64_t day;
    };
    // A day is 86400000 ms, so 86399999 is still day 0. The -1 asks for the clock's time instead:
    // 1795392000000 / 86400000 = 20780.
    const Case cases[] = {{0, 0}, {86399999, 0}, {86400000, 1}, {1795392000000 - 1, 20779}, {-1, 20780}};
    for (const Case& c : cases) EXPECT_EQ(trick_day(c.ms, clock), c.day) << c.ms;
    // Here the clock itself reads -1 ms; division that truncates toward zero would give day 0
    // instead of -1.
    EXPECT_EQ(trick_day(-1, FixedClock(-1)), -1) << "a clock before the epoch floors";
}

TEST(TrickBoard, EveryDayLaysOutAPlayableBoardTheSameWay) {
    for (std::int64_t day = TRICK_FIRST; day < TRICK_FIRST + 30; ++day) {
        const TrickBoard t = trick_board(day);
        EXPECT_EQ(t, trick_board(day)) << day;
        EXPECT_EQ(t.day, day);
        EXPECT_EQ(t.size, "club");
        EXPECT_EQ(t.phase, "aim");
        EXPECT_EQ(t.shots, 0);
        ASSERT_GE(t.coins.size(), 6u) << day;
        ASSERT_LE(t.coins.size(), 8u) << day;
        for (std::size_t i = 0; i < t.coins.size(); ++i) {
            const TrickCoin& c = t.coins[i];
            // Marked coins come first and ids equal indexes, so the index alone tells which colour
            // and mark to expect.
            const bool marked = i < static_cast<std::size_t>(TRICK_MARKED);
            EXPECT_EQ(c.id, static_cast<int>(i));
            EXPECT_EQ(c.k, marked ? 'w' : 'b');
            EXPECT_EQ(c.mark, marked ? 1 : 0);
            EXPECT_FALSE(c.in);
            // Coordinates must already be rounded to what round3 gives, so rounding again changes
            // nothing.
            EXPECT_EQ(c.x, round3(c.x));
            EXPECT_TRUE(c.x >= 130.0 && c.x <= 870.0 && c.y >= 130.0 && c.y <= 750.0) << day;
            for (const auto& p : CLUB.POCKETS) EXPECT_GE(std::hypot(c.x - p[0], c.y - p[1]), 4.0 * CLUB.PR);
            for (std::size_t j = 0; j < i; ++j) {
                // Touching coins have centres 2 R apart, so 2.6 R leaves a gap of at least 0.6 R.
                EXPECT_GE(std::hypot(c.x - t.coins[j].x, c.y - t.coins[j].y), 2.6 * CLUB.R) << day;
            }
            if (marked) {
                EXPECT_TRUE(_clear_shot(t, c.id)) << "day " << day << " coin " << c.id;
            }
        }
    }
}

TEST(TrickBoard, ClearShotNeedsAFreeWayToThePocketAndFromTheBaseline) {
    TrickBoard t;
    t.coins = {{0, 'w', 1, 500.0, 300.0, false}};
    EXPECT_TRUE(_clear_shot(t, 0));
    // Plain coins just before every pocket close each coin way.
    for (const auto& p : CLUB.POCKETS) {
        // The factor 0.4 puts each blocker on the centre line, two fifths of the way from the coin
        // to its pocket.
        const double x = 500.0 + (p[0] - 500.0) * 0.4;
        const double y = 300.0 + (p[1] - 300.0) * 0.4;
        t.coins.push_back({static_cast<int>(t.coins.size()), 'b', 0, x, y, false});
    }
    EXPECT_FALSE(_clear_shot(t, 0));
    // An id that no coin has gives false.
    EXPECT_FALSE(_clear_shot(t, 99));

    // near2 returns the squared distance from a point to a segment: (0, 5) lies 5 from the x axis,
    // hence 25, and (13, 4) is 3 and 4 away from the end (10, 0), again 25.
    EXPECT_DOUBLE_EQ(near2(0.0, 5.0, -10.0, 0.0, 10.0, 0.0), 25.0);
    EXPECT_DOUBLE_EQ(near2(13.0, 4.0, -10.0, 0.0, 10.0, 0.0), 25.0) << "past the end: to the end point";
    EXPECT_DOUBLE_EQ(near2(3.0, 4.0, 0.0, 0.0, 0.0, 0.0), 25.0) << "a segment of no length is its point";
}

// Three marked coins, each on the line from a baseline place to a pocket, and one plain coin aside.
struct Lined {
    double x;    // the striker's place
    int pocket;  // and the pocket the coin lies toward
    double f;    // how far along the coin lies
};
// The tests shoot these in index order. The first and third share pocket 0 but start from
// different baseline places.
constexpr Lined LINES[3] = {{700.0, 0, 0.15}, {300.0, 1, 0.15}, {230.0, 0, 0.5}};
constexpr double CLEAN = 0.4;   // the coin drops and the striker stays on the board
constexpr double FOLLOW = 0.6;  // the striker follows the coin in

TrickBoard lined_board() {
    TrickBoard t;
    t.day = TRICK_FIRST;
    for (int i = 0; i < 3; ++i) {
        const auto& p = CLUB.POCKETS[static_cast<std::size_t>(LINES[i].pocket)];
        const double x = round3(LINES[i].x + (p[0] - LINES[i].x) * LINES[i].f);
        const double y = round3(BASE_Y + (p[1] - BASE_Y) * LINES[i].f);
        t.coins.push_back({i, 'w', 1, x, y, false});
    }
    // This plain coin keeps the board from holding marked coins only, and its id follows theirs
    // because ids match indexes.
    t.coins.push_back({3, 'b', 0, 850.0, 600.0, false});
    return t;
}

std::optional<TrickResult> shoot_line(TrickBoard& t, int i, double power) {
    const TrickCoin& c = t.coins[static_cast<std::size_t>(i)];
    // The aim runs from the striker's place through the coin's centre, and the pocket lies on that
    // same line, so a straight hit sends the coin in.
    return trick_shot(t, LINES[i].x, {c.x - LINES[i].x, c.y - BASE_Y}, power);
}

std::optional<TrickResult> miss(TrickBoard& t) {
    // Power 0.0 is under the 0.05 floor that the clamping test expects, so the striker still
    // moves.
    return trick_shot(t, 500.0, {-1.0, 0.0}, 0.0);  // a gentle slide along the baseline
}

TEST(TrickShot, ClearingInFourShotsScoresFour) {
    TrickBoard t = lined_board();
    ASSERT_TRUE(miss(t));
    for (int i = 0; i < 3; ++i) {
        const auto r = shoot_line(t, i, CLEAN);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->got, std::vector<int>{i});
        // Counts marked coins still to pocket: 2, 1, then 0, which ends the board.
        EXPECT_EQ(r->left, 2 - i);
        EXPECT_EQ(r->over, i == 2);
    }
    EXPECT_EQ(t.log, "mhhh");
    EXPECT_TRUE(t.cleared);
    EXPECT_EQ(t.phase, "over");
    // A cleared board scores the shots it took: one miss and three hits make 4.
    EXPECT_EQ(trick_score(t), 4);
    EXPECT_FALSE(miss(t)) << "a finished board takes no more shots";
}

TEST(TrickShot, TheTenthShotEndsTheBoardUncleared) {
    TrickBoard t = lined_board();
    for (int i = 0; i < TRICK_SHOTS; ++i) {
        const auto r = miss(t);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->over, i == TRICK_SHOTS - 1);
    }
    EXPECT_EQ(t.log, std::string(TRICK_SHOTS, 'm'));
    EXPECT_FALSE(t.cleared);
    // One more than the shot limit, so an uncleared board scores worse than any cleared one.
    EXPECT_EQ(trick_score(t), TRICK_SHOTS + 1);
    EXPECT_FALSE(miss(t));
}

TEST(TrickShot, AFoulBringsTheLastMarkedCoinBack) {
    TrickBoard t = lined_board();
    ASSERT_TRUE(shoot_line(t, 0, CLEAN));
    ASSERT_TRUE(shoot_line(t, 1, CLEAN));
    // Coins 0 and 1 are already in, so the stronger shot pockets the last marked coin and the
    // striker together.
    const auto r = shoot_line(t, 2, FOLLOW);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->foul);
    EXPECT_TRUE(r->got.empty());
    // The coin is reported in fell because it did drop, but not in got, because the foul takes it
    // back to the centre.
    ASSERT_EQ(r->fell.size(), 1u);
    EXPECT_EQ(r->fell[0].id, 2);
    EXPECT_EQ(r->left, 1);
    EXPECT_FALSE(r->over);
    EXPECT_FALSE(t.cleared);
    EXPECT_EQ(t.log, "hhf");
    const TrickCoin& back = t.coins[2];
    EXPECT_FALSE(back.in);
    EXPECT_EQ(back.x, 500.0);
    EXPECT_EQ(back.y, 500.0);
}

TEST(TrickShot, RefusedShotsChangeNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TrickBoard t = lined_board();
    t.coins[3] = {3, 'b', 0, 500.0, BASE_Y - 40.0, false};  // right where the striker would stand
    const TrickBoard before = t;
    struct Case {
        double x;
        Point aim;
        double power;
        const char* bad;
    };
    // The last two cases stand at 300, away from the moved coin, so the NaN is their only ground
    // for refusal.
    const Case cases[] = {
        {500.0, {0.0, -1.0}, 0.5, "place"},
        {nan, {0.0, -1.0}, 0.5, "input"},
        {300.0, {nan, -1.0}, 0.5, "input"},
        {300.0, {0.0, -1.0}, nan, "input"},
    };
    for (const Case& c : cases) {
        const auto r = trick_shot(t, c.x, c.aim, c.power);
        // A refusal is a result with bad set, unlike a finished board, which gives no result at
        // all.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->bad, c.bad);
        EXPECT_EQ(t, before) << c.bad;
    }
}

TEST(TrickShot, PowerAndPlaceAreClampedToTheirRanges) {
    struct Case {
        double x, power, same_x, same_power;
    };
    // Each row pairs an out-of-range input with the limit it must act as: power 0.01 as 0.05,
    // power 2.0 as 1.0, and place -50 as BASE_X0.
    const Case cases[] = {{500.0, 0.01, 500.0, 0.05}, {500.0, 2.0, 500.0, 1.0}, {-50.0, 0.5, BASE_X0, 0.5}};
    for (const Case& c : cases) {
        TrickBoard a = lined_board();
        TrickBoard b = lined_board();
        const auto ra = trick_shot(a, c.x, {0.3, -1.0}, c.power);
        const auto rb = trick_shot(b, c.same_x, {0.3, -1.0}, c.same_power);
        ASSERT_TRUE(ra && rb);
        // Comparing the simulations as well as the boards catches a difference in motion that
        // leaves the coins alike.
        EXPECT_EQ(ra->sim, rb->sim) << c.x << " " << c.power;
        EXPECT_EQ(a, b);
    }
}

}  // namespace
