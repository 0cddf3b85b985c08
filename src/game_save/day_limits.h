#pragma once
// The daily limits kept in the player record (staked games, the orbel room, the reward taper, the
// season-points cap) and the run of won staked games.
#include <cstdint>
#include <string>
#include <string_view>

#include "game_save/records.h"

namespace Save {

inline constexpr std::int64_t TAPER_GAMES = 40;
inline constexpr std::int64_t DAY_LOG_DAYS = 20;  // days kept before today
inline constexpr std::int64_t RUN_ORBELS_MAX = 15;

enum class DayKind { staked, points };  // the record's sd_log and pd_log

// The log, pruned to today and the 20 game days before, with today's row present. The reference is
// the record's own.
DayLog& day_log(PlayerRecord& record, DayKind kind, double unix_now);
// Staked games begun (staked) or orbel-room points used (points) today over all devices.
std::int64_t day_used(PlayerRecord& record, DayKind kind, double unix_now);
// Staked games begun today over all devices, for the day's limit on them.
inline std::int64_t staked_today(PlayerRecord& record, double unix_now) {
    return day_used(record, DayKind::staked, unix_now);
}
// The part of pts that fits the day's orbel room in a ranked season; logs what was offered.
std::int64_t orbel_room(PlayerRecord& record, std::int64_t pts, bool run, int season, double unix_now);
// n, or a quarter of it from the 41st match of a game day outside ranked seasons.
std::int64_t tapered(const PlayerRecord& record, std::int64_t n, int season, std::string_view today);

// Counts one scored match on today's game day.
void count_day_game(PlayerRecord& record, std::string_view today);
// The part of `here` points that the day's season-points cap still takes; it is counted as added.
std::int64_t season_share(PlayerRecord& record, std::int64_t here, std::string_view today);

std::int64_t streak_at(const WinRuns& runs);
void set_run(WinRuns& runs, std::int64_t n);
// 0 below a run of 2, then 5 per win after the first, at most 15.
std::int64_t run_orbels(std::int64_t run);
// The orbels that winning the next staked game would add to a run of `run`, as the game-over card
// promises them: quartered when that game would fall past the day's taper, as the payment is.
std::int64_t next_run_orbels(const PlayerRecord& record, std::int64_t run, int season,
                             std::string_view today);

}  // namespace Save
