// The fixed step: the body pass (spin, friction, stopping, moving, rails, pockets) in body order,
// then the pair pass over a < c. Every formula keeps the grouping the server's twin uses.
#include <cmath>

#include "physics/sim/sim.h"

namespace CarromEngine {

namespace {

// Below this speed (units/s) a body stops rather than creep.
constexpr double STOP_SPEED = 1.5;

}  // namespace

bool Sim::advance(std::int64_t n) {
    if (done) return true;
    for (std::int64_t k = 0; k < n; ++k) {
        const bool may = steps < max_steps;
        ++steps;
        if (!may) {
            done = true;
            break;
        }
        _step();
        if (done) break;
    }
    if (done && frames) frames(time(), *this);
    return done;
}

void Sim::_step() {
    _moving = false;
    const int n = size();
    for (int i = 0; i < n; ++i) {
        if (gone[i] == 0) _move_body(i);
    }
    // The pair tests that find nothing are most of a step's work: they stay in this loop, and only
    // overlapping pairs go on to be resolved (which may move and turn a, so its values are read again).
    for (int a = 0; a < n; ++a) {
        if (gone[a] != 0) continue;
        bool a_rests = vx[a] == 0.0 && vy[a] == 0.0;
        double xa = x[a];
        double ya = y[a];
        const double ra = r[a];
        for (int c = a + 1; c < n; ++c) {
            // The overlap test first: it is nearly always false, so it predicts well, and a dropped
            // body keeps finite values for it.
            const double dx = x[c] - xa;
            const double dy = y[c] - ya;
            const double rr = ra + r[c];
            const double d2 = dx * dx + dy * dy;
            if (d2 >= rr * rr || d2 == 0.0) continue;
            if (gone[c] != 0) continue;
            if (a_rests && vx[c] == 0.0 && vy[c] == 0.0) continue;
            _pair(a, c, dx, dy, rr, d2);
            a_rests = vx[a] == 0.0 && vy[a] == 0.0;
            xa = x[a];
            ya = y[a];
        }
    }
    if (frames && steps % every == 0) frames(time(), *this);
    if (!_moving) done = true;
}

void Sim::_event(const SimEvent& ev) {
    if (events) events->push_back(ev);
}

double Sim::_soft(double e, double vn) const {
    return e - e_soft * (vn < v_soft ? vn / v_soft : 1.0);
}

void Sim::_move_body(int i) {
    if (real && w[i] != 0.0) {
        const double dw = own_spin[i] / r[i] * DT;
        if (w[i] > dw) {
            w[i] = w[i] - dw;
        } else if (w[i] < -dw) {
            w[i] = w[i] + dw;
        } else {
            w[i] = 0.0;
        }
    }
    const double sp2 = vx[i] * vx[i] + vy[i] * vy[i];
    if (sp2 == 0.0) return;
    const double sp = std::sqrt(sp2);
    const double ns = air ? sp - (own_dec[i] + drag[i] * sp2) * DT : sp - own_dec[i] * DT;
    if (ns <= STOP_SPEED) {
        vx[i] = 0.0;
        vy[i] = 0.0;
        _stop_test(i);
        return;
    }
    double nvx = vx[i] / sp * ns;
    double nvy = vy[i] / sp * ns;
    double nx = x[i] + nvx * DT;
    double ny = y[i] + nvy * DT;
    _moving = true;

    double ew = own_ew[i];
    double es = e_side;
    bool caught = false;
    if (exact && _mouth_test(i, nx, ny)) {
        ew = e_hole;
        es = e_hole_side;
        caught = true;
    }
    const double ri = r[i];
    if (nx < ri || nx > W - ri || ny < ri || ny > W - ri) ws[i] = static_cast<std::int32_t>(steps);
    double j = 0.0;
    if (caught && v3) {
        j = _jump_share(i, ns);
        ew = ew + (own_ew[i] - ew) * j;
        es = es + (e_side - es) * j;
    }
    _rails(i, nx, ny, nvx, nvy, ew, es, caught);
    if (j > 0.0 && ws[i] == steps) fall[i] = fall[i] * (1.0 - j);
    x[i] = nx;
    y[i] = ny;
    vx[i] = nvx;
    vy[i] = nvy;
    _pocket_step(i, ns);
}

// The test is on the position alone: a body beyond a rail line is turned back whichever way it moves.
// Left or else right first, then top or else bottom, so that a body in a corner meets both.
void Sim::_rails(int i, double& nx, double& ny, double& nvx, double& nvy, double ew, double es, bool caught) {
    const double ri = r[i];
    if (nx < ri) {
        _rail(i, -1.0, 0.0, nx, ny, nvx, nvy, ew, es, caught);
    } else if (nx > W - ri) {
        _rail(i, 1.0, 0.0, nx, ny, nvx, nvy, ew, es, caught);
    }
    if (ny < ri) {
        _rail(i, 0.0, -1.0, nx, ny, nvx, nvy, ew, es, caught);
    } else if (ny > W - ri) {
        _rail(i, 0.0, 1.0, nx, ny, nvx, nvy, ew, es, caught);
    }
}

// One rail with outward normal (rx, ry).
void Sim::_rail(int i, double rx, double ry, double& nx, double& ny, double& nvx, double& nvy, double ew,
                double es, bool caught) {
    const double ri = r[i];
    const bool across_x = rx != 0.0;
    const bool high = rx > 0.0 || ry > 0.0;
    double& pos = across_x ? nx : ny;
    double& across = across_x ? nvx : nvy;
    double& along = across_x ? nvy : nvx;
    const double vn = high ? across : -across;

    SimEvent ev{.e = SimEvent::Kind::WALL, .t = time(), .v = vn, .a = ids[i]};
    ev.x = across_x ? (high ? W : 0.0) : nx;
    ev.y = across_x ? ny : (high ? W : 0.0);
    _event(ev);

    const double e1 = real ? _soft(ew, vn) : ew;
    if (high) {
        pos = W - ri - (pos - (W - ri)) * e1;
    } else {
        pos = ri + (ri - pos) * e1;
    }
    if (real && !caught) {
        // Up to a third of the rim's skid is traded between travel along the rail and spin, limited by
        // Coulomb friction on the bounce's impulse.
        const double vx0 = nvx;
        const double vy0 = nvy;
        const double tx = -ry;
        const double ty = rx;
        const double skid = vx0 * tx + vy0 * ty + w[i] * ri;
        const double lim = mu_rail * (1.0 + e1) * vn;
        const double third = std::fabs(skid) / 3.0;
        // A body turned back while moving away from the rail has a negative limit: its size still
        // bounds the friction, which opposes the skid and never makes one.
        const double cap = std::fabs(lim);
        const double mag = cap < third ? cap : third;
        const double dv = skid > 0.0 ? -mag : mag;
        nvx = vx0 + dv * tx;
        nvy = vy0 + dv * ty;
        w[i] = w[i] + 2.0 * dv / ri;
    } else {
        along = along * es;
    }
    across = -across * e1;
}

// An overlapping pair, with the offset dx, dy from a to c, its square d2 and the sum of radii rr.
void Sim::_pair(int a, int c, double dx, double dy, double rr, double d2) {
    const double ia = 1.0 / m[a];
    const double ic = 1.0 / m[c];
    const bool striker = _is_striker(a) || _is_striker(c);
    const double e = striker ? e_sc : e_cc;
    const double mu = striker ? mu_sc : mu_cc;

    // Back-off: step both bodies back to the moment their rims touched, strike them there and carry
    // them on by the same time. Not next to a rail, whose bounce already moved one of them.
    if (exact && ws[a] != steps && ws[c] != steps) {
        const double dvx = vx[c] - vx[a];
        const double dvy = vy[c] - vy[a];
        const double vv = dvx * dvx + dvy * dvy;
        const double dp = dx * dvx + dy * dvy;
        const double tb = vv > 0.0 ? (dp + std::sqrt(dp * dp - vv * (d2 - rr * rr))) / vv : -1.0;
        if (tb > 0.0 && tb <= DT) {
            x[a] = x[a] - vx[a] * tb;
            y[a] = y[a] - vy[a] * tb;
            x[c] = x[c] - vx[c] * tb;
            y[c] = y[c] - vy[c] * tb;
            const double ex = x[c] - x[a];
            const double ey = y[c] - y[a];
            const double el = std::sqrt(ex * ex + ey * ey);
            const double tx = ex / el;
            const double ty = ey / el;
            const double rt = (vx[c] - vx[a]) * tx + (vy[c] - vy[a]) * ty;
            if (rt < 0.0) {
                _event({.e = SimEvent::Kind::HIT,
                        .t = time() - tb,
                        .x = x[a] + tx * r[a],
                        .y = y[a] + ty * r[a],
                        .v = -rt,
                        .a = ids[a],
                        .b = ids[c]});
                _impulse(a, c, tx, ty, rt, ia, ic, e, mu);
            }
            x[a] = x[a] + vx[a] * tb;
            y[a] = y[a] + vy[a] * tb;
            x[c] = x[c] + vx[c] * tb;
            y[c] = y[c] + vy[c] * tb;
            if (rt < 0.0) return;
            dx = x[c] - x[a];
            dy = y[c] - y[a];
            d2 = dx * dx + dy * dy;
            if (d2 >= rr * rr || d2 == 0.0) return;
        }
    }

    const double d = std::sqrt(d2);
    const double nx = dx / d;
    const double ny = dy / d;
    const double rel = (vx[c] - vx[a]) * nx + (vy[c] - vy[a]) * ny;
    const double push = (rr - d) / (ia + ic);
    x[a] = x[a] - nx * push * ia;
    y[a] = y[a] - ny * push * ia;
    x[c] = x[c] + nx * push * ic;
    y[c] = y[c] + ny * push * ic;
    if (rel < 0.0) {
        _event({.e = SimEvent::Kind::HIT,
                .t = time(),
                .x = x[a] + nx * r[a],
                .y = y[a] + ny * r[a],
                .v = -rel,
                .a = ids[a],
                .b = ids[c]});
        _impulse(a, c, nx, ny, rel, ia, ic, e, mu);
    }
}

// u is the closing speed along the normal (negative).
void Sim::_impulse(int a, int c, double nx, double ny, double u, double ia, double ic, double e, double mu) {
    if (real) e = _soft(e, -u);
    const double j = -(1.0 + e) * u / (ia + ic);
    vx[a] = vx[a] - j * ia * nx;
    vy[a] = vy[a] - j * ia * ny;
    vx[c] = vx[c] + j * ic * nx;
    vy[c] = vy[c] + j * ic * ny;
    ++hits;
    _moving = true;
    if (!real) return;
    // The rub: friction at the contact points, up to sticking and within Coulomb's limit.
    const double tx = -ny;
    const double ty = nx;
    const double vt = (vx[c] - vx[a]) * tx + (vy[c] - vy[a]) * ty - w[c] * r[c] - w[a] * r[a];
    const double stick = -vt / (3.0 * (ia + ic));
    const double lim = mu * j;
    const double jt = stick > lim ? lim : stick < -lim ? -lim : stick;
    vx[a] = vx[a] - jt * ia * tx;
    vy[a] = vy[a] - jt * ia * ty;
    vx[c] = vx[c] + jt * ic * tx;
    vy[c] = vy[c] + jt * ic * ty;
    w[a] = w[a] - 2.0 * jt * ia / r[a];
    w[c] = w[c] - 2.0 * jt * ic / r[c];
}

}  // namespace CarromEngine
