#pragma once
// Mastery of a striker: XP climbs through 12 levels, and each level opens one tuning notch along
// the striker's own path. Tuning moves a quarter point between power, aim and time; it never adds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/pieces/progress_counters.h"

namespace Pieces {

inline constexpr std::array<std::int64_t, 12> MASTERY = {20,  40,  60,  80,  100, 120,
                                                         140, 160, 184, 212, 244, 280};
// The older, steeper scale that saved XP may still be counted in.
inline constexpr std::array<std::int64_t, 12> MASTERY_V1 = {3, 7, 12, 18, 26, 36, 48, 63, 81, 103, 130, 160};
inline constexpr double NOTCH = 0.25;
inline constexpr std::string_view STAT_LETTERS = "PAT";
inline constexpr std::array<std::string_view, 3> STAT_NAMES = {"Power", "Aim", "Time"};

struct PathRow {
    std::string_view striker;
    std::string_view path;  // 12 letters of STAT_LETTERS: the stat each level opens a notch in
};
extern const std::array<PathRow, 25> PATHS;

// Notches opened in [power, aim, time].
using PathRoom = std::array<std::int64_t, 3>;
// Empty (untuned) or [power, aim, time] notches. Reals, since tunes arrive from files and peers.
using StrikerTune = std::vector<double>;

std::string mastery_key(std::string_view striker_id);
std::int64_t mastery_conv(std::int64_t old_xp);
std::int64_t mastery_xp(const ProgressCounters& counters, std::string_view striker_id);
int mastery(const ProgressCounters& counters, std::string_view striker_id);
std::int64_t mastery_total(const ProgressCounters& counters);

// The path of `ivory` for an id that has none.
std::string_view path(std::string_view striker_id);
PathRoom path_room(std::string_view striker_id, std::int64_t level);

// The base stat points plus the tune's notches. Whatever a tune holds, every point stays within
// 2 to 5 (a point beyond is taken at that end), and a tune that is not three finite numbers counts
// as untuned: so a tune relayed from a peer can never read past the gear curves.
std::array<double, 3> points(std::string_view striker_id, const StrikerTune& tune = {});

bool tune_ok(std::string_view striker_id, const StrikerTune& tune, std::int64_t level);
// The nearest tune that the level allows, or the empty tune.
StrikerTune tune_fit(std::string_view striker_id, const StrikerTune& tune, std::int64_t level);

}  // namespace Pieces
