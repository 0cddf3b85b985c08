// The computer's turn: it plans on a worker over a copy of the match, then slides, aims and shoots in
// timed phases on the main thread.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game.h"
#include "physics/seats.h"

namespace game {

namespace {

// Maps skill linearly to planner effort: 0.55 gives 10 and 0.92 gives 22, with halves rounded away
// from zero. A skill of 0.735 is 6 steps up, so 16; very low skills stop at 8.
int effort_for(double skill) {
    const double steps = (skill - 0.55) / 0.37 * 12.0;
    const double rounded = steps < 0 ? -std::floor(-steps + 0.5) : std::floor(steps + 0.5);
    return std::clamp(10 + static_cast<int>(rounded), 8, 22);
}

}  // namespace

// An earlier job is waited out first, since _cpu_job and cpu_task track just one. The worker's
// inputs are captured by value, so the match and the gear can change on the main thread while it
// plans.
void Game::_cpu_start() {
    _cpu_wait();
    _mode = Mode::CPU_TURN;
    cpu_step = "think";
    cpu_t = 0.0;
    cpu_phase_t = 0.0;
    cpu_plan.reset();
    CarromEngine::MatchState copy = CarromEngine::copy_state(*s);
    const auto seed = static_cast<std::uint32_t>(cpu_rng.next() >> 32);
    const double skill = _skill();
    const LevelRow* row = level_row(level);
    int effort = row ? row->effort : LEVELS[1].effort;
    if (level == "adaptive" || staked()) effort = effort_for(skill);
    if (ranked) effort = staked() ? std::max(ranked->effort, effort) : ranked->effort;
    const std::int64_t games = progress.get("games");
    // A games counter of 0, 1 or 2 holds effort to at most 6, 8 or 10, which can go below the
    // floor of effort_for. Ranked games and unstaked hard ones skip this.
    if (games < 3 && (staked() || level != "hard") && !ranked)
        effort = std::min(effort, 6 + 2 * static_cast<int>(games));
    const double force = gear.force;
    _cpu_job = _pool.submit([planner = _planner, copy = std::move(copy), seed, effort, skill, force] {
        return planner(copy, seed, effort, skill, force);
    });
    cpu_task = 1;
}

// Blocks the calling thread until the job has run, then drops its plan unread.
void Game::_cpu_wait() {
    if (cpu_task == -1) return;
    _cpu_job.wait();
    _cpu_job = {};
    cpu_task = -1;
}

void Game::_cpu(double delta) {
    if (!s) return;
    // Both timers stand still while coins fly back, so the turn resumes where it paused.
    if (!returning.empty()) return;
    cpu_t += delta;
    cpu_phase_t += delta;
    const int on_turn = s->turn;
    if (cpu_step == "think") {
        if (cpu_phase_t < CPU_THINK || cpu_task == -1 || !_cpu_job.ready()) return;
        std::optional<std::optional<CpuPlan>> plan = _cpu_job.take();
        _cpu_job = {};
        cpu_task = -1;
        // Without a plan (a match the planner cannot read, or a job dropped with its pool) the computer
        // plays a plain shot from the middle.
        cpu_plan = plan && *plan ? **plan : CpuPlan{500.0, {0.0, -1.0}, 0.5};
        cpu_from = sx;
        // The slide and the shot both use this adjusted place, so the striker fires from where it
        // was seen to stop.
        cpu_plan->x = _valid_x(on_turn, cpu_plan->x);
        cpu_step = "slide";
        cpu_phase_t = 0.0;
        double swing = cpu_rng.between(3.0, 7.0) * std::numbers::pi / 180.0;
        if (cpu_rng.unit() >= 0.5) swing = -swing;
        cpu_swing = swing;
        _hud.redraw();
        return;
    }
    if (!cpu_plan) return;
    if (cpu_step == "slide") {
        const double t = std::min(1.0, cpu_phase_t / CPU_SLIDE);
        // Eases in and out: a quarter of the time covers about 16% of the way, half of it 50%.
        sx = cpu_from + (cpu_plan->x - cpu_from) * (3.0 * t * t - 2.0 * t * t * t);
        _place_pieces();
        if (t >= 1.0) {
            cpu_step = "aim";
            cpu_phase_t = 0.0;
        }
        return;
    }
    if (cpu_step == "aim") {
        const double t = std::min(1.0, cpu_phase_t / CPU_POWER_RISE);
        const double settle_left = 1.0 - std::min(1.0, cpu_phase_t / CPU_SWING_SETTLE);
        // The swing fades with the cube of the time left: halfway through CPU_SWING_SETTLE, 4
        // degrees are down to 0.5.
        const double turn = cpu_swing * settle_left * settle_left * settle_left;
        const double c = std::cos(turn);
        const double sn = std::sin(turn);
        aim_x = cpu_plan->aim.x * c - cpu_plan->aim.y * sn;
        aim_y = cpu_plan->aim.x * sn + cpu_plan->aim.y * c;
        aiming = true;
        power = cpu_plan->power * t * (2.0 - t);
        const double dead = CarromEngine::rs_of(*s) * PULL_DEAD;
        pull_l = dead + (PULL_REACH - dead) * std::pow(power, 1.5);
        _place_pieces();
        if (t >= 1.0 && cpu_phase_t > CPU_FIRE) {
            // Copied because the reset destroys the plan. The shot takes the planned aim and
            // power, not the swung line on show.
            const CpuPlan fire = *cpu_plan;
            cpu_plan.reset();
            _start_shot(fire.x, fire.aim, fire.power, false);
        }
    }
}

}  // namespace game
