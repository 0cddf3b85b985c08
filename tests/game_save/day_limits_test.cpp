/*
 * Checks the limits that are counted by calendar day, and the rewards for runs of wins. Amounts
 * are logged under a day's name in the player's record; before paying, the code works out what has
 * been used that day and grants what still fits. Which limits apply depends on the season: the
 * points room is kept in season 3, while the taper on matches belongs to season 2. The counts are
 * changed by the calls themselves, so the order of the calls in a test matters.
 */
#include "game_save/day_limits.h"

#include <gtest/gtest.h>

#include "fixture.h"

using Save::DayKind;
using Save::PlayerRecord;

// The day holds 2500. With 2400 used, an offer of 300 pays 100, yet the log grows by the full 300
// to 2700, so the next offer finds no room at all.
TEST(OrbelRoom, PaysWhatFitsAndLogsWhatWasOffered) {
    const double now = SEASON_3_NOW;
    const std::string today = Score::day_of(now);
    PlayerRecord r;
    r.pd_log[today] = {2400, 0};
    EXPECT_EQ(Save::orbel_room(r, 300, false, 3, now), 100);
    EXPECT_EQ(r.pd_log[today][0], 2700);
    EXPECT_EQ(Save::orbel_room(r, 50, false, 3, now), 0);

    PlayerRecord run;
    run.pd_log[today] = {2480, 0};
    // 15 run orbels go in as 150 points: 20 fit, which pays 2 orbels.
    EXPECT_EQ(Save::orbel_room(run, 150, true, 3, now), 20);
    // The second figure of a day's entry counts run orbels, here 2. They weigh ten points each
    // against the day's limit, so 2480 + 20 = 2500.
    EXPECT_EQ(run.pd_log[today][1], 2);
    EXPECT_EQ(Save::day_used(run, DayKind::points, now), 2500);
}

// In season 2 even 9000 passes whole and leaves no entry. An amount that is not positive comes
// back unchanged in season 3 too.
TEST(OrbelRoom, OpenOutsideRankedSeasonsAndLogsNothing) {
    PlayerRecord r;
    EXPECT_EQ(Save::orbel_room(r, 9000, false, 2, SEASON_2_NOW), 9000);
    EXPECT_TRUE(r.pd_log.empty());
    EXPECT_EQ(Save::orbel_room(r, -5, false, 3, SEASON_3_NOW), -5);
}

// The server's total for the day includes this device's share, so the share is taken off before
// the local log is added: 10 - 4 = 6 from elsewhere and 3 from here make 9.
TEST(DayUsed, AddsOtherDevicesAsTheServerLastToldThem) {
    const double now = SEASON_3_NOW;
    const std::string today = Score::day_of(now);
    PlayerRecord r;
    r.sd_log[today] = {3, 0};
    r.rj_day = Save::ServerDayCounts{today, 0, 10, 4, 0, 0};
    EXPECT_EQ(Save::day_used(r, DayKind::staked, now), 6 + 3);
    EXPECT_EQ(Save::staked_today(r, now), 9);
    r.rj_day->day = Score::day_of(now - 86400);  // yesterday's counts no longer apply
    EXPECT_EQ(Save::day_used(r, DayKind::staked, now), 3);
    r.rj_day = Save::ServerDayCounts{today, 0, 2, 5, 0, 0};  // a stale share never goes below 0
    EXPECT_EQ(Save::day_used(r, DayKind::staked, now), 3);
}

// Asking for a log prunes it and makes sure today has an entry, at zero if new. What comes back is
// the record's own log and not a copy, so writing to it changes the record.
TEST(DayLog, KeepsTodayAndTheTwentyDaysBefore) {
    const double now = SEASON_3_NOW;
    PlayerRecord r;
    const std::string day20 = Score::day_of(now - 20 * 86400.0);
    const std::string day21 = Score::day_of(now - 21 * 86400.0);
    r.sd_log[day20] = {1, 0};
    r.sd_log[day21] = {1, 0};
    Save::DayLog& log = Save::day_log(r, DayKind::staked, now);
    EXPECT_TRUE(log.contains(day20));
    EXPECT_FALSE(log.contains(day21));
    EXPECT_EQ(log.at(Score::day_of(now)), (std::array<std::int64_t, 2>{0, 0}));
    EXPECT_EQ(&log, &r.sd_log);
}

// From the 41st match of a day in season 2, points are divided by four and rounded down: 9 becomes
// 2. Season 3 and any other date leave the 9 alone.
TEST(DayCaps, TaperAndSeasonPointsCap) {
    const std::string today = "2026-11-02";
    PlayerRecord r;
    r.games_day = "2026-11-01";
    r.games_day_n = 55;
    Save::count_day_game(r, today);  // a new day starts the count again
    EXPECT_EQ(r.games_day_n, 1);
    r.games_day_n = 40;
    EXPECT_EQ(Save::tapered(r, 9, 2, today), 9);
    Save::count_day_game(r, today);  // the 41st match
    EXPECT_EQ(Save::tapered(r, 9, 2, today), 2);
    EXPECT_EQ(Save::tapered(r, 9, 3, today), 9);
    EXPECT_EQ(Save::tapered(r, 9, 2, "2026-11-03"), 9);

    r.cap_day = today;
    r.cap_pts = 2950;
    // The day's cap is 3000, so only 50 of the 120 fit after 2950. Asking on another date starts
    // the count afresh, and the whole 120 is granted and counted.
    EXPECT_EQ(Save::season_share(r, 120, today), 50);
    EXPECT_EQ(r.cap_pts, 3000);
    EXPECT_EQ(Save::season_share(r, 120, today), 0);
    EXPECT_EQ(Save::season_share(r, 120, "2026-11-03"), 120);
    EXPECT_EQ(r.cap_pts, 120);
}

// A run pays 5 orbels for each win after the first, up to 15 from the fourth win on.
TEST(WinRuns, RunOrbelsAndTheRunChip) {
    struct Case {
        std::int64_t run, orbels;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 5}, Case{3, 10}, Case{4, 15}, Case{10, 15}}) {
        EXPECT_EQ(Save::run_orbels(c.run), c.orbels) << c.run;
    }
    Save::WinRuns runs;
    EXPECT_EQ(Save::streak_at(runs), 0);
    runs.streak = {{"kl", 7}, {"*", 2}};
    // Setting the run drops every other key and leaves one shared figure under "*"; a negative run
    // is stored as 0.
    Save::set_run(runs, -3);
    EXPECT_EQ(runs.streak, (Pieces::CounterMap{{"*", 0}}));
    Save::set_run(runs, 4);
    EXPECT_EQ(Save::streak_at(runs), 4);

    const std::string today = "2026-11-02";
    PlayerRecord r;
    r.games_day = today;
    r.games_day_n = 39;
    // The run passed in is the one before the next win, so 3 asks for the fourth win's 15 orbels.
    // Quartered, 15 / 4 gives 3.
    EXPECT_EQ(Save::next_run_orbels(r, 3, 2, today), 15);
    r.games_day_n = 40;  // the next game would be the 41st: quartered, as its payment will be
    EXPECT_EQ(Save::next_run_orbels(r, 3, 2, today), 3);
    EXPECT_EQ(Save::next_run_orbels(r, 3, 3, today), 15);
    EXPECT_EQ(Save::next_run_orbels(r, 3, 2, "2026-11-03"), 15);
}
