// The per-frame step of the match: the striker's glide-in, coins coming back, the running shot, the
// computer's turn and the player's turn clock; then the precision stage's light and the sound.
#include <cmath>

#include "art/trails.h"
#include "game/game.h"
#include "physics/aim/feel.h"
#include "physics/rules/rules.h"

namespace game {

void Game::frame(double delta) {
    // The first test also turns away NaN, which fails every ordered comparison; the second stops
    // infinity. Either would spoil the timers that add delta up.
    if (!(delta >= 0.0) || !std::isfinite(delta)) return;
    _poses.age_wake(delta, Trails::life(trail_now()));
    _match_frame(delta);
    fades.step(layers, delta);
    precision.step(*this, delta);
    _frame_sound.step(*this, delta);
}

void Game::_enter_focus() {
    precision.enter(*this);
}

void Game::_match_frame(double delta) {
    _calm(delta);
    const bool rest = still();
    _frame_rate.watch(delta, _display);
    if (animated && screen_name != "replay" && !rest && !_flags.web) _venue_life.step(delta);
    _fx.step(delta);
    // A replay ends the step here, so no turn clock, returning coins or computer's turn run
    // beneath it.
    if (replaying) {
        _cap(120);
        if (sim) _play(delta * Feel::RELEASE.replay);
        return;
    }
    if (!sim && !sinking.empty()) _animate_sinking(delta);
    if (screen_name == "play" && striker_in < 1.0) {
        striker_in = std::min(1.0, striker_in + delta / (_ret_from ? RETURN_S : POP_IN_S));
        _place_pieces();
    }
    if (_mode != Mode::SHOT) _spin(delta);
    const bool moving = (screen_name == "play" && (_mode == Mode::SHOT || _mode == Mode::CPU_TURN ||
                                                   !drag.empty() || !spinning.empty() || striker_in < 1.0)) ||
                        _poses.wake_shown();
    if (moving || !drag.empty() || _hud.tracking())
        _cap(120);
    else if (_hud.animating() || _fx.active() || !sinking.empty() || opening_on)
        _cap(60);
    else
        _cap(30);
    // The cap is chosen before this exit so that the other screens get one too.
    if (screen_name != "play") return;
    // Runs before the switch because _cpu stands still while returning holds coins: when the last
    // one lands here, the computer goes on in the same frame.
    if (_mode != Mode::SHOT) _animate_returns(delta);
    switch (_mode) {
        case Mode::SHOT:
            if (sim) _play(delta);
            break;
        case Mode::CPU_TURN:
            _cpu(delta);
            _hud.redraw();
            break;
        case Mode::AIM:
            _turn_clock();
            break;
        case Mode::OVER:
            break;
    }
}

void Game::_calm(double delta) {
    const double target = screen_name == "home" ? 0.0 : 1.0;
    if (calm == target) return;
    // Closes the gap by a share that depends on time, not on frame count: about 9.5% in 1/60 s,
    // and two half-length frames equal one whole. The snap below 0.004 ends the long tail, after
    // which the equality test above skips the work.
    if (std::abs(target - calm) < 0.004)
        calm = target;
    else
        calm += (target - calm) * (1.0 - std::exp(-6.0 * delta));
    _venue_life.set_opacity(1.0 - 0.75 * calm);
}

// Finished entries are erased during the walk, so each loop steps on from the iterator that erase
// returns. The flag is set on an entry's last step as well, so the pieces are placed once more
// after it is gone.
void Game::_animate_returns(double delta) {
    bool moved = false;
    for (auto it = appearing.begin(); it != appearing.end();) {
        it->second = std::min(1.0, it->second + delta / APPEAR_S);
        moved = true;
        it = it->second >= 1.0 ? appearing.erase(it) : std::next(it);
    }
    for (auto it = returning.begin(); it != returning.end();) {
        it->second.t = std::min(1.0, it->second.t + delta / RETURN_FLY_S);
        moved = true;
        if (it->second.t < 1.0) {
            ++it;
            continue;
        }
        if (s) {
            const auto& c = s->coins[it->first];
            _fx.ring(_to_screen({c.x, c.y}), {1.0, 0.549, 0.420, 0.9}, geo.R * k, 2.6 * geo.R * k, 0.5, 3.0);
        }
        _sfx.play("tak", -17.0, 0.9);
        it = returning.erase(it);
    }
    if (moved) _place_pieces();
}

void Game::_turn_clock() {
    if (!s || s->turn != seat) return;
    const std::int64_t now = _clock.ticks_ms();
    // Until the clock is ready the start moves along with now, so the player keeps the full turn.
    if (!_clock_ready()) turn_start = now;
    const double left = turn_ms() - static_cast<double>(now - turn_start);
    // Counting in 33 ms steps limits the clock's own redraws to about 30 a second, however fast
    // frames come.
    const int shown = static_cast<int>(std::ceil(left / 33.0));
    if (shown != clock_shown) {
        clock_shown = shown;
        _hud.redraw();
    }
    const int secs = static_cast<int>(std::ceil(left / 1000.0));
    // Sounds once for each of the last five seconds: 4200 ms left rounds up to 5, and last_tick
    // silences the other frames of that second.
    if (secs >= 1 && secs <= 5 && secs != last_tick) {
        last_tick = secs;
        if (precise_pull)
            _sfx.play("heart", -14.0);
        else
            _sfx.play("tick", -19.0);
    }
    // A drag in progress holds off the timeout, so a pull begun in time can still be finished
    // after zero.
    if (left > 0.0 || !drag.empty()) return;
    if (!CarromEngine::pass_turn(*s)) return;
    CarromEngine::ShotOutcome timed_out;
    timed_out.notes = {"time"};
    _tell(timed_out, seat);
    _turn();
}

}  // namespace game
