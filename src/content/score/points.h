#pragma once
// What a finished game pays in points: the per-shot tally, the priced lines and the win bonuses.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Score {

inline constexpr std::int64_t BASE = 20;
inline constexpr std::int64_t COIN = 5;
inline constexpr std::int64_t DOUBLE = 15;
inline constexpr std::int64_t TREBLE = 30;
inline constexpr std::int64_t FULL = 50;
inline constexpr std::int64_t CUSHION = 8;
inline constexpr std::int64_t CENTRE = 10;
inline constexpr std::int64_t QUEEN = 25;
inline constexpr std::int64_t WIN = 50;
inline constexpr std::int64_t CLEAN = 15;
inline constexpr std::int64_t WHITEWASH = 25;
inline constexpr std::int64_t FOUL = -10;
inline constexpr std::int64_t FLOOR = 10;
inline constexpr std::int64_t STREAK = 10;
inline constexpr std::int64_t STREAK_MAX = 50;
inline constexpr std::int64_t FIRST_WIN = 50;

struct Against {
    std::string_view kind;
    double mult;
    std::string_view name;
};

inline constexpr std::array<Against, 4> AGAINST{{
    {"easy", 0.75, "Easy"},
    {"adaptive", 1.0, "Adaptive"},
    {"hard", 1.5, "Hard"},
    {"online", 1.25, "Online"},
}};

double against_mult(std::string_view kind);
// The display name of an opponent kind, "" for a kind without one.
std::string_view against_name(std::string_view kind);

// The counts of one game. The controller sets the three flags before pricing.
struct GameTally {
    std::int64_t fouls = 0;
    std::int64_t pocketed = 0;
    std::int64_t doubles = 0;
    std::int64_t trebles = 0;
    std::int64_t fulls = 0;
    std::int64_t cushions = 0;
    std::int64_t centres = 0;
    std::int64_t queens = 0;
    std::int64_t queen_flicks = 0;
    std::int64_t openers = 0;
    bool won = false;
    bool played_out = false;
    bool whitewash = false;
};

struct PointsLine {
    std::string label;
    std::int64_t points = 0;
    bool operator==(const PointsLine&) const = default;
};

struct GamePoints {
    std::vector<PointsLine> lines;
    std::int64_t raw = 0;
    double mult = 1.0;
    std::int64_t total = 0;
};

// What tally_shot reads of a finished shot: the rules' outcome and the simulation's events.
struct ShotSeen {
    bool foul = false;
    std::span<const int> own;  // ids of the player's own coins pocketed
    bool queen = false;        // the queen fell on this shot
    std::span<const std::string> notes;
};

struct EventSeen {
    std::string_view kind;  // "wall", "hit", "pocket", "lip"
    int body = -1;
};

void tally_shot(GameTally& tally, const ShotSeen& shot, std::span<const EventSeen> events,
                std::int64_t dead_centres, bool first_shot);
GamePoints game_points(const GameTally& tally, std::string_view against);
std::vector<PointsLine> bonus(bool won, std::int64_t streak, bool first_today);

}  // namespace Score
