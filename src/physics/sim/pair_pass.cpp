// The pair pass: every pair a < c of live bodies in body order, each seeing the changes of the pairs
// before it. Only the pairs that could be resolved are tested: two resting bodies never are, and two
// bodies in cells apart cannot overlap.
#include <bit>
#include <cmath>

#include "physics/sim/sim.h"

namespace CarromEngine {

void Sim::_pair_pass() {
    if (_grid.cells == 0) {
        _pair_pass_plain();
        return;
    }
    // Row a tests the later live bodies in the nine cells around a's and those without a cell, or
    // all of them when a has none; only the moving ones while a rests. A resolved pair moves both
    // bodies and may set a moving or still, so the row asks for a's neighbours again. Nothing here
    // resizes the arrays whose data it holds.
    const std::uint64_t* const movers = _movers.data();
    const std::uint64_t* const columns = _columns.data();
    const std::uint64_t* const rows = _rows.data();
    const std::int32_t* const cx = _cx.data();
    const std::int32_t* const cy = _cy.data();
    const double* const px = x.data();
    const double* const py = y.data();
    const double* const radius = r.data();
    const std::uint64_t live = _live[0];
    const auto neighbours = [&](int a) {
        const std::uint64_t others = (movers[0] >> a & 1U) != 0 ? live : movers[0];
        if (cx[a] < 0) return others;
        const std::uint64_t* const col = columns + cx[a];
        const std::uint64_t* const row = rows + cy[a];
        return (((col[0] | col[1] | col[2]) & (row[0] | row[1] | row[2])) | _wild[0]) & others;
    };
    std::int64_t tests = 0;
    for (std::uint64_t as = live; as != 0; as &= as - 1) {
        const int a = std::countr_zero(as);
        const std::uint64_t later = ~std::uint64_t{1} << a;
        std::uint64_t todo = neighbours(a) & later;
        while (todo != 0) {
            const int c = std::countr_zero(todo);
            todo &= todo - 1;
            ++tests;
            if (!overlaps(px[c] - px[a], py[c] - py[a], radius[a] + radius[c])) continue;
            _resolve(a, c);
            todo = neighbours(a) & (~std::uint64_t{1} << c);
        }
    }
    pair_tests += tests;
}

// Every pair of a row meets the overlap test, for boards too big for the grid's single words.
void Sim::_pair_pass_plain() {
    const int n = size();
    for (int a = 0; a < n; ++a) {
        if (gone[a] != 0) continue;
        for (int c = a + 1; c < n; ++c) {
            if (gone[c] != 0 || (!_moves(a) && !_moves(c))) continue;
            ++pair_tests;
            if (overlaps(x[c] - x[a], y[c] - y[a], r[a] + r[c])) _resolve(a, c);
        }
    }
}

void Sim::_resolve(int a, int c) {
    const double dx = x[c] - x[a];
    const double dy = y[c] - y[a];
    const double rr = r[a] + r[c];
    _pair(a, c, dx, dy, rr, dx * dx + dy * dy);
    _mark(a);
    _mark(c);
    _place(a);
    _place(c);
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
