/*
 * Plans up to two reminders from the current time, the device's offset and the daily record. Game
 * days start at one moment worldwide, so plan takes the start of a game day and passes it through
 * by_day, which moves it into local waking hours. The gift reminder comes first in the list, and
 * the season reminder follows if its time is still ahead.
 */
#include "content/score/remind.h"

#include <algorithm>
#include <cmath>

#include "content/score/saturate.h"
#include "content/score/season.h"

namespace Remind {

namespace {

constexpr std::int64_t DAY = 86400;
// No zone on Earth is further than 14 hours from UTC; a wild offset is cut to that.
constexpr std::int64_t MAX_OFFSET = 14 * 3600;

std::int64_t floor_mod(std::int64_t a, std::int64_t m) {
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// The clamp keeps the cast defined and leaves room for the day sums that follow.
std::int64_t whole(double now) {
    if (!std::isfinite(now)) return 0;
    return static_cast<std::int64_t>(std::floor(std::clamp(now, -1e15, 1e15)));
}

Reminder gift_reminder(std::int64_t t, std::int64_t offset, const DailySeen& daily) {
    const std::int64_t start = Score::floor_div(t + Score::MY_TZ, DAY) * DAY - Score::MY_TZ;
    const std::string today = Score::day_of(static_cast<double>(t));
    const std::string yesterday = Score::day_of(static_cast<double>(t - DAY));
    const bool fresh = daily.day == today;
    const bool opened = daily.gift == 1;
    std::int64_t run = Score::sat_add(std::max<std::int64_t>(0, daily.streak), 1);
    std::int64_t at = by_day(start, offset);
    // Today's reminder is used while today has no record and the time is still ahead; the run then
    // survives only if yesterday's gift was opened. Otherwise it moves to tomorrow, and today's
    // gift must be opened.
    if (!fresh && at > t) {
        if (!(daily.day == yesterday && opened)) run = 0;
    } else {
        at = by_day(start + DAY, offset);
        if (!(fresh && opened)) run = 0;
    }
    std::string body = run >= 2 ? "Open it to keep your run going: day " + std::to_string(run) + " in a row."
                                : "Open it and start a run of days.";
    return {GIFT, at, "Today's gift is ready", std::move(body)};
}

}  // namespace

std::int64_t by_day(std::int64_t unix_s, std::int64_t offset) {
    const std::int64_t s = floor_mod(unix_s + std::clamp(offset, -MAX_OFFSET, MAX_OFFSET), DAY);
    if (s < DAY_FROM) return unix_s + DAY_FROM - s;
    // Example: 22:00 local moves 11 hours on, to 09:00 the next day.
    if (s > DAY_TO) return unix_s + DAY - s + DAY_FROM;
    return unix_s;
}

std::vector<Reminder> plan(double now, std::int64_t offset, const std::optional<DailySeen>& daily, int rank) {
    const std::int64_t t = whole(now);
    std::vector<Reminder> out;
    if (daily) out.push_back(gift_reminder(t, offset, *daily));
    const int n = Score::season_of(static_cast<double>(t));
    // APART keeps this clear of the gift reminder, which has the same start that day. The second
    // by_day is needed because the added hours can pass 21:00.
    const std::int64_t last = by_day(by_day(Score::season_end(n) - DAY, offset) + APART, offset);
    if (last > t) {
        const std::string hold = rank >= 12 ? "One more day to hold it." : "Play today to climb higher.";
        out.push_back({SEASON, last, "Last day of Season " + std::to_string(n),
                       "You're " + Score::rank_name(rank) + ". " + hold});
    }
    return out;
}

}  // namespace Remind
