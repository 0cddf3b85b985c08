/*
 * Follows one finger from press to release and turns it into a striker place or a shot. route
 * offers touches to the HUD first, then _down picks the slider or a pending pull, _move carries it
 * on and _up ends it. Pull points pass through the aimer, and _apply_aim turns its result into
 * aim, which drawing and messages read. _shoot_mine makes the last checks before a shot starts.
 * step must run each frame for the slider's glide and the precision stage.
 */
#include "table_view/table_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/aim/feel.h"
#include "physics/seats.h"
#include "table_view/placement.h"
#include "wire/hex_double.h"

namespace table_view {

using CarromEngine::Point;

namespace {

constexpr render::Color BRASS_RING{0xF3 / 255.0f, 0xDF / 255.0f, 0xA8 / 255.0f, 0.8f};
// From this power a pull counts as full; it lies just under 1 so that rounding cannot hide the
// moment.
constexpr double FULL = 0.999;

// fmod leaves a value between -2 pi and 2 pi, so one correction is enough to reach -pi..pi: from
// 3.0 to -3.0 gives about 0.28.
double angle_diff(double from, double to) {
    double d = std::fmod(to - from, 2 * std::numbers::pi);
    if (d > std::numbers::pi) d -= 2 * std::numbers::pi;
    if (d < -std::numbers::pi) d += 2 * std::numbers::pi;
    return d;
}

}  // namespace

// Without an aim the power goes out as 0 although the direction is still filled in; follow_remote
// takes such a low power as not aiming.
nlohmann::ordered_json aim_message(const AimShown& a, int stage, int aids) {
    return {{"t", "aim"},
            {"x", wire::hx(a.sx)},
            {"ax", wire::hx(a.aim_x)},
            {"ay", wire::hx(a.aim_y)},
            {"p", wire::hx(a.aiming ? a.power : 0.0)},
            {"st", stage},
            {"aids", aids}};
}

nlohmann::ordered_json shoot_message(std::int64_t n, const ShotInput& s, int aids) {
    return {{"t", "shoot"},
            {"n", n},
            {"x", wire::hx(s.x)},
            {"ax", wire::hx(s.aim.x)},
            {"ay", wire::hx(s.aim.y)},
            {"p", wire::hx(s.power)},
            {"precise", s.precise},
            {"aids", aids}};
}

double TableInput::_rs() const {
    const auto* s = _host.state();
    return s ? CarromEngine::rs_of(*s) : CarromEngine::ICF.RS;
}

Point TableInput::striker_xy() const {
    return CarromEngine::striker_at(_host.seat(), aim.sx, _host.state());
}

// Board units of a screen point, in doubles so that a shot's inputs keep every bit of the finger.
Point TableInput::_board_of(double px, double py) const {
    const BoardXform& xf = _lay.xf;
    const double bx = (px - xf.origin.x) / xf.k - FRAME;
    const double by = (py - xf.origin.y) / xf.k - FRAME;
    // A flipped table counts both axes from the far side: 300, 900 becomes 700, 100.
    return xf.flip ? Point{1000.0 - bx, 1000.0 - by} : Point{bx, by};
}

void TableInput::route(const window::InputEvent& e) {
    using K = window::InputEvent::Kind;
    switch (e.kind) {
        case K::BACK:
            _host.back();
            return;
        case K::WHEEL:
            // +y scrolls away from the user: a notch up moves the page up.
            if (e.delta.y != 0) _host.hud_wheel(-e.delta.y * WHEEL_STEP);
            return;
        case K::TOUCH_CANCEL:
            if (_tracked) cancel_touch();
            return;
        case K::TOUCH_DOWN:
            // A second finger is ignored while the first is down.
            if (_tracked) return;
            _tracked = true;
            // The HUD is asked first and sees each tracked press. If it takes the press no drag
            // starts, but the finger stays tracked so that its moves and release reach the HUD as
            // well.
            if (!_host.hud_touch(e.pos, true) && !_host.blocked() && !_host.gate_up()) _down(e.pos);
            return;
        case K::TOUCH_UP: {
            if (!_tracked) return;
            _tracked = false;
            const bool consumed = _host.hud_touch(e.pos, false);
            if (_drag == Drag::NONE) return;
            // The turn or a gate may have changed since the press, so the right to shoot is
            // checked again; otherwise the drag is undone. cancel_touch still works with _tracked
            // cleared because _drag is set.
            if (_host.your_aim() && !consumed && !_host.blocked() && !_host.gate_up())
                _up();
            else
                cancel_touch();
            return;
        }
        case K::TOUCH_MOVE:
            if (!_tracked || _host.blocked() || _host.gate_up()) return;
            _host.hud_swipe(e.pos);
            _move(e.pos);
            return;
        default:
            return;
    }
}

void TableInput::_down(render::Vec2 p) {
    // No new drag may start while the slider glides, since both would write aim.sx.
    if (!_host.your_aim() || _snap) return;
    if (_lay.slider_rect.has_point(p)) {
        _drag = Drag::SLIDER;
        _slide(p.x);
        return;
    }
    const Point st = striker_xy();
    const render::Vec2 c = _lay.xf.bp(st.x, st.y);
    const double rr = _rs() * _lay.xf.k;
    // The larger reach wins, in screen points: at dp 1 a radius of 10 gives 24 against 30, so 30
    // counts; at dp 2 the floor is 15 and 24 counts.
    const double grab = std::max(GRAB_RADII * rr, GRAB_DP / _lay.dp);
    if ((p - c).length() > grab) {
        _host.ring(c, BRASS_RING, rr, 2.2 * rr, 0.5, 3);
        return;
    }
    _drag = Drag::PENDING;
    _drag0 = p;
}

void TableInput::_move(render::Vec2 p) {
    switch (_drag) {
        case Drag::SLIDER:
            _slide(p.x);
            break;
        case Drag::PENDING:
            // Until the finger has moved far enough this may be a mere tap, so the aim is left
            // untouched.
            if ((p - _drag0).length() * _lay.dp < PULL_DP) break;
            _drag = Drag::PULL;
            aimer.reset();
            aimer.precise = _host.precise_stage();
            _pull(p);
            break;
        case Drag::PULL:
            _pull(p);
            break;
        case Drag::NONE:
            break;
    }
}

void TableInput::_slide(double px) {
    using namespace CarromEngine;
    const double a = _lay.xf.bx(PLAY_X0), b = _lay.xf.bx(PLAY_X1);
    // Maps the slider's span linearly to the playable baseline: with a = 100 and b = 500, px = 300
    // lands in the middle. The divisor is at least 1, so a layout without width cannot divide by
    // zero.
    const double v = PLAY_X0 + std::clamp((px - a) / std::max(1.0, b - a), 0.0, 1.0) * (PLAY_X1 - PLAY_X0);
    _snap.reset();
    aim.sx = play_x(v);
    const MatchState* s = _host.state();
    place_bad = s && !place_ok(*s, _host.seat(), aim.sx);
    // The striker follows the finger even onto a coin; the nearest free place is only remembered
    // here, for _up or cancel_touch to use.
    placement_target = place_bad ? valid_x(*s, _host.seat(), aim.sx) : aim.sx;
    aim.aiming = false;
    aim.power = 0;
    _host.place_striker();
    tell_aim();
    _host.redraw();
}

void TableInput::_pull(render::Vec2 p) {
    // The aimer works in dp, so points are multiplied by dp here and divided again in _apply_aim.
    aimer.update(p.x * _lay.dp, p.y * _lay.dp, _host.now_ms());
    _apply_aim();
}

// Reads two points from the aimer: ax, ay sets direction and strength, while x, y decides whether
// the pull is back in the dead zone around the striker. Each call also redraws and offers an aim
// message.
void TableInput::_apply_aim() {
    const Point S = striker_xy();
    const Point A = _board_of(aimer.ax / _lay.dp, aimer.ay / _lay.dp);
    const Point F = _board_of(aimer.x / _lay.dp, aimer.y / _lay.dp);
    const double dx = S.x - A.x, dy = S.y - A.y;
    double l = std::sqrt(dx * dx + dy * dy);
    const double d = Feel::PULL.dead * _rs();
    const double R = Feel::PULL.reach;
    if (std::hypot(F.x - S.x, F.y - S.y) <= d) {
        l = 0;
        // Coming back to the striker also leaves the precision stage: the point is copied, the
        // aimer reset and the same point fed in again, so the pull goes on from there.
        if (aimer.stage == 2) {
            const double fx = aimer.x, fy = aimer.y;
            aimer.reset();
            aimer.precise = _host.precise_stage();
            aimer.update(fx, fy, _host.now_ms());
        }
    }
    if (l > d) {
        // The direction runs from the pulled point to the striker, so pulling back shoots forward.
        aim.aim_x = dx / l;
        aim.aim_y = dy / l;
        if (aimer.stage == 2) {
            const double turn = angle_diff(focus_at, std::atan2(aim.aim_y, aim.aim_x));
            // One tick per whole degree away from focus_at. floor keeps the steps even across
            // zero: 1.7 gives 1 and -0.2 gives -1.
            const int deg = static_cast<int>(std::floor(turn * 180.0 / std::numbers::pi));
            if (deg != focus_deg) {
                focus_deg = deg;
                _host.buzz(3);
                _host.sound("detent", -24, 0.96 + 0.08 * _host.random01(), DETENT_GAP_MS);
            }
        }
        // The exponent makes power rise quickly at first: an eighth of the way from the dead zone
        // to full reach already gives 0.25.
        const double np = std::pow(std::min(1.0, (l - d) / (R - d)), 2.0 / 3.0);
        // This must come before aim.power is overwritten, because the old value shows whether full
        // power was just reached; holding it there does not buzz again.
        if (np >= FULL && aim.power < FULL) _host.buzz(10);
        aim.power = np;
        aim.pull_l = std::min(l, R);
        aim.aiming = true;
    } else {
        aim.aiming = false;
        aim.power = 0;
        aim.pull_l = 0;
    }
    _host.place_striker();
    tell_aim();
    _host.redraw();
}

void TableInput::tell_aim(bool force_send) {
    const auto* s = _host.state();
    if (!_host.live() || !s || s->turn != _host.seat() || !_host.aim_mode()) return;
    const double now = _host.now_ms();
    // Forcing skips the time gap but not the conditions above. A message inside the gap is
    // dropped, not queued; a later call sends the newer aim.
    if (!force_send && now - _aim_sent < AIM_GAP_MS) return;
    _aim_sent = now;
    _host.send_table(aim_message(aim, _drag == Drag::PULL ? aimer.stage : 0, _host.my_aids()));
}

void TableInput::_drop_aim() {
    aim.aiming = false;
    aim.power = 0;
    _host.place_striker();
    _host.redraw();
}

void TableInput::_up() {
    // The drag ends first, and its kind is kept to decide what the release means.
    const Drag was = _drag;
    _drag = Drag::NONE;
    if (was == Drag::SLIDER && place_bad) {
        place_bad = false;
        // On a blocked place the release starts a glide, which step carries to placement_target.
        _snap = Snap{aim.sx, placement_target, 0};
        _host.redraw();
        return;
    }
    if (was == Drag::PULL && aim.aiming) {
        // Settling can change the aimer's result, so the aim is worked out again and its new power
        // decides whether to shoot.
        aimer.settle(_host.now_ms());
        _apply_aim();
        if (aim.power > SHOT_MIN) {
            const bool precise = aimer.stage == 2;
            if (precise) _host.sound("unfocus", -19, 1, 0);
            _shoot_mine(precise);
            return;
        }
    }
    _drop_aim();
}

void TableInput::cancel_touch() {
    if (!_tracked && _drag == Drag::NONE) return;
    _tracked = false;
    _host.hud_cancel_touch();
    if (_drag == Drag::NONE) return;
    // A cancelled slide jumps straight to the free place, without the glide that a release gets.
    if (_drag == Drag::SLIDER && place_bad) aim.sx = placement_target;
    place_bad = false;
    _drag = Drag::NONE;
    aim.aiming = false;
    aim.power = 0;
    aim.pull_l = 0;
    aimer.reset();
    _host.place_striker();
    // Forced, so that the end of the aim is not lost to the gap between messages.
    tell_aim(true);
    _host.redraw();
}

// Both refusals come before the shot is counted, sent or started, and both drop the aim so that
// the player can begin again.
void TableInput::_shoot_mine(bool precise) {
    const auto* s = _host.state();
    if (!s) return;
    if (_host.live() && _host.turn_left_ms() < LAST_MS) {
        _drop_aim();
        return;
    }
    if (!CarromEngine::place_ok(*s, _host.seat(), aim.sx)) {
        _host.banner("Move the striker", "A coin is in the way", "info", 0.9);
        _drop_aim();
        return;
    }
    _host.coached_shot();
    // The message and the simulation take their numbers from this one value, so they describe the
    // same shot.
    const ShotInput shot{aim.sx, {aim.aim_x, aim.aim_y}, aim.power, precise};
    if (_host.live()) _host.send_table(shoot_message(s->n, shot, _host.my_aids()));
    _host.start_shot(shot);
}

bool TableInput::step(double elapsed) {
    if (_snap) {
        _snap->t += elapsed / SNAP_S;
        if (_snap->t >= 1) {
            aim.sx = _snap->to;
            _snap.reset();
        } else {
            const double u = 1 - _snap->t;
            // Cubic ease-out: from 400 to 440, half the time brings the striker to 435. The end is
            // set exactly from the target, so no rounding is left over.
            aim.sx = _snap->from + (_snap->to - _snap->from) * (1 - u * u * u);
        }
        _host.place_striker();
        tell_aim();
        _host.redraw();
    }
    // The aimer ticks only during a pull that has an aim. When the stage opens, the present angle
    // becomes the zero from which _apply_aim counts degrees.
    if (_drag == Drag::PULL && aim.aiming && _host.aim_mode() && aimer.tick(_host.now_ms())) {
        focus_at = std::atan2(aim.aim_y, aim.aim_x);
        focus_deg = 0;
        return true;
    }
    return false;
}

}  // namespace table_view
