#pragma once
// The computer opponent's shot planner: ghost-ball candidates ranked by geometry, the best few tried
// out on copies of the match, scored by the rules, and the winner wobbled by the lack of skill.
#include <optional>
#include <vector>

#include "physics/match_state.h"
#include "physics/planner/seeded.h"

namespace CarromEngine {

// The computer's chosen shot.
struct CpuPlan {
    double x = 500.0;    // baseline position: one of the nine spots, or 500 for the fallback
    Point aim;           // unit vector
    double power = 0.0;  // 0.15 to 1

    bool operator==(const CpuPlan&) const = default;
};

inline constexpr int PLAN_EFFORT = 24;  // candidates tried out; also used for an effort of 0 or less
inline constexpr double PLAN_SKILL = 0.6;
inline constexpr double PLAN_FORCE = 1.0;
inline constexpr int PLAN_SPOTS = 9;  // striker places along the playable baseline

// A shot on the planner's list before any trial.
struct PlanCandidate {
    double x = 0.0;
    Point aim;
    double score = 0.0;  // its geometry: a straight, short cut scores best
    double al = 0.0;     // the striker's way to the ghost
    double tl = 0.0;     // the coin's way to the pocket
    double cut = 0.0;    // cosine between the two ways
    char kind = 0;       // the target's kind; 0 for the fallback
    int target = -1;     // the target coin's id; -1 for the fallback
    int pocket = -1;
};

// The shot of the seat on turn of `s`, drawing from `rnd` in a fixed order. `s` never changes.
// Empty when the match is over, no coin is on the board, the state fails `check_state`, or skill or
// force is not finite. An effort of 0 or less means PLAN_EFFORT; skill is held to 0..1.
std::optional<CpuPlan> plan(const MatchState& s, Mulberry32& rnd, int effort = PLAN_EFFORT,
                            double skill = PLAN_SKILL, double force = PLAN_FORCE);

// The ids of the coins the seat on turn may aim at, in coin order.
std::vector<int> _targets(const MatchState& s);

// Every candidate, best first; equal scores keep the order they were listed in (spot, then target,
// then pocket). Holds only the fallback when nothing else qualifies.
std::vector<PlanCandidate> _candidates(const MatchState& s);

// The line of centres that throws coin (cx, cy) along d = (dx, dy) when the striker comes from
// (sx, sy): the rub friction pulls a cut coin toward the striker's sliding direction.
Point _throw_aim(double cx, double cy, double dx, double dy, double sx, double sy, double reach, double mu,
                 double e);

// The start speed of a body that still has v_end after sliding dist under deceleration decel and
// quadratic drag k.
double _launch(double v_end, double dist, double decel, double k);

}  // namespace CarromEngine
