#include "content/score/balance.h"

#include <gtest/gtest.h>

#include "content/score/medals.h"

namespace {

Pieces::ProgressCounters counters(std::initializer_list<std::pair<const char*, std::int64_t>> values) {
    Pieces::ProgressCounters c;
    for (const auto& [key, value] : values) c.set(key, value);
    return c;
}

TEST(Balances, EmptyCountersGiveTheStartingBalances) {
    const Pieces::ProgressCounters c;
    EXPECT_EQ(Score::gold(c), 500);
    EXPECT_EQ(Score::orbels(c, 1), 0);
    EXPECT_EQ(Score::orbels(c, 9), 0);
}

TEST(Balances, GoldAddsGainsAndTakesPayments) {
    const auto c = counters({{"g:won", 1000},
                             {"g:orbel", 20},
                             {"g:gift", 250},
                             {"g:gwon", 30},
                             {"g:fee", 400},
                             {"g:aid", 60},
                             {"g:gfee", 90},
                             {"g:shop", 1000}});
    EXPECT_EQ(Score::gold(c), 500 + 1000 + 20 + 250 + 30 - 400 - 60 - 90 - 1000);
}

TEST(Balances, SpendingPastTheBalanceShowsZero) {
    EXPECT_EQ(Score::gold(counters({{"g:fee", 400}, {"g:aid", 200}})), 0);
    EXPECT_EQ(Score::orbels(counters({{"points", 300}, {"spent", 1000}}), 2), 0);
    EXPECT_EQ(Score::orbels(counters({{"px", 5000}}), 2), 0);
}

TEST(Balances, HugeCountersSaturateInsteadOfWrapping) {
    const std::int64_t huge = INT64_MAX;
    const auto rich = counters({{"g:won", huge}, {"g:orbel", huge}, {"g:gift", huge}, {"g:gwon", huge}});
    EXPECT_GT(Score::gold(rich), 0);
    EXPECT_EQ(Score::gold(rich), 500 + 4 * Pieces::COUNTER_MAX);
    const auto broke = counters({{"g:won", huge}, {"g:fee", huge}, {"g:aid", huge}, {"g:shop", huge}});
    EXPECT_EQ(Score::gold(broke), 0);
    const auto orbels = counters({{"points", huge}, {"p:gift", huge}, {"p:run", huge}, {"wins", huge}});
    EXPECT_GT(Score::orbels(orbels, 5), Pieces::COUNTER_MAX);
    EXPECT_EQ(Score::orbels(counters({{"points", huge}, {"spent", huge}}), 5), 0);
}

TEST(Balances, OrbelsFromPointsMedalsSeasonsAndGifts) {
    // 123 from points; First win, First game and Double (5 each); season 2 finished at Rare (30), which
    // also wins "Seasoned" (15).
    const auto c = counters({{"points", 1234},
                             {"wins", 1},
                             {"games", 1},
                             {"doubles", 1},
                             {"s:2", 800},
                             {"p:run", 5},
                             {"spent", 50}});
    EXPECT_EQ(Score::orbels(c, 3), 123 + 15 + 30 + 15 + 5 - 50);
    // While season 2 is still running it pays nothing yet.
    EXPECT_EQ(Score::orbels(c, 2), 123 + 15 + 5 - 50);
}

TEST(Balances, PointsPayAnOrbelPerTenAndSkipTheDaysOverflow) {
    EXPECT_EQ(Score::orbels(counters({{"points", 19}}), 1), 1);
    EXPECT_EQ(Score::orbels(counters({{"points", 20}}), 1), 2);
    // 300 points over the day's room: the level counts them, the orbels do not.
    EXPECT_EQ(Score::orbels(counters({{"points", 320}, {"px", 300}}), 4), 2);
}

TEST(Balances, EveryWonMedalPaysItsGradeOnce) {
    // Enough play to win medals of every kind of value: plain counters, level, ways, venues, the
    // collection and finished seasons.
    const auto c = counters({{"wins", 120},
                             {"games", 600},
                             {"queens", 12},
                             {"centres", 55},
                             {"pocketed", 900},
                             {"best_streak", 9},
                             {"hard_wins", 30},
                             {"doubles", 10},
                             {"x:look", 1},
                             {"w:quick", 1},
                             {"w:classic", 1},
                             {"w:freestyle", 1},
                             {"v:lagoon", 1},
                             {"v:kl", 1},
                             {"v:tea", 1},
                             {"points", 70000},
                             {"s:1", 7000},
                             {"sz:3", 5}});
    // The medal table by hand (level 52; season 1 Legendary, season 3 Mythic; the play earns more than
    // 55 pieces, so all three collection medals):
    //   grade 0, 5 each:   First win, First queen, First game, Three ways, Your look, Double      30
    //   grade 1, 15 each:  Ten wins, On a run, Collector, Change of scene, Seasoned, Level 10,
    //                      Regular, Hot hand, Double act                                         135
    //   grade 2, 40 each:  Fifty wins, Hard won, Queen's hand, Centurion, Level 25, Toughened,
    //                      Sharpshooter                                                          280
    //   grade 3, 100 each: Dead centre, Unbroken, Level 50, Legendary season, Veteran, Curator,
    //                      A hundred wins                                                        700
    //   grade 4, 250 each: Perfect aim, Mythic season, Complete                                  750
    constexpr std::int64_t MEDALS = 30 + 135 + 280 + 700 + 750;
    EXPECT_GE(Score::medal_value("collected", c, 4), 55);
    EXPECT_TRUE(Score::medal_won(Score::MEDALS[36], c, 4));   // Level 50
    EXPECT_FALSE(Score::medal_won(Score::MEDALS[37], c, 4));  // Level 100
    EXPECT_TRUE(Score::medal_won(Score::MEDALS[39], c, 4));   // Mythic season
    // 7000 from points; the seasons pay half of Legendary's 200 for season 1, and Mythic's 500.
    EXPECT_EQ(Score::orbels(c, 4), 7000 + MEDALS + 100 + 500);
}

TEST(BalanceCache, AnswersFromTheCacheUntilTheRevisionMoves) {
    Score::BalanceCache cache;
    auto c = counters({{"points", 100}, {"g:won", 50}});
    EXPECT_EQ(cache.orbels(c, 2, 1), 10);
    EXPECT_EQ(cache.gold(c, 1), 550);
    c.set("points", 200);
    c.set("g:won", 100);
    EXPECT_EQ(cache.orbels(c, 2, 1), 10);
    EXPECT_EQ(cache.gold(c, 1), 550);
    EXPECT_EQ(cache.orbels(c, 2, 2), 20);
    EXPECT_EQ(cache.gold(c, 2), 600);
    // A new season can finish one: the season is part of the key.
    c.set("s:2", 700);
    EXPECT_EQ(cache.orbels(c, 3, 2), 20 + 30 + 15);
}

}  // namespace
