#include "content/score/remind.h"

#include <gtest/gtest.h>

#include "content/score/season.h"

namespace {

constexpr std::int64_t H = 3600;
constexpr std::int64_t DAY = 86400;
// 2026-11-05 00:00 at UTC+8: the start of a game day in season 2.
constexpr std::int64_t G = Score::S1_END + 3 * DAY;

Remind::DailySeen daily(const char* day, std::int64_t gift, std::int64_t streak) {
    return {day, gift, streak};
}

TEST(ByDay, MovesMomentsIntoTheLocalDay) {
    struct Case {
        std::int64_t offset, local_s, want_local_s;
    };
    const Case cases[] = {
        {8 * H, 7 * H, 9 * H},  // before 09:00: same morning
        {8 * H, 9 * H, 9 * H},  // the window's ends are inside it
        {8 * H, 21 * H, 21 * H},
        {8 * H, 21 * H + 1, DAY + 9 * H},  // after 21:00: next morning
        {-5 * H, 23 * H, DAY + 9 * H},
        {-5 * H, 0, 9 * H},
        {5 * H + 30 * 60, 12 * H, 12 * H},
    };
    for (const Case& c : cases) {
        const std::int64_t local_midnight = G + 8 * H - c.offset + 10 * DAY;
        EXPECT_EQ(Remind::by_day(local_midnight + c.local_s, c.offset), local_midnight + c.want_local_s)
            << c.offset << " " << c.local_s;
    }
}

TEST(Plan, GiftReminderAtUtcPlusEight) {
    const std::int64_t off = 8 * H;
    // Yesterday's gift opened on a run of 3, asked at 07:00: today's gift at 09:00, day 4.
    auto p = Remind::plan(double(G + 7 * H), off, daily("2026-11-04", 1, 3), 4);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].id, Remind::GIFT);
    EXPECT_EQ(p[0].at, G + 9 * H);
    EXPECT_EQ(p[0].title, "Today's gift is ready");
    EXPECT_EQ(p[0].body, "Open it to keep your run going: day 4 in a row.");
    // Today's gift already opened at 10:00 on a run of 4: tomorrow's at 09:00, day 5.
    p = Remind::plan(double(G + 10 * H), off, daily("2026-11-05", 1, 4), 4);
    EXPECT_EQ(p[0].at, G + DAY + 9 * H);
    EXPECT_EQ(p[0].body, "Open it to keep your run going: day 5 in a row.");
    // A record two days old starts over.
    p = Remind::plan(double(G + 7 * H), off, daily("2026-11-03", 1, 9), 4);
    EXPECT_EQ(p[0].at, G + 9 * H);
    EXPECT_EQ(p[0].body, "Open it and start a run of days.");
    // Yesterday's gift left unopened: the run is lost.
    p = Remind::plan(double(G + 7 * H), off, daily("2026-11-04", 0, 3), 4);
    EXPECT_EQ(p[0].body, "Open it and start a run of days.");
    // Today's record, gift not opened yet: tomorrow, and no run to keep.
    p = Remind::plan(double(G + 10 * H), off, daily("2026-11-05", 0, 3), 4);
    EXPECT_EQ(p[0].at, G + DAY + 9 * H);
    EXPECT_EQ(p[0].body, "Open it and start a run of days.");
}

TEST(Plan, GiftReminderInOtherZones) {
    // UTC+6: the game day starts at 22:00 local, so the gift waits for 09:00 the next morning.
    auto p = Remind::plan(double(G + H), 6 * H, daily("2026-11-04", 1, 1), 0);
    EXPECT_EQ(p[0].at, G + 11 * H);
    EXPECT_EQ(p[0].body, "Open it to keep your run going: day 2 in a row.");
    // UTC-5: the game day starts at 11:00 local, inside the window.
    p = Remind::plan(double(G - 2 * H), -5 * H, daily("2026-11-04", 1, 1), 0);
    EXPECT_EQ(p[0].at, G);
    p = Remind::plan(double(G + H), -5 * H, daily("2026-11-04", 1, 1), 0);
    EXPECT_EQ(p[0].at, G + DAY);
}

TEST(Plan, SeasonReminderOnTheLastDay) {
    const std::int64_t end = Score::season_end(2);
    // UTC-5: the last game day starts at 11:00 local; three hours later is 14:00.
    auto p = Remind::plan(double(G), -5 * H, std::nullopt, 7);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, Remind::SEASON);
    EXPECT_EQ(p[0].at, end - DAY + 3 * H);
    EXPECT_EQ(p[0].title, "Last day of Season 2");
    EXPECT_EQ(p[0].body, "You're Epic II. Play today to climb higher.");
    p = Remind::plan(double(G), 8 * H, std::nullopt, 12);
    EXPECT_EQ(p[0].at, end - DAY + 12 * H);
    EXPECT_EQ(p[0].body, "You're Mythic. One more day to hold it.");
    // Once its time has passed only the gift is planned.
    p = Remind::plan(double(end - DAY + 12 * H + 1), 8 * H, daily("2026-11-15", 1, 1), 3);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, Remind::GIFT);
}

TEST(Plan, SeasonReminderFallsInTheLastGameDayAndTheLocalWindowEverywhere) {
    const std::int64_t end = Score::season_end(5);
    for (std::int64_t off = -12 * H; off <= 14 * H; off += 15 * 60) {
        const auto p = Remind::plan(double(Score::season_start(5)), off, std::nullopt, 0);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_GE(p[0].at, end - DAY) << off;
        EXPECT_LT(p[0].at, end) << off;
        EXPECT_EQ(Remind::by_day(p[0].at, off), p[0].at) << off;
    }
}

}  // namespace
