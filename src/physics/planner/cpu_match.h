#pragma once
// Whole matches of the planner against itself, as the game plays them (club4 with exact collisions,
// real rails and air), for tools and checks of the computer's strength.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "physics/match_state.h"

namespace CarromEngine {

// A computer level's skill and effort.
struct CpuLevel {
    std::string_view id;
    double skill = 0.0;
    int effort = 0;
};

inline constexpr std::array<CpuLevel, 3> CPU_LEVELS = {
    {{"easy", 0.55, 10}, {"adaptive", 0.72, 14}, {"hard", 0.92, 22}}};

std::optional<CpuLevel> cpu_level(std::string_view id);

struct CpuMatchSetup {
    std::string way = "classic";
    std::array<CpuLevel, 2> seats{};  // the levels of seat 0 (white) and seat 1 (black)
    int first = 0;
    std::int64_t seed = 1;  // draws every plan's seed
    std::int64_t max_turns = 1000;
};

struct CpuMatch {
    MatchState state;
    bool finished = false;      // the match reached phase "over"
    double longest_shot = 0.0;  // seconds of the longest simulated shot
    int moved = 0;              // planned places where the striker could not stand, moved aside
};

CpuMatch cpu_match(const CpuMatchSetup& setup);

// The match's state for a way of play as the game creates it.
MatchState game_match(std::string_view way, int first);

// x itself when the seat's striker may stand there, else the nearest playable place where it may;
// x clamped to the playable baseline when there is none.
double free_place(const MatchState& s, int seat, double x);

}  // namespace CarromEngine
