/*
 * Turns a gesture's raw finger samples into a filtered point and, from that point's steps scaled
 * by a gain, an aim point. The first sample after a reset seeds both; each later one joins the
 * trail, passes the resting-finger lock or the filter, and then updates speed and aim. A per-frame
 * tick charges the precision stage from that speed, and the stage's focus feeds back into the
 * gain. On lift, settle goes back to a slightly older trail entry.
 */
#include "physics/aim/aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/aim/feel.h"

namespace {

double dist(double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    return std::sqrt(dx * dx + dy * dy);
}

double smoothstep(double u) {
    return u * u * (3.0 - 2.0 * u);
}

}  // namespace

// The weight of the new value in a first-order low-pass. At 1 Hz and a step of 0.016 s, tau is
// 0.159 and the weight 0.091.
double Aim::_alpha(double cutoff, double dt) {
    const double tau = 1.0 / (2.0 * std::numbers::pi * cutoff);
    return 1.0 / (1.0 + tau / dt);
}

void Aim::reset() {
    started = false;
    _hold = false;
    _trail.clear();
    stage = 1;
    charge = 0.0;
    focus = 0.0;
    // A negative time makes the next tick count no elapsed time, so the pause between gestures
    // does not fill the charge.
    _tick_t = -1.0;
}

void Aim::_start(double fx, double fy, double now) {
    started = true;
    x = ax = fx;
    y = ay = fy;
    speed = charge = focus = 0.0;
    _ox = _oy = 0.0;
    _vx = _vy = 0.0;
    stage = 1;
    _rx = fx;
    _ry = fy;
    _t = now;
    _hold = false;
    _trail.clear();
    _trail.push_back({now, fx, fy, fx, fy, fx, fy});
}

void Aim::update(double fx, double fy, double now) {
    if (!std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(now)) return;
    if (!started) {
        _start(fx, fy, now);
        return;
    }
    // The floor keeps the divisions by dt finite when two samples share a time or the clock steps
    // back.
    const double dt = std::max(MIN_DT, (now - _t) / 1000.0);
    _t = now;
    _rx = fx;
    _ry = fy;
    const double px = x;
    const double py = y;

    // Only the time and raw position are known yet, but _still must already see this sample; the
    // other fields are filled in at the end.
    _trail.push_back({now, 0.0, 0.0, fx, fy, 0.0, 0.0});
    std::size_t drop = 0;
    while (_trail.size() - drop > 2 && now - _trail[drop].t > TRAIL_MS) ++drop;
    _trail.erase(_trail.begin(), _trail.begin() + static_cast<std::ptrdiff_t>(drop));

    _filter(dt, now);

    // The estimate rises at once and falls smoothly.
    const double inst = dist(px, py, x, y) / dt;
    if (inst > speed) {
        speed = inst;
    } else {
        speed += (inst - speed) * _alpha(SPEED_HZ, dt);
    }

    const double g = gear();
    // The aim point moves by scaled steps, so a change of gear does not make it jump.
    ax += (x - px) * g;
    ay += (y - py) * g;

    // A fast move bleeds the offset a broken hold left, so that the aim meets the finger again.
    if (stage == 1 && inst > BLEED_SPEED) {
        const double take = std::min(1.0, inst * dt / BLEED_DP);
        _ox *= 1.0 - take;
        _oy *= 1.0 - take;
    }
    AimSample& s = _trail.back();
    s.x = x;
    s.y = y;
    s.ax = ax;
    s.ay = ay;
}

void Aim::_filter(double dt, double now) {
    if (_hold) {
        if (dist(_rx, _ry, _hx, _hy) <= HOLD_DP) return;
        // The offset takes up the move, so the filter's input continues from the locked point.
        _hold = false;
        // With the anchor at 100, no earlier offset and the finger at 102, the offset becomes 2
        // and the input is again 100.
        _ox += _rx - _hx;
        _oy += _ry - _hy;
    } else if (_still(now)) {
        return;
    }
    const double ix = _rx - _ox;
    const double iy = _ry - _oy;
    const double ad = _alpha(D_CUTOFF, dt);
    // The derivative is taken against the filtered value, not the previous raw sample.
    _vx = ad * (ix - x) / dt + (1.0 - ad) * _vx;
    _vy = ad * (iy - y) / dt + (1.0 - ad) * _vy;
    const double a = _alpha(MIN_CUTOFF + BETA * std::sqrt(_vx * _vx + _vy * _vy), dt);
    x += a * (ix - x);
    y += a * (iy - y);
}

// Locks the filtered point when the window's samples lie close to their mean and its two halves
// have nearly the same mean. The second test catches slow drift: at 5 dp/s, sampled every 20 ms,
// the finger covers only 0.7 dp, yet the halves' means lie 0.4 dp apart and no lock follows.
bool Aim::_still(double now) {
    int n = 0;
    double sx = 0.0;
    double sy = 0.0;
    double earliest = now;
    for (const AimSample& s : _trail) {
        if (now - s.t > HOLD_MS) continue;
        ++n;
        sx += s.rx;
        sy += s.ry;
        earliest = std::min(earliest, s.t);
    }
    if (n < HOLD_MIN_SAMPLES || now - earliest < HOLD_SPAN * HOLD_MS) return false;
    const double mx = sx / n;
    const double my = sy / n;
    const double mid = (earliest + now) / 2.0;
    int n_old = 0;
    int n_new = 0;
    double ox = 0.0, oy = 0.0, nx = 0.0, ny = 0.0;
    for (const AimSample& s : _trail) {
        if (now - s.t > HOLD_MS) continue;
        if (dist(s.rx, s.ry, mx, my) > STILL_DP) return false;
        if (s.t < mid) {
            ++n_old;
            ox += s.rx;
            oy += s.ry;
        } else {
            ++n_new;
            nx += s.rx;
            ny += s.ry;
        }
    }
    if (n_old == 0 || n_new == 0) return false;
    const double hx = nx / n_new;
    const double hy = ny / n_new;
    if (dist(ox / n_old, oy / n_old, hx, hy) > DRIFT_DP) return false;
    _hold = true;
    _hx = hx;
    _hy = hy;
    x = hx - _ox;
    y = hy - _oy;
    _vx = _vy = 0.0;
    return true;
}

bool Aim::tick(double now) {
    if (!started || !precise || !std::isfinite(now)) return false;
    // The whole gap since the previous tick counts, however long.
    const double dt = _tick_t < 0.0 ? 0.0 : std::max(0.0, (now - _tick_t) / 1000.0);
    _tick_t = now;
    if (stage == 2) {
        focus = std::min(1.0, focus + dt / Feel::PRECISE.in);
        return false;
    }
    // A resting finger sends no samples.
    const double counted = now - _t < QUIET_MS ? speed : 0.0;
    // Filling from empty takes 1.5 s, draining from full 0.5 s, so a brief twitch costs only part
    // of the charge.
    if (counted < Feel::PRECISE.steady) {
        charge = std::min(1.0, charge + dt / Feel::PRECISE.hold);
    } else {
        charge = std::max(0.0, charge - DRAIN * dt / Feel::PRECISE.hold);
    }
    if (charge < 1.0) return false;
    stage = 2;
    return true;
}

// Restores the newest sample that is at least LIFT_MS old. With samples at 0, 20, 40 and 60 ms and
// a lift at 100 ms, that is the one at 40; without one that old, nothing changes.
void Aim::settle(double now) {
    const AimSample* keep = nullptr;
    for (std::size_t i = _trail.size(); i-- > 0;) {
        if (now - _trail[i].t >= LIFT_MS) {
            keep = &_trail[i];
            break;
        }
    }
    if (keep == nullptr) return;
    // A flick of LIFT_DP or more keeps the latest aim.
    if (dist(_rx, _ry, keep->rx, keep->ry) >= LIFT_DP) return;
    x = keep->x;
    y = keep->y;
    ax = keep->ax;
    ay = keep->ay;
}

// 10 dp/s and below give 0.2, 35 dp/s gives 0.6, and 60 dp/s and above give 1.
double Aim::gain(double v) {
    const double u = std::clamp((v - Feel::FINE.slow) / (Feel::FINE.fast - Feel::FINE.slow), 0.0, 1.0);
    return Feel::FINE.gain + (1.0 - Feel::FINE.gain) * smoothstep(u);
}

double Aim::gear() const {
    const double g = gain(speed);
    return g + (Feel::PRECISE.gear - g) * smoothstep(focus);
}
