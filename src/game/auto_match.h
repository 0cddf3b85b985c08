#pragma once
// A whole match with the computer in both seats, on a manual clock, headless and offline: one line per
// shot and one for the result. The same options give the same lines at any frame length.
#include <cstdint>
#include <ostream>
#include <string>

#include "content/pieces/progress_counters.h"
#include "game/cpu_planner.h"

namespace game {

struct AutoMatchOptions {
    std::string way = "classic";
    std::string level = "adaptive";
    std::uint64_t seed = 1;
    double dt = 1.0 / 60.0;  // seconds a frame
    std::int64_t max_shots = 3000;
    CpuPlanner planner = engine_plan;
    // The folder that keeps the settings and progress between runs; empty: kept in memory only.
    std::string data_dir;
};

struct AutoMatchResult {
    bool finished = false;  // the match reached its end within max_shots
    int winner = -1;        // the winning team
    std::int64_t shots = 0;
    std::int64_t frames = 0;
    double seconds = 0.0;     // on the manual clock
    double planner_ms = 0.0;  // wall time the planner took over the whole match
    std::int64_t plans = 0;
};

// Writes "shot ..." lines, a "result ..." line and, last, the "counters ..." line of the progress
// after the match to out.
AutoMatchResult auto_match(const AutoMatchOptions& options, std::ostream& out);

// "counters games N wins N ..." of the progress.
std::string counters_line(const Pieces::ProgressCounters& progress);

// The shortest frame a match is played in: any shorter and a match takes hours, or never ends once
// the clock's sum stops moving.
inline constexpr double MIN_DT = 1e-4;

// Whether the options can play: a known way and level, a dt from MIN_DT to 1 s.
std::string auto_match_problem(const AutoMatchOptions& options);

}  // namespace game
