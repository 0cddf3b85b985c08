/*
 * Checks the path from a shot to a player level. tally_shot adds the feats of one shot to a game's
 * tally, game_points turns the finished tally into labelled lines, a raw sum and a scaled total,
 * and bonus gives extra lines for a run of wins and the first win of the day. level_of then places
 * a points total on the level scale. Each step is tested on its own with hand-built input, so a
 * failure points to one step.
 */
#include "content/score/points.h"

#include <gtest/gtest.h>

#include "content/score/level.h"

namespace {

using Score::GameTally;
using Score::PointsLine;

// The raw sum stays negative, 20 - 30 = -10, and would scale to -15. The floor of 10 applies to
// the total alone, so the lines and the raw sum still show what happened.
TEST(GamePoints, LostGameWithOnlyFoulsPaysTheFloor) {
    GameTally t;
    t.fouls = 3;
    const auto p = Score::game_points(t, "hard");
    const std::vector<PointsLine> lines{{"Taking part", 20}, {"Foul \u00d73", -30}};
    EXPECT_EQ(p.lines, lines);
    EXPECT_EQ(p.raw, -10);
    EXPECT_DOUBLE_EQ(p.mult, 1.5);
    EXPECT_EQ(p.total, 10);
}

TEST(GamePoints, WonOnlineGameRoundsHalvesUp) {
    GameTally t;
    t.pocketed = 9;
    t.doubles = 1;
    t.queens = 1;
    t.won = true;
    t.played_out = true;
    auto p = Score::game_points(t, "online");
    const std::vector<PointsLine> lines{{"Taking part", 20},   {"9 coins", 45}, {"Double", 15},
                                        {"Queen covered", 25}, {"The win", 50}, {"Clean win", 15}};
    EXPECT_EQ(p.lines, lines);
    EXPECT_EQ(p.raw, 170);
    // Both totals in this test fit a factor of 1.25: 170 gives 212.5, rounded up to 213, and 195
    // gives 243.75, rounded to 244.
    EXPECT_EQ(p.total, 213);
    // The same tally is scored again with one more flag, so the raw sum must grow by exactly the
    // 25 of the new last line.
    t.whitewash = true;
    p = Score::game_points(t, "online");
    EXPECT_EQ(p.raw, 195);
    EXPECT_EQ(p.total, 244);
    EXPECT_EQ(p.lines.back(), (PointsLine{"Whitewash", 25}));
}

TEST(GamePoints, LinesCountRepeatsAndKindsScale) {
    GameTally t;
    t.pocketed = 1;
    t.doubles = 2;
    auto p = Score::game_points(t, "easy");
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[1], (PointsLine{"1 coin", 5}));
    // A repeated feat stays on one line, with the count in the label and the points multiplied: 2
    // x 15 = 30.
    EXPECT_EQ(p.lines[2], (PointsLine{"Double \u00d72", 30}));
    // 55 x 0.75 = 41.25.
    EXPECT_EQ(p.total, 41);
    // A win that was not played out earns no clean-win line; fouls deny it too.
    t.won = true;
    t.played_out = false;
    // An unknown kind of game is paid at a factor of 1.0.
    p = Score::game_points(t, "nobody");
    EXPECT_DOUBLE_EQ(p.mult, 1.0);
    EXPECT_EQ(p.lines.back(), (PointsLine{"The win", 50}));
}

TEST(GamePoints, EasyPaysRoundedUpHalvesAndAFloorOfTen) {
    GameTally t;
    t.cushions = 1;
    t.fouls = 0;
    t.pocketed = 0;
    // raw 20 + 8 = 28 -> 21; raw 30 (20 + 10 centre) -> 22.5 -> 23.
    EXPECT_EQ(Score::game_points(t, "easy").total, 21);
    // A fresh tally keeps the cushion above out of this sum.
    GameTally c;
    c.centres = 1;
    EXPECT_EQ(Score::game_points(c, "easy").total, 23);
    GameTally f;
    f.fouls = 1;  // raw 10 -> 7.5 -> 8, lifted to 10
    EXPECT_EQ(Score::game_points(f, "easy").total, 10);
}

TEST(GamePoints, HugeTalliesSaturateInsteadOfWrapping) {
    GameTally t;
    // At 5 points a coin this count no longer fits in 64 bits, and signed overflow is undefined in
    // C++. Only the sign is checked, so the exact limit is left open.
    t.pocketed = INT64_MAX / 2;
    t.fulls = INT64_MAX / 2;
    const auto p = Score::game_points(t, "hard");
    EXPECT_GT(p.raw, 0);
    EXPECT_GT(p.total, 0);
}

// Each case describes one shot and the whole tally it should leave, so counters that must stay at
// 0 are checked as firmly as those that rise. A foul overrides everything else: the first case has
// coins, a covered queen, a wall and centres, yet only its foul counts.
TEST(TallyShot, CountsEachFeatOfAShot) {
    struct Case {
        const char* what;
        bool foul;
        std::vector<int> own;
        bool queen;
        std::vector<std::string> notes;
        std::vector<Score::EventSeen> events;
        std::int64_t centres;
        bool first;
        GameTally want;
    };
    // Sets the pocketed count and lets the callback fill in the rest, so each expectation names
    // just the counters that differ from a new tally.
    auto tally = [](std::int64_t pocketed, auto&& fill) {
        GameTally t;
        t.pocketed = pocketed;
        fill(t);
        return t;
    };
    // The multiple-coin feats exclude each other: three coins make a treble and no double, five a
    // full house and no treble. A cushion needs a "wall" event from a body that was itself
    // pocketed, and counts once per shot.
    const std::vector<Case> cases = {
        {"foul pockets nothing",
         true,
         {3, 4},
         true,
         {"queen-covered"},
         {{"wall", 3}},
         2,
         true,
         tally(0, [](GameTally& t) { t.fouls = 1; })},
        {"double", false, {3, 4}, false, {}, {}, 0, false, tally(2, [](GameTally& t) { t.doubles = 1; })},
        {"treble", false, {1, 2, 3}, false, {}, {}, 0, false, tally(3, [](GameTally& t) { t.trebles = 1; })},
        {"five is a full house",
         false,
         {1, 2, 3, 4, 5},
         false,
         {},
         {},
         0,
         false,
         tally(5, [](GameTally& t) { t.fulls = 1; })},
        {"cushion once however many walls",
         false,
         {3},
         false,
         {},
         {{"wall", 3}, {"wall", 3}, {"wall", 0}},
         0,
         false,
         tally(1, [](GameTally& t) { t.cushions = 1; })},
        {"wall by another body is no cushion",
         false,
         {3},
         false,
         {},
         {{"wall", 0}, {"hit", 3}},
         0,
         false,
         tally(1, [](GameTally&) {})},
        {"cushion needs a coin pocketed",
         false,
         {},
         false,
         {},
         {{"wall", 3}},
         0,
         false,
         tally(0, [](GameTally&) {})},
        {"queen covered with a coin",
         false,
         {3},
         true,
         {"queen-covered"},
         {},
         0,
         false,
         tally(1,
               [](GameTally& t) {
                   // The queen is counted apart from the coins, so pocketed stays 1. Covering it
                   // in the same shot raises both counters, whereas the "queen-last" case below
                   // raises queens alone.
                   t.queens = 1;
                   t.queen_flicks = 1;
               })},
        {"queen last",
         false,
         {},
         true,
         {"queen-last"},
         {},
         0,
         false,
         tally(0, [](GameTally& t) { t.queens = 1; })},
        {"opener and centres",
         false,
         {3},
         false,
         {},
         {},
         2,
         true,
         tally(1,
               [](GameTally& t) {
                   // The opener needs a coin pocketed on the first shot, and the centres are taken
                   // over as the number passed in.
                   t.openers = 1;
                   t.centres = 2;
               })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tally for each case, since tally_shot changes the one it is given and counts would
        // otherwise carry over.
        GameTally t;
        Score::tally_shot(t, {c.foul, c.own, c.queen, c.notes}, c.events, c.centres, c.first);
        EXPECT_EQ(t.fouls, c.want.fouls);
        EXPECT_EQ(t.pocketed, c.want.pocketed);
        EXPECT_EQ(t.doubles, c.want.doubles);
        EXPECT_EQ(t.trebles, c.want.trebles);
        EXPECT_EQ(t.fulls, c.want.fulls);
        EXPECT_EQ(t.cushions, c.want.cushions);
        EXPECT_EQ(t.centres, c.want.centres);
        EXPECT_EQ(t.queens, c.want.queens);
        EXPECT_EQ(t.queen_flicks, c.want.queen_flicks);
        EXPECT_EQ(t.openers, c.want.openers);
    }
}

TEST(Bonus, RunAndFirstWinOfTheDay) {
    // A lost game earns nothing, whatever the run and the first-win flag say.
    EXPECT_TRUE(Score::bonus(false, 5, true).empty());
    EXPECT_TRUE(Score::bonus(true, 1, false).empty());
    EXPECT_EQ(Score::bonus(true, 9, false), (std::vector<PointsLine>{{"Run of 9 wins", 50}}));
    EXPECT_EQ(Score::bonus(true, 3, true),
              (std::vector<PointsLine>{{"Run of 3 wins", 20}, {"First win today", 50}}));
}

// Each expectation holds the level, the points into it and the points it needs. Level n needs 50 x
// (n + 1), so level 9 needs 500: 2699 is 499 into it, and one more point opens level 10. Negative
// totals count as 0.
TEST(Level, StandingsAtTheEdges) {
    struct Case {
        std::int64_t points;
        Score::LevelStanding want;
    };
    const Case cases[] = {
        {-50, {1, 0, 100}},       {0, {1, 0, 100}},           {99, {1, 99, 100}},     {100, {2, 0, 150}},
        {2699, {9, 499, 500}},    {2700, {10, 0, 550}},       {16200, {25, 0, 1300}}, {63700, {50, 0, 2550}},
        {252450, {100, 0, 5050}}, {252449, {99, 4999, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(Score::level_of(c.points), c.want);
    }
}

TEST(Level, LargeTotalsAreExactAndConsistent) {
    // Level 1,000,000 is reached at 25 x 999,999 x 1,000,002 points.
    const std::int64_t at = 25LL * 999999 * 1000002;
    EXPECT_EQ(Score::level_of(at), (Score::LevelStanding{1000000, 0, Score::need(1000000)}));
    EXPECT_EQ(Score::level_of(at - 1).level, 999999);
    for (std::int64_t points :
         {std::int64_t{1'000'000'000'000}, std::int64_t{987'654'321'987'654'321}, INT64_MAX}) {
        SCOPED_TRACE(points);
        const auto s = Score::level_of(points);
        // These checks together fix the level uniquely: the remainder lies within the level, and
        // the level's start plus the remainder gives back the total. A level that is off by one
        // through rounding would fail, even at the top of the 64-bit range.
        EXPECT_GE(s.into, 0);
        EXPECT_LT(s.into, s.need);
        EXPECT_EQ(s.need, Score::need(s.level));
        EXPECT_EQ(Score::reach(s.level) + s.into, points);
    }
}

TEST(Level, GradesAndTitles) {
    EXPECT_EQ(Score::level_grade(9), 0);
    EXPECT_EQ(Score::level_grade(10), 1);
    EXPECT_EQ(Score::level_grade(25), 2);
    EXPECT_EQ(Score::level_grade(50), 3);
    EXPECT_EQ(Score::level_grade(100), 4);
    // Level 60 lies between the steps at 50 and 100, so it has grade 3 and that grade's title.
    EXPECT_EQ(Score::TITLES[Score::level_grade(60)], "Master");
}

}  // namespace
