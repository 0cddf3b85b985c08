#pragma once
// Gold stakes at the venues' tables, the house's cut, the staked computer's skill, and the gold shelf.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/pieces/progress_counters.h"

namespace Bazaar {

struct StakeRow {
    std::string_view venue;
    std::int64_t stake;
    int cut;  // percent of the pot
};

// In stake order: the position is the venue's stake rank (the order of the venue catalogue).
inline constexpr std::array<StakeRow, 11> STAKES{{
    {"lagoon", 50, 0},
    {"dhaka", 100, 0},
    {"tea", 250, 2},
    {"kl", 600, 3},
    {"pattaya", 1500, 4},
    {"coxs", 4000, 5},
    {"marina", 10000, 6},
    {"hongkong", 25000, 7},
    {"sundarbans", 75000, 8},
    {"dubai", 250000, 9},
    {"newyork", 800000, 10},
}};

inline constexpr std::array<int, 11> CUTS{0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};

inline constexpr double STAKE_SKILL0 = 0.48;
inline constexpr double STAKE_SKILL_STEP = 0.04;
inline constexpr double STREAK_SKILL = 0.015;
inline constexpr double STREAK_SKILL_MAX = 0.06;
inline constexpr std::int64_t PATRON_ENTRIES = 20;
inline constexpr std::int64_t RIM_ENTRIES = 10;

struct NamePlateRow {
    std::string_view tier;
    std::string_view name;
    std::int64_t price;
};

inline constexpr std::array<NamePlateRow, 3> PLATES{{
    {"silver", "Silver name plate", 100000},
    {"gold", "Gold name plate", 1000000},
    {"nacre", "Nacre name plate", 10000000},
}};

struct ThemeRow {
    std::string_view id;
    std::string_view name;
    std::int64_t price;
    std::string_view light;
};

inline constexpr std::array<ThemeRow, 4> THEMES{{
    {"lantern", "Lantern glow", 1000, "#FFB45A"},
    {"moonlit", "Moonlit", 5000, "#8FB4FF"},
    {"neon", "Neon night", 12000, "#E070FF"},
    {"golden", "Golden hour", 25000, "#FFD27A"},
}};

std::int64_t stake(std::string_view venue);
std::int64_t pot(std::string_view venue);
int cut(std::string_view venue);
std::int64_t win_of(std::string_view venue);
// The winner's take of a pot of 2 x stake at a cut in percent, rounded halves away from zero.
std::int64_t win_for(std::int64_t stake, int cut_percent);
int stake_rank(std::string_view venue);
double stake_skill(std::string_view venue, std::int64_t run);

std::int64_t shelf_price(std::string_view item);
std::string shelf_key(std::string_view item);
std::string patron_key(std::string_view venue);
std::string rim_key(std::string_view venue);
std::string plate_key(std::string_view tier);
std::string best_plate(const Pieces::ProgressCounters& counters);
// "#RRGGBB" of the theme's light, or "#00000000" (fully transparent black) for any other id.
std::string_view theme_light(std::string_view theme);

}  // namespace Bazaar
