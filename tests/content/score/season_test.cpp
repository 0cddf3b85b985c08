/*
 * Checks the season calendar, the counter keys that carry a season number, and the ranks, stakes
 * and rewards built on them. Time becomes a season number, the number selects keys such as "rw:3",
 * and the counters under those keys give points, ranks and finished results. Early seasons are
 * scored from season points, later ones from ranked points won less those lost, so many functions
 * need the season as well as the score.
 */
#include "content/score/season.h"

#include <gtest/gtest.h>

namespace {

using Score::S1_END;
using Score::S1_START;
using Score::SEASON;

// A season includes its first second and excludes its end, so a quarter second before the turn
// still belongs to the old one. From season 2 on, season n starts n - 2 lengths after S1_END: 26
// lengths later is season 28. Times before the first season also count as season 1.
TEST(Calendar, SeasonsTurnAtMidnightUtcPlusEight) {
    struct Case {
        double t;
        int season;
        const char* day;
    };
    const Case cases[] = {
        {0.0, 1, "1970-01-01"},
        {S1_START - 1.0, 1, "2026-10-15"},
        {double(S1_START), 1, "2026-10-16"},
        {S1_END - 1.0, 1, "2026-11-01"},
        {S1_END - 0.25, 1, "2026-11-01"},
        {double(S1_END), 2, "2026-11-02"},
        {double(S1_END + SEASON - 1), 2, "2026-11-15"},
        {double(S1_END + SEASON), 3, "2026-11-16"},
        {double(S1_END + 26 * SEASON), 28, "2027-11-01"},
        // 2027-12-31 16:00 UTC is New Year's Day at UTC+8.
        {1830268800.0, 32, "2028-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Score::season_of(c.t), c.season);
        EXPECT_EQ(Score::day_of(c.t), c.day);
    }
    // Converting NaN or a huge double to an integer is undefined in C++, so such times need
    // handling before any cast. NaN falls back to season 1 and its first day, and a huge time
    // stops at the last day with a four-digit year.
    EXPECT_EQ(Score::season_of(std::nan("")), 1);
    EXPECT_EQ(Score::season_of(-1e300), 1);
    EXPECT_GT(Score::season_of(1e300), 1);
    EXPECT_EQ(Score::day_of(std::nan("")), "2026-10-16");
    EXPECT_EQ(Score::day_of(1e300), "9999-12-31");
}

TEST(Calendar, SeasonBoundsAndTheirWeekday) {
    EXPECT_EQ(Score::season_start(1), S1_START);
    EXPECT_EQ(Score::season_end(1), S1_END);
    EXPECT_EQ(Score::season_start(2), S1_END);
    EXPECT_EQ(Score::season_end(2), S1_END + SEASON);
    // Starts at 2 because season 1 has a length of its own. The second before each start must
    // belong to the season before it, which shows there is no gap or overlap.
    for (int n = 2; n < 60; ++n) {
        const std::int64_t start = Score::season_start(n);
        EXPECT_EQ(Score::season_of(double(start)), n);
        EXPECT_EQ(Score::season_of(double(start - 1)), n - 1);
        // 1970-01-01 was a Thursday: local days since then, plus 3, modulo 7 gives 0 on Mondays.
        EXPECT_EQ(((start + Score::MY_TZ) / 86400 + 3) % 7, 0) << n;
        EXPECT_EQ((start + Score::MY_TZ) % 86400, 0) << n;
    }
}

TEST(Keys, SeasonAndRankedKeysAreStrict) {
    EXPECT_EQ(Score::season_key(12), "s:12");
    EXPECT_EQ(Score::season_num("s:12"), 12);
    EXPECT_EQ(Score::season_num("s:9999"), 9999);
    for (const char* bad : {"s:0", "s:05", "s:", "s:12345", "s:1a", "x:12", "s:-1"}) {
        // 0 can stand for a bad key because season numbers start at 1. A leading zero is refused,
        // so each season has just one valid key, and numbers stop at four digits.
        EXPECT_EQ(Score::season_num(bad), 0) << bad;
    }
    EXPECT_EQ(Score::rk("rw", 7), "rw:7");
    for (const char* good : {"rw:3", "rn:12", "sz:99999", "rp:4", "rk:10"})
        EXPECT_TRUE(Score::rp_key(good)) << good;
    // Ranked keys allow five digits, one more than season keys, and "s:" is not among their
    // prefixes.
    for (const char* bad : {"rw:0", "rw:03", "rw:", "rx:3", "rw3", "rw:3x", "rw:123456", "s:3"}) {
        EXPECT_FALSE(Score::rp_key(bad)) << bad;
    }
}

// Each tier below the top spans three ranks counted down from III to I: rank 5 is the last of tier
// 1, rank 9 the first of tier 3. Rank 12 and above share one name, and negative ranks read as rank
// 0.
TEST(Ranks, NamesTiersAndThresholds) {
    EXPECT_EQ(Score::rank_name(0), "Standard III");
    EXPECT_EQ(Score::rank_name(5), "Rare I");
    EXPECT_EQ(Score::rank_name(9), "Legendary III");
    EXPECT_EQ(Score::rank_name(12), "Mythic");
    EXPECT_EQ(Score::rank_name(13), "Mythic");
    EXPECT_EQ(Score::rank_name(-4), "Standard III");
    EXPECT_EQ(Score::rank_tier(11), 3);
    EXPECT_EQ(Score::rank_tier(14), 4);
    EXPECT_EQ(Score::rank_of(199), 0);
    EXPECT_EQ(Score::rank_of(200), 1);
    EXPECT_EQ(Score::rank_of(12000), 12);
    EXPECT_EQ(Score::tier_of(6999), 3);
    // Season-point ranks 3, 6, 9 and 12 sit on the tier thresholds.
    for (int tier = 1; tier <= 4; ++tier) EXPECT_EQ(Score::rank_of(Score::TIERS[tier].points), 3 * tier);
    EXPECT_EQ(Score::rank_at(2)[12], 12000);
    // Thresholds depend on the season: the top rank costs 12000 in season 2 but 12500 in season 3.
    EXPECT_EQ(Score::rank_at(3)[12], 12500);
}

TEST(RankedPoints, MythicNeedsEnoughFinishedGames) {
    // 12600 points are enough for the top rank, but with 419 games the player is held at rank 11;
    // the 420th lifts the hold.
    EXPECT_EQ(Score::rp_rank(12600, 419), 11);
    EXPECT_EQ(Score::rp_rank(12600, 420), 12);
    EXPECT_EQ(Score::rp_rank(119, 0), 0);
    EXPECT_EQ(Score::rp_rank(120, 0), 1);
}

// The stakes are the gain for a win, then the loss for a defeat. A gain stops at the ceiling for
// the kind: "adaptive" at 2990 can win only 10, up to 3000. A loss stops at the floor: 550 can
// lose only 10, down to 540.
TEST(RankedPoints, StakesRespectCeilingsAndFloors) {
    struct Case {
        std::int64_t rp, peak, games;
        const char* kind;
        Score::RankStakes want;
    };
    const Case cases[] = {
        {2990, 2990, 0, "adaptive", {10, 40}}, {3000, 3000, 0, "adaptive", {0, 0}},
        {550, 600, 0, "hard", {70, 10}},       {100, 100, 0, "hard", {60, 0}},
        {500, 500, 0, "easy", {40, 0}},        {540, 540, 0, "easy", {0, 0}},
        {1300, 1300, 0, "online", {60, 40}},   {1270, 1300, 0, "hard", {60, 10}},
        {12600, 12600, 420, "hard", {60, 60}}, {0, 0, 0, "hard", {60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rp) + " " + c.kind);
        EXPECT_EQ(Score::rp_stakes(c.rp, c.peak, c.games, c.kind), c.want);
    }
    EXPECT_EQ(Score::rp_floor(539), 0);
    EXPECT_EQ(Score::rp_floor(540), 540);
    EXPECT_EQ(Score::rp_floor(1260), 1260);
}

TEST(RankedPoints, OpponentByKindAndRank) {
    EXPECT_EQ(Score::rp_opponent("hard", 3), (Score::OpponentSkill{0.96, 22}));
    EXPECT_EQ(Score::rp_opponent("easy", 3), (Score::OpponentSkill{0.55, 10}));
    const int efforts[] = {8, 10, 11, 12, 14, 15, 17, 19, 21};
    for (int rank = 0; rank <= 8; ++rank) {
        const auto o = Score::rp_opponent("adaptive", rank);
        // The table is indexed by rank from 0 to 8; the two checks after the loop show that ranks
        // outside this range use the nearest end.
        EXPECT_DOUBLE_EQ(o.skill, Score::RP_ADAPTIVE[rank]);
        EXPECT_EQ(o.effort, efforts[rank]) << rank;
    }
    EXPECT_EQ(Score::rp_opponent("adaptive", 12), Score::rp_opponent("adaptive", 8));
    EXPECT_EQ(Score::rp_opponent("adaptive", -2), Score::rp_opponent("adaptive", 0));
}

// The anonymous namespace keeps this helper local, so a function of the same name in another test
// source does not clash at link time.
Pieces::ProgressCounters counters(std::initializer_list<std::pair<const char*, std::int64_t>> values) {
    Pieces::ProgressCounters c;
    for (const auto& [key, value] : values) c.set(key, value);
    return c;
}

TEST(Standings, RankedSeasonCountsAGameInProgressAsLost) {
    // A game that put 40 at stake and has not ended yet.
    auto c = counters({{"rn:3", 5}, {"rl:3", 240}, {"rg:3", 4}, {"rw:3", 800}});
    // Ranked points are those won less those lost: 800 - 240 = 560. The stake of the open game is
    // already in the lost sum; five games were entered and four have ended.
    EXPECT_EQ(Score::rp_of(c, 3), 560);
    EXPECT_EQ(Score::rp_games(c, 3), 4);
    EXPECT_EQ(Score::season_rank(c, 3), 3);
    EXPECT_EQ(Score::season_score(c, 3), 560);
    c.set("rl:3", 900);
    // Losses of 900 against 800 won give 0, not -100.
    EXPECT_EQ(Score::rp_of(c, 3), 0);
}

// The stored "rk" value is one above the rank it means, so 7 reads as rank 6. -1 marks a season
// without any result, which keeps it apart from rank 0. The malformed key "s:05" must be ignored,
// or its 90000 points would become the peak.
TEST(Standings, PeaksOverSeasons) {
    const auto c =
        counters({{"s:1", 1400}, {"s:2", 250}, {"rk:3", 7}, {"rn:4", 1}, {"rw:4", 300}, {"s:05", 90000}});
    EXPECT_EQ(Score::season_peak(c, 1), 4);
    EXPECT_EQ(Score::season_peak(c, 2), 1);
    EXPECT_EQ(Score::season_peak(c, 3), 6);  // no game entered: only the stored peak
    EXPECT_EQ(Score::season_peak(c, 4), 2);
    EXPECT_EQ(Score::season_peak(c, 5), -1);
    EXPECT_EQ(Score::best_rank(c), 6);
    // With the flag set, the named season itself is left out, so the best comes from seasons 1 and
    // 2. Without it, as in the next check, the season counts.
    EXPECT_EQ(Score::best_rank(c, 3, true), 4);
    EXPECT_EQ(Score::best_rank(c, 2), 4);
    EXPECT_EQ(Score::best_rank(c, 1, true), -1);
    EXPECT_EQ(Score::peak_points(c), 1400);
    EXPECT_EQ(Score::peak_points(c, 2, false), 1400);
    EXPECT_EQ(Score::peak_points(c, 1, true), -1);
    EXPECT_EQ(Score::best_rank(Pieces::ProgressCounters{}), -1);
}

TEST(FinishedSeasons, OnlySeasonsWithAResultBeforeTheCurrentOne) {
    const auto c = counters({{"s:1", 6500},
                             {"s:2", 0},
                             {"s:3", 4000},  // season points of a ranked season are no result
                             {"rn:3", 10},
                             {"rw:3", 900},
                             {"rl:3", 100},
                             {"sz:3", 3},
                             {"rn:4", 3},  // played, but the server has not closed it
                             {"sz:5", 9},
                             {"sz:6", 2}});
    // The stored "sz" value is one above the tier: 3 gives tier 2, and 9 is cut to the top tier 4.
    // Season 3 has 900 - 100 = 800 points, season 5 has a result but no points, and season 6 is
    // still running.
    const std::vector<Score::FinishedSeason> want{{1, 6500, 3}, {3, 800, 2}, {5, 0, 4}};
    EXPECT_EQ(Score::finished_seasons(c, 6), want);
    EXPECT_EQ(Score::finished_seasons(c, 1), std::vector<Score::FinishedSeason>{});
}

TEST(FinishedSeasons, RewardsHalvedInTheFirstSeason) {
    EXPECT_EQ(Score::season_orbels(1, 4), 250);
    EXPECT_EQ(Score::season_orbels(2, 4), 500);
    EXPECT_EQ(Score::season_orbels(1, 1), 15);
    // Tiers outside the table use its nearest end: 9 pays the same as tier 4, and -1 is treated as
    // the lowest tier.
    EXPECT_EQ(Score::season_orbels(3, 9), 500);
    EXPECT_EQ(Score::season_orbels(3, -1), 10);
}

}  // namespace
