/*
 * Holds the tables and limits that season arithmetic runs on, and declares the functions that read
 * them. A time becomes a season number, the number picks the table, and the table turns points
 * into a rank from 0 to 12 and a tier from 0 to 4. The tables depend on each other by position:
 * tier t begins at rank 3t, and the ceilings and floors repeat entries of RP_AT, so a changed
 * threshold must be changed in each place.
 */
#pragma once
// The season calendar (days and seasons turn at midnight UTC+8), the 13 ranks, ranked points, peaks
// and the finished seasons with their orbel rewards.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/pieces/progress_counters.h"

namespace Score {

// Both ends of season 1 fall on midnight at UTC+8, and they are 17 days apart. Later seasons keep
// that midnight because SEASON is a whole number of days.
inline constexpr std::int64_t S1_START = 1792080000;
inline constexpr std::int64_t S1_END = 1793548800;
inline constexpr std::int64_t SEASON = 14 * 86400;
inline constexpr std::int64_t MY_TZ = 8 * 3600;
inline constexpr std::int64_t DAY_CAP = 3000;

struct SeasonTierRow {
    std::string_view name;
    std::int64_t points;
    // The full reward in orbels; season_orbels halves it for early seasons.
    std::int64_t reward;
};

inline constexpr std::array<SeasonTierRow, 5> TIERS{{
    {"Standard", 0, 10},
    {"Rare", 700, 30},
    {"Epic", 2500, 80},
    {"Legendary", 6000, 200},
    {"Mythic", 12000, 500},
}};

inline constexpr int SEASON_DOUBLE_FROM = 2;

// Indexed by rank and rising, which the threshold loops rely on. The first entry is 0, so a new
// player has rank 0.
inline constexpr std::array<std::int64_t, 13> RANK_AT{0,    200,  450,  700,  1300,  1900, 2500,
                                                      3600, 4800, 6000, 8000, 10000, 12000};
inline constexpr std::array<std::int64_t, 13> RP_AT{0,    120,  300,  540,  780,  1020, 1260,
                                                    1800, 2400, 3000, 6000, 9000, 12500};

inline constexpr int RP_FROM = 3;
inline constexpr std::int64_t RP_MYTHIC_GAMES = 420;
// Wins and losses are indexed by tier, not by rank. The lowest tier loses nothing.
inline constexpr std::array<std::int64_t, 5> RP_WIN{60, 70, 60, 60, 60};
inline constexpr std::array<std::int64_t, 5> RP_LOSS{0, 20, 40, 60, 60};

struct RpCeiling {
    std::string_view kind;
    std::int64_t at;
};
// The ceilings are the first points of ranks 3 and 9, so "easy" games cannot lift a player past
// the start of "Rare", nor "adaptive" ones past the start of "Legendary".
inline constexpr std::array<RpCeiling, 2> RP_CEIL{{{"easy", 540}, {"adaptive", 3000}}};

struct RpFloor {
    int rank;
    std::int64_t at;
};
// Each at must equal RP_AT[rank], and the rows must rise, because rp_floor keeps the last one that
// the peak has reached.
inline constexpr std::array<RpFloor, 2> RP_FLOORS{{{3, 540}, {6, 1260}}};

inline constexpr std::int64_t RP_DAY = 40;
// Skill by rank, from 0 to 8; higher ranks use the last entry.
inline constexpr std::array<double, 9> RP_ADAPTIVE{0.5, 0.54, 0.58, 0.62, 0.66, 0.7, 0.76, 0.82, 0.88};

// The two-letter prefixes of the ranked counters "%s:%d".
inline constexpr std::array<std::string_view, 7> RANKED_PREFIXES{"rn", "rl", "rg", "rw", "rp", "rk", "sz"};

// The defaults are the values rp_opponent gives for a kind it does not name.
struct OpponentSkill {
    double skill = 0.55;
    int effort = 10;
    bool operator==(const OpponentSkill&) const = default;
};

struct RankStakes {
    std::int64_t win = 0;
    std::int64_t loss = 0;
    bool operator==(const RankStakes&) const = default;
};

struct FinishedSeason {
    int season = 0;
    // Season points or ranked points, depending on which system the season used.
    std::int64_t standing = 0;
    int tier = 0;
    bool operator==(const FinishedSeason&) const = default;
};

// Calendar. Times are unix seconds; a NaN time counts as the start of season 1.
int season_of(double unix_s);
std::int64_t season_end(int season);
std::int64_t season_start(int season);
std::string day_of(double unix_s);
std::string season_key(int season);
int season_num(std::string_view key);
bool rp_season(int season);

// Ranks.
int rank_of(std::int64_t season_points);
int rp_rank(std::int64_t ranked_points, std::int64_t games);
int rank_tier(int rank);
std::string rank_name(int rank);
int tier_of(std::int64_t season_points);
const std::array<std::int64_t, 13>& rank_at(int season);

// Ranked points.
std::string rk(std::string_view prefix, int season);
bool rp_key(std::string_view key);
// The season a ranked key names, 0 for a key that is not one.
int rp_key_season(std::string_view key);
std::int64_t rp_of(const Pieces::ProgressCounters& counters, int season);
std::int64_t rp_games(const Pieces::ProgressCounters& counters, int season);
std::int64_t rp_floor(std::int64_t peak);
// The ceiling of an opponent kind, nullopt for a kind without one.
std::optional<std::int64_t> rp_ceiling(std::string_view kind);
RankStakes rp_stakes(std::int64_t ranked_points, std::int64_t peak, std::int64_t games,
                     std::string_view kind);
OpponentSkill rp_opponent(std::string_view kind, int rank);

// Standings over the counters.
int season_rank(const Pieces::ProgressCounters& counters, int season);
std::int64_t season_score(const Pieces::ProgressCounters& counters, int season);
// Gives -1 for a season without a standing, which differs from rank 0.
int season_peak(const Pieces::ProgressCounters& counters, int season);
// Far above the five digits a key can hold, so as a default it cuts off no season.
inline constexpr int NO_LIMIT = 1 << 30;
int best_rank(const Pieces::ProgressCounters& counters, int upto = NO_LIMIT, bool before = false);
std::int64_t peak_points(const Pieces::ProgressCounters& counters, int upto = NO_LIMIT, bool before = false);
std::vector<FinishedSeason> finished_seasons(const Pieces::ProgressCounters& counters, int current);
std::int64_t season_orbels(int season, int tier);

}  // namespace Score
