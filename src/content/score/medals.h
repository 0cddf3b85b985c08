/*
 * Holds the medal tables and the queries over them. A medal is identified by its row number in
 * MEDALS, and a MedalLine gathers the row numbers that share one key. The queries take the
 * counters and the season from the caller and keep no player state, so a medal can be lost again
 * if its value falls below its need.
 */
#pragma once
// The 72 medals, never stored: each is won while its counter's value reaches its need. They are shown
// as 32 lines of pins, one line per counter.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/pieces/progress_counters.h"

namespace Score {

// The key is either a plain counter name or one of the names medal_value computes, such as "level"
// or "venues". The grade indexes MEDAL_ORBELS unchecked, so it must be from 0 to 4.
struct MedalRow {
    std::string_view key;
    std::int64_t need;
    std::string_view name;
    int grade;
    std::string_view group;
    std::string_view description;
};

inline constexpr std::array<std::int64_t, 5> MEDAL_ORBELS{5, 15, 40, 100, 250};

struct PinGroup {
    std::string_view id;
    std::string_view shown;
};
// The order here is the order in which lines() lists its groups; the id must match the group text
// of the medals and of LINE_INFO.
inline constexpr std::array<PinGroup, 3> GROUPS{
    {{"explore", "EXPLORE"}, {"plays", "PLAYS"}, {"milestones", "MILESTONES"}}};

struct LineInfo {
    std::string_view key;
    std::string_view name;
    std::string_view group;
};

// Name and group given here replace those of the line's medals. A key without an entry takes both
// from its medal with the lowest need.
inline constexpr std::array<LineInfo, 18> LINE_INFO{{
    {"wins", "Wins", "milestones"},
    {"games", "Games played", "milestones"},
    {"best_streak", "Win streak", "milestones"},
    {"queens", "Queens", "plays"},
    {"collected", "Collection", "milestones"},
    {"hard_wins", "Hard wins", "milestones"},
    {"centres", "Dead centre", "plays"},
    {"level", "Player level", "milestones"},
    {"venues", "Venues", "explore"},
    {"doubles", "Doubles", "plays"},
    {"cushions", "Cushion shots", "plays"},
    {"clean_wins", "Clean wins", "plays"},
    {"trebles", "Trebles", "plays"},
    {"whitewashes", "Whitewashes", "plays"},
    {"quick_wins", "Quick wins", "plays"},
    {"fulls", "Full houses", "plays"},
    {"pocketed", "Coins pocketed", "plays"},
    {"season_tier", "Best season", "milestones"},
}};

// The plain counters that the controller sums over devices and saves.
inline constexpr std::array<std::string_view, 41> COUNTS{
    "points",      "doubles",      "trebles",    "fulls",      "cushions", "openers", "clean_wins",
    "whitewashes", "queen_flicks", "quick_wins", "hard_games", "x:look",   "x:kept",  "x:tuned",
    "x:buddy",     "x:friend",     "x:code",     "x:bought",   "spent",    "g:won",   "g:fee",
    "g:orbel",     "g:gift",       "g:pots",     "p:gift",     "g:aid",    "p:run",   "r:lagoon",
    "cg",          "g:gwon",       "g:gfee",     "gauntlets",  "g:shop",   "lg1",     "lg2",
    "lg3",         "clubtops",     "cups",       "px",         "g:earn",   "ch"};

extern const std::array<MedalRow, 72> MEDALS;

struct MedalLine {
    std::string_view id;
    std::string_view name;
    std::string_view group;
    std::vector<int> rows;  // MEDALS row numbers in rising need
};

// An unknown key is looked up as a plain counter.
std::int64_t medal_value(std::string_view key, const Pieces::ProgressCounters& counters, int season);
bool medal_won(const MedalRow& row, const Pieces::ProgressCounters& counters, int season);
const std::vector<MedalLine>& lines();
// The line is an index into lines(); one outside it gives 0.
int line_level(int line, const Pieces::ProgressCounters& counters, int season);
// Gives the index into lines() for a MEDALS row number, or -1 when the row is out of range or its
// key has no line.
int line_of(int row);
std::string roman(int n);

}  // namespace Score
