#pragma once
// Local reminders: the daily gift and the last day of the season, each moved into the player's own
// day (09:00 to 21:00 local) although game days turn at midnight UTC+8.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Remind {

inline constexpr int GIFT = 1;
inline constexpr int SEASON = 2;
inline constexpr std::int64_t DAY_FROM = 9 * 3600;
inline constexpr std::int64_t DAY_TO = 21 * 3600;
inline constexpr std::int64_t APART = 3 * 3600;

struct Reminder {
    int id = 0;
    std::int64_t at = 0;  // unix seconds
    std::string title;
    std::string body;
    bool operator==(const Reminder&) const = default;
};

// The three fields of the server's daily record that the plan reads.
struct DailySeen {
    std::string day;  // the game day it belongs to, YYYY-MM-DD
    std::int64_t gift = 0;
    std::int64_t streak = 1;
};

// offset: the device's offset from UTC in seconds, east positive.
std::int64_t by_day(std::int64_t unix_s, std::int64_t offset);
std::vector<Reminder> plan(double now, std::int64_t offset, const std::optional<DailySeen>& daily, int rank);

}  // namespace Remind
