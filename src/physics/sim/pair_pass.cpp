// The pair pass: every pair a < c of live bodies in body order, each seeing the changes of the pairs
// before it. Only the pairs that could be resolved are tested: two resting bodies never are, and two
// bodies in cells apart cannot overlap.
#include <bit>
#include <cmath>

#include "physics/sim/sim.h"

namespace CarromEngine {

// The grid's single words as the pass reads them, through data pointers taken once: nothing in the
// pass resizes those arrays.
struct Sim::GridView {
    const std::uint64_t* movers;
    const std::uint64_t* columns;
    const std::uint64_t* rows;
    const std::uint64_t* wild;
    const std::int32_t* cx;
    const std::int32_t* cy;
    std::uint64_t live;

    // The bodies in the nine cells around a's and those without a cell, or all when a has none.
    std::uint64_t near(int a) const {
        return cx[a] < 0 ? live : (columns[cx[a] + 1] & rows[cy[a] + 1]) | wild[0];
    }
    // The bodies a may be resolved with: the live ones, or only the moving ones while a rests.
    std::uint64_t others(int a) const { return (movers[0] >> a & 1U) != 0 ? live : movers[0]; }
};

// Row a tests the later bodies near it that it may be resolved with, so a resting body without a
// later mover near it has no row to test. Finding those rows costs a little for each mover, which
// pays while most bodies rest. A resolved pair moves both bodies and may set either moving or still,
// so the rows still to come are asked for again.
void Sim::_pair_pass() {
    if (_grid.cells == 0) {
        _pair_pass_plain();
        return;
    }
    const GridView g = _grid_view();
    const bool sift = 2 * _n_movers <= _n_live;
    const auto pending = [g, sift](int from) {
        std::uint64_t out = sift ? g.movers[0] : g.live;
        for (std::uint64_t ms = sift ? g.movers[0] : 0; ms != 0; ms &= ms - 1) {
            const int m = std::countr_zero(ms);
            out |= g.near(m) & ((std::uint64_t{1} << m) - 1);
        }
        return out & g.live & (~std::uint64_t{0} << from);
    };
    for (std::uint64_t as = pending(0); as != 0; as &= as - 1) {
        const int a = std::countr_zero(as);
        const std::uint64_t todo = g.near(a) & g.others(a) & (~std::uint64_t{1} << a);
        if (todo != 0 && _pair_row(a, todo)) as = pending(a + 1) | (std::uint64_t{1} << a);
    }
}

Sim::GridView Sim::_grid_view() const {
    return {_movers.data(), _columns.data(), _rows.data(), _wild.data(), _cx.data(), _cy.data(), _live[0]};
}

// Row a's pairs with the bodies of todo, in body order; true when one was resolved.
bool Sim::_pair_row(int a, std::uint64_t todo) {
    const double* const px = x.data();
    const double* const py = y.data();
    const double* const radius = r.data();
    double xa = px[a];
    double ya = py[a];
    const double ra = radius[a];
    bool resolved = false;
    while (todo != 0) {
        const int c = std::countr_zero(todo);
        todo &= todo - 1;
        ++pair_tests;
        if (!overlaps(px[c] - xa, py[c] - ya, ra + radius[c])) continue;
        _resolve(a, c);
        resolved = true;
        xa = px[a];
        ya = py[a];
        const GridView g = _grid_view();
        todo = g.near(a) & g.others(a) & (~std::uint64_t{1} << c);
    }
    return resolved;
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
