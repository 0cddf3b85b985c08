// The shot entry points: simulate from the seat on turn, then apply the rules.
#include <cmath>

#include "physics/rules/rule_sets.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr std::int64_t RUN_STEPS = 100000;

// Only non-finite inputs are refused: a finite x is clamped to the baseline, a power outside 0..1 is
// clamped by the launch curve and a zero aim launches nothing, as the server's twin plays them.
bool may_shoot(const MatchState& s, double x, Point aim, double power) {
    return rules_detail::playable(s) && std::isfinite(x) && std::isfinite(aim.x) && std::isfinite(aim.y) &&
           std::isfinite(power);
}

}  // namespace

std::optional<Sim> begin_shot(const MatchState& s, double x, Point aim, double power,
                              const ShotOptions& opts) {
    if (!may_shoot(s, x, aim, power)) return std::nullopt;
    return start_sim(s.coins, striker_at(s.turn, clamp_x(x), s), aim, power, _sim_opts(s, opts));
}

std::optional<ShotOutcome> finish_shot(MatchState& s, double x, Point aim, double power, Sim& sim) {
    if (!may_shoot(s, x, aim, power) || !sim.refused.ok()) return std::nullopt;
    while (!sim.advance(RUN_STEPS)) {
    }
    return apply_shot(s, x, aim, power, sim.result());
}

std::optional<ShotOutcome> shoot(MatchState& s, double x, Point aim, double power, const ShotOptions& opts) {
    std::optional<Sim> sim = begin_shot(s, x, aim, power, opts);
    if (!sim) return std::nullopt;
    return finish_shot(s, x, aim, power, *sim);
}

}  // namespace CarromEngine
