// The pocket models, layered by flag: plain (time over the pocket), rattle (a piece leaving a mouth
// half-fallen slows and may drop), tip (the fall grows with the depth over the hole, fast pieces keep
// the rail's bounce) and dip (the piece tips into the hole under gravity by its overhang).
#include <cmath>

#include "physics/sim/sim.h"

namespace CarromEngine {

int Sim::_pocket_within(double px, double py, double q) const {
    // A striker inset beyond the pocket's radius leaves it no circle, rather than the circle of the
    // negative radius's square.
    if (q < 0.0) return -1;
    for (int k = 0; k < 4; ++k) {
        const double dx = px - pxs[k];
        const double dy = py - pys[k];
        if (dx * dx + dy * dy < q * q) return k;
    }
    return -1;
}

// The circle within which a resting piece drops, and (outside the dip model) the one over which its
// fall grows.
double Sim::_over_radius(int i) const {
    return _is_striker(i) ? pr - in_s * r[i] : pr;
}

// The squared share of the fall, capped at 1; a limit of 0 counts as fully fallen.
double Sim::_fall_sq(int i) const {
    const double limit = _t_fall_of(i);
    if (!(limit > 0.0)) return 1.0;
    const double f = fall[i] / limit;
    const double sq = f * f;
    return sq > 1.0 ? 1.0 : sq;
}

void Sim::_drop(int i, int pocket, double v, bool moving, bool rattled) {
    if (events) {
        SimEvent ev{.e = SimEvent::Kind::POCKET,
                    .t = time(),
                    .x = pxs[pocket],
                    .y = pys[pocket],
                    .v = v,
                    .a = ids[i],
                    .p = pocket};
        if (moving) {
            ev.moving = true;
            ev.vx = vx[i];
            ev.vy = vy[i];
            ev.cx = x[i];
            ev.cy = y[i];
        }
        ev.rattle = rattled;
        events->push_back(ev);
    }
    gone[i] = 1;
    fell.push_back(PocketedPiece{ids[i], ks[i], pocket});
    if (moving) {
        vx[i] = 0.0;
        vy[i] = 0.0;
    }
}

void Sim::_stop_test(int i) {
    const int k = _pocket_within(x[i], y[i], v4 ? tr[i] : _over_radius(i));
    if (k >= 0) _drop(i, k, 0.0, false, false);
}

bool Sim::_mouth_test(int i, double nx, double ny) const {
    if (v4 && !(fall[i] > 0.0)) return false;
    return _pocket_within(nx, ny, pr) >= 0;
}

double Sim::_jump_share(int i, double ns) const {
    const double lo = v4 ? JUMP4_LO : JUMP_LO;
    const double hi = v4 ? JUMP4_HI : JUMP_HI;
    double q = (ns - lo) / (hi - lo);
    if (q <= 0.0) return 0.0;
    if (q > 1.0) q = 1.0;
    const double sq = _fall_sq(i);
    return (1.0 - sq) * (1.0 - sq) * q;
}

void Sim::_rattle_out(int i, double ns) {
    const double sq = _fall_sq(i);
    const double kept = 1.0 - RATTLE * sq;
    vx[i] = vx[i] * kept;
    vy[i] = vy[i] * kept;
    if (sq >= RATTLE_IN) {
        _drop(i, hole[i], ns * kept, true, true);
    } else {
        _lip(i, ns);
    }
}

void Sim::_lip(int i, double ns) {
    _event({.e = SimEvent::Kind::LIP, .t = time(), .x = x[i], .y = y[i], .v = ns, .a = ids[i]});
}

void Sim::_pocket_step(int i, double ns) {
    if (v4) {
        _dip_step(i, ns);
        return;
    }
    const double q = _over_radius(i);
    const int k = _pocket_within(x[i], y[i], q);
    if (k >= 0) {
        if (v3) {
            const double qx = x[i] - pxs[k];
            const double qy = y[i] - pys[k];
            const double dist = std::sqrt(qx * qx + qy * qy);
            const double tip = (q - dist) / (r[i] * TIP_IN);
            const double rate = tip > 1.0 ? 1.0 : tip < TIP_MIN ? TIP_MIN : tip;
            fall[i] = fall[i] + DT * rate;
        } else {
            fall[i] = fall[i] + DT;
        }
        hole[i] = k;
        if (fall[i] >= _t_fall_of(i)) _drop(i, k, ns, true, false);
    } else if (fall[i] > 0.0) {
        if (rattle) {
            _rattle_out(i, ns);
        } else {
            _lip(i, ns);
        }
        fall[i] = 0.0;
    }
}

void Sim::_dip_step(int i, double ns) {
    const int k = _pocket_within(x[i], y[i], pr);
    if (k < 0) {
        if (fall[i] > 0.0) {
            _rattle_out(i, ns);
            fall[i] = 0.0;
            dz[i] = 0.0;
        }
        return;
    }
    const double qx = x[i] - pxs[k];
    const double qy = y[i] - pys[k];
    const double dd = std::sqrt(qx * qx + qy * qy);
    const double ri = r[i];
    double acc = G_DIP;
    if (dd > pr - ri) {
        // ta: the signed distance from the centre to the chord where the rims cross, positive over the
        // hole. A centre over the hole tips in, one on the rim side is pushed back up.
        const double ta = (pr * pr - ri * ri - dd * dd) / (2.0 * dd);
        const double tf = ta * ta / (ri * ri / 4.0 + ta * ta);
        acc = ta > 0.0 ? G_DIP * tf : -G_DIP * tf;
    }
    dz[i] = dz[i] + acc * DT;
    fall[i] = fall[i] + dz[i] * DT;
    if (fall[i] <= 0.0) {
        fall[i] = 0.0;
        dz[i] = 0.0;
    }
    hole[i] = k;
    if (fall[i] >= _t_fall_of(i)) _drop(i, k, ns, true, false);
}

}  // namespace CarromEngine
