// The planner's trials: the best candidates played out at two powers on copies of the match, scored
// by what the rules made of them, with a little noise, and the winner wobbled by the lack of skill.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "physics/input_check.h"
#include "physics/launch.h"
#include "physics/physics_table.h"
#include "physics/planner/planner.h"
#include "physics/rules/rules.h"

namespace CarromEngine {

namespace {

constexpr double POCKET_SPEED = 40.0 * CM;  // the coin should still be moving when it reaches the pocket
constexpr double POWER_FACTORS[2] = {0.9, 1.15};
constexpr double MIN_CUT_GAIN = 0.3;  // thin cuts would ask for absurd speeds
constexpr double NOISE = 12.0;
constexpr double WIN_SCORE = 1000.0;
constexpr double FIRST_BEST = -1000000000.0;
constexpr double WOBBLE = 0.09;       // the aim turns by up to this share of a radian at skill 0
constexpr double POWER_WOBBLE = 1.5;  // the power wobbles by this much more than the aim
constexpr double MIN_POWER = 0.15;

bool has_note(const ShotOutcome& o, std::string_view word) {
    return std::find(o.notes.begin(), o.notes.end(), word) != o.notes.end();
}

double outcome_score(const ShotOutcome& o, std::string_view way) {
    double score = 0.0;
    if (way == "freestyle") {
        score += static_cast<double>(o.points) * 5.0;
        if (o.queen) score += 60.0;
        if (o.foul) score -= 160.0;
        return score;
    }
    const bool early = has_note(o, ShotNote::QUEEN_EARLY);
    score += 100.0 * static_cast<double>(o.own.size());
    score -= 70.0 * static_cast<double>(o.opp.size());
    if (o.queen && !early) score += 90.0;
    if (has_note(o, ShotNote::QUEEN_COVERED)) score += 120.0;
    if (o.foul) score -= 160.0;
    if (has_note(o, ShotNote::LAST_BACK)) score -= 140.0;
    if (early) score -= 60.0;
    return score;
}

bool any_on_board(const MatchState& s) {
    return std::any_of(s.coins.begin(), s.coins.end(), [](const BoardCoin& c) { return !c.in; });
}

}  // namespace

std::optional<CpuPlan> plan(const MatchState& s, Mulberry32& rnd, int effort, double skill, double force) {
    if (s.phase != "aim" || !check_state(s).ok() || !any_on_board(s)) return std::nullopt;
    if (!std::isfinite(skill) || !std::isfinite(force)) return std::nullopt;
    if (effort <= 0) effort = PLAN_EFFORT;
    skill = std::clamp(skill, 0.0, 1.0);

    const int side = team_of(s, s.turn);
    const BoardGeo& g = geo_of(s);
    const double rs = rs_of(s);
    const PhysicsTable table = table_of(s);
    const PhysicsParams p = physics(table);
    const std::string_view way = mode_of(s);
    const double v_top = top(table);
    const double v_soft = soft(table);
    const double coin_drag = s.air ? drag(table, g.R, false) : 0.0;
    const double striker_drag = s.air ? drag(table, rs, true) : 0.0;
    // A full hit passes this share of the striker's speed to the coin.
    const double gain = (1.0 + p.e_sc) * p.mass_s / (p.mass_s + 1.0);

    std::vector<PlanCandidate> list = _candidates(s);
    if (list.size() > static_cast<std::size_t>(effort)) list.resize(static_cast<std::size_t>(effort));

    ShotOptions trial_opts;
    trial_opts.force = force;
    double best_score = FIRST_BEST;
    std::optional<CpuPlan> best;
    for (const PlanCandidate& c : list) {
        double coin_decel = p.decel;
        if (c.kind == 'w' && p.side_w) coin_decel = p.side_w->decel;
        if (c.kind == 'b' && p.side_b) coin_decel = p.side_b->decel;
        const double vc = _launch(POCKET_SPEED, c.tl, coin_decel, coin_drag);
        const double vs = vc / (gain * std::max(MIN_CUT_GAIN, c.cut));
        const double v0 = _launch(vs, c.al, p.decel_s, striker_drag);
        for (double factor : POWER_FACTORS) {
            const double power = std::min(1.0, power_for(v0 * factor, force, v_top, v_soft));
            MatchState trial = copy_state(s);
            const std::optional<ShotOutcome> o = shoot(trial, c.x, c.aim, power, trial_opts);
            // Drawn for every trial, played or not, so the generator's order never depends on it.
            const double noise = rnd() * NOISE;
            if (!o) continue;
            double score = outcome_score(*o, way);
            if (o->won) score += trial.winner == side ? WIN_SCORE : -WIN_SCORE;
            score += noise;
            if (score > best_score) {
                best_score = score;
                best = CpuPlan{c.x, c.aim, power};
            }
        }
    }
    const double wob = (1.0 - skill) * WOBBLE;
    const double e = (rnd() * 2.0 - 1.0) * wob;
    const double jolt = (rnd() * 2.0 - 1.0) * wob * POWER_WOBBLE;
    if (!best) return std::nullopt;
    const double ax = best->aim.x - best->aim.y * e;
    const double ay = best->aim.y + best->aim.x * e;
    const double al = std::sqrt(ax * ax + ay * ay);
    best->aim = {ax / al, ay / al};
    best->power = std::clamp(best->power * (1.0 + jolt), MIN_POWER, 1.0);
    return best;
}

}  // namespace CarromEngine
