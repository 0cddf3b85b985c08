/*
 * Keeps the daily logs and limits that decide how much of an earned reward is paid. In a season
 * that rp_season accepts, orbel_room limits points by what day_used finds in the log plus the
 * other devices' use; in other seasons tapered cuts rewards to a quarter after enough games in a
 * day. Counters tied to a date restart when the date passed in differs from the stored one.
 */
#include "game_save/day_limits.h"

#include <algorithm>

#include "content/score/balance.h"
#include "content/score/season.h"

namespace Save {

namespace {

constexpr std::int64_t ORBEL_ROOM = Score::ORBEL_DAY * Score::ORBEL_POINTS;

bool past_taper(std::int64_t games_today) {
    // The game that reaches TAPER_GAMES still pays in full; the cut starts with the one after it.
    return games_today > TAPER_GAMES;
}

}  // namespace

DayLog& day_log(PlayerRecord& record, DayKind kind, double unix_now) {
    DayLog& log = kind == DayKind::staked ? record.sd_log : record.pd_log;
    const std::string oldest = Score::day_of(unix_now - static_cast<double>(DAY_LOG_DAYS * 86400));
    // Days are compared as text, so this relies on day_of giving strings that sort in date order.
    std::erase_if(log, [&](const auto& row) { return row.first < oldest; });
    // Today's row exists from here on, which is what lets the callers use at() for it; a row
    // already there keeps its counts.
    log.try_emplace(Score::day_of(unix_now), std::array<std::int64_t, 2>{0, 0});
    return log;
}

std::int64_t day_used(PlayerRecord& record, DayKind kind, double unix_now) {
    const std::string today = Score::day_of(unix_now);
    const auto& row = day_log(record, kind, unix_now).at(today);
    // In the points log, row[0] holds points and row[1] units of ORBEL_POINTS, so the second is
    // converted before adding.
    const std::int64_t mine = kind == DayKind::staked ? row[0] : row[0] + Score::ORBEL_POINTS * row[1];
    if (!record.rj_day || record.rj_day->day != today) return mine;
    const ServerDayCounts& s = *record.rj_day;
    // The other devices' use as the server last told it; this device's own log is always current.
    const std::int64_t others = kind == DayKind::staked ? s.sd - s.sd_mine : s.pd - s.pd_mine;
    return std::max<std::int64_t>(0, others) + mine;
}

std::int64_t orbel_room(PlayerRecord& record, std::int64_t pts, bool run, int season, double unix_now) {
    if (!Score::rp_season(season) || pts <= 0) return pts;
    // The room is worked out before this offer is logged, otherwise the offer would count against
    // itself.
    const std::int64_t ok =
        std::min(pts, std::max<std::int64_t>(0, ORBEL_ROOM - day_used(record, DayKind::points, unix_now)));
    auto& row = day_log(record, DayKind::points, unix_now).at(Score::day_of(unix_now));
    if (run) {
        row[1] += ok / Score::ORBEL_POINTS;
    } else {
        row[0] += pts;  // what was offered, so a used-up room stays used up
    }
    return ok;
}

std::int64_t tapered(const PlayerRecord& record, std::int64_t n, int season, std::string_view today) {
    if (Score::rp_season(season)) return n;
    // games_day_n belongs to the day in games_day, so a count from an earlier day is ignored. Past
    // the limit, 10 becomes 2, as the division drops the remainder.
    return past_taper(record.games_day_n) && record.games_day == today ? n / 4 : n;
}

void count_day_game(PlayerRecord& record, std::string_view today) {
    if (record.games_day != today) {
        record.games_day = std::string(today);
        record.games_day_n = 0;
    }
    ++record.games_day_n;
}

std::int64_t season_share(PlayerRecord& record, std::int64_t here, std::string_view today) {
    if (record.cap_day != today) {
        record.cap_day = std::string(today);
        record.cap_pts = 0;
    }
    // With 30 left under DAY_CAP, an offer of 50 returns 30 and the next one that day returns 0.
    const std::int64_t share =
        std::max<std::int64_t>(0, std::min(here, std::max<std::int64_t>(0, Score::DAY_CAP - record.cap_pts)));
    record.cap_pts += share;
    return share;
}

std::int64_t streak_at(const WinRuns& runs) {
    auto it = runs.streak.find("*");
    return it == runs.streak.end() ? 0 : it->second;
}

void set_run(WinRuns& runs, std::int64_t n) {
    runs.streak = {{"*", std::max<std::int64_t>(0, n)}};
}

std::int64_t run_orbels(std::int64_t run) {
    if (run < 2) return 0;
    // A run of 2 gives 5, a run of 3 gives 10, and so on up to RUN_ORBELS_MAX.
    return std::min(RUN_ORBELS_MAX, 5 * (run - 1));
}

std::int64_t next_run_orbels(const PlayerRecord& record, std::int64_t run, int season,
                             std::string_view today) {
    const std::int64_t orbels = run_orbels(run + 1);
    if (Score::rp_season(season)) return orbels;
    // The forecast counts the coming game as well, since that game decides whether the taper
    // applies. After a run of 1 it is 5, or 1 when tapered.
    const std::int64_t games_then = (record.games_day == today ? record.games_day_n : 0) + 1;
    return past_taper(games_then) ? orbels / 4 : orbels;
}

}  // namespace Save
