#pragma once
// The player's level from lifetime points: level L needs 100 + 50 (L - 1) points of its own.
#include <array>
#include <cstdint>
#include <string_view>

namespace Score {

struct LevelStanding {
    std::int64_t level = 1;
    std::int64_t into = 0;  // points gathered into the level
    std::int64_t need = 0;  // points the level needs
    bool operator==(const LevelStanding&) const = default;
};

inline constexpr std::array<std::string_view, 5> TITLES{"Newcomer", "Club player", "Sharp hand", "Master",
                                                        "Grandmaster"};

std::int64_t need(std::int64_t level);
// The points needed in all to reach a level: 25 (L - 1)(L + 2).
std::int64_t reach(std::int64_t level);
LevelStanding level_of(std::int64_t points);
int level_grade(std::int64_t level);

}  // namespace Score
