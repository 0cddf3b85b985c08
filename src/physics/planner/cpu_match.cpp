/*
 * Plays the planner against itself on one MatchState until the match is over, the turn limit is
 * reached or no shot comes back. Each turn runs plan(), which leaves the state alone, then
 * free_place(), then shoot(), which advances it.
 */
#include "physics/planner/cpu_match.h"

#include <algorithm>
#include <cmath>

#include "physics/planner/planner.h"
#include "physics/rules/rules.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr double PLACE_STEP = 0.5;  // board units between the places tried around a blocked one

}  // namespace

std::optional<CpuLevel> cpu_level(std::string_view id) {
    for (const CpuLevel& l : CPU_LEVELS) {
        if (l.id == id) return l;
    }
    return std::nullopt;
}

MatchState game_match(std::string_view way, int first) {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(first, way, o);
}

double free_place(const MatchState& s, int seat, double x) {
    x = play_x(x);
    if (place_ok(s, seat, x)) return x;
    // Widens by 0.5 on both sides together, so the first hit is the nearest of the places tried;
    // at equal distance the lower x wins.
    for (double d = PLACE_STEP; d <= PLAY_X1 - PLAY_X0; d += PLACE_STEP) {
        if (x - d >= PLAY_X0 && place_ok(s, seat, x - d)) return x - d;
        if (x + d <= PLAY_X1 && place_ok(s, seat, x + d)) return x + d;
    }
    return x;
}

CpuMatch cpu_match(const CpuMatchSetup& setup) {
    CpuMatch m;
    m.state = game_match(setup.way, setup.first);
    MatchState& s = m.state;
    Mulberry32 seeds = seeded(setup.seed);
    while (s.phase == "aim" && s.n < setup.max_turns) {
        const CpuLevel& level = setup.seats[static_cast<std::size_t>(team_of(s, s.turn))];
        // One draw per turn seeds a separate generator, so however many numbers a plan uses, later
        // turns keep their seeds. Draws are multiples of 2^-32, so the product is already whole.
        Mulberry32 rnd = seeded(static_cast<std::int64_t>(std::floor(seeds() * 4294967296.0)));
        const std::optional<CpuPlan> p = plan(s, rnd, level.effort, level.skill);
        if (!p) break;
        const double x = free_place(s, s.turn, p->x);
        if (x != p->x) ++m.moved;
        const std::optional<ShotOutcome> o = shoot(s, x, p->aim, p->power);
        if (!o) break;
        m.longest_shot = std::max(m.longest_shot, o->sim.time);
    }
    m.finished = s.phase == "over";
    return m;
}

}  // namespace CarromEngine
