// The fixed step: the body pass (spin, friction, stopping, moving, rails, pockets) in body order,
// then the pair pass over a < c. Every formula keeps the grouping the server's twin uses.
//
// What the step skips never changes a bit: a body that neither moves nor spins has nothing to do in
// the body pass, and the pocket models run only where a cheap test on the position says they can act.
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "physics/sim/sim.h"

namespace CarromEngine {

namespace {

// Below this speed (units/s) a body stops rather than creep.
constexpr double STOP_SPEED = 1.5;

void set_bit(std::vector<std::uint64_t>& bits, int i, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    std::uint64_t& word = bits[static_cast<std::size_t>(i) >> 6];
    word = on ? word | bit : word & ~bit;
}

}  // namespace

bool Sim::advance(std::int64_t n) {
    if (done) return true;
    _book();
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

void Sim::_book() {
    const int n = size();
    const std::size_t words = (ids.size() + 63) / 64;
    for (auto* v : {&_live, &_movers, &_spinners, &_wild}) v->assign(words, 0);
    _own.resize(ids.size());
    _n_live = _n_movers = 0;
    for (int i = 0; i < n; ++i) {
        _mark(i);
        _n_live += gone[i] == 0 ? 1 : 0;
        _n_movers += _moves(i) ? 1 : 0;
        _own[i] = {own_dec[i], drag[i], own_ew[i], r[i], own_spin[i] / r[i] * DT};
    }

    // The grid serves boards of up to 64 bodies; a radius that is not finite leaves none either.
    double max_r = 0.0;
    for (int i = 0; i < n; ++i) {
        max_r = std::fabs(r[i]) > max_r || !std::isfinite(r[i]) ? std::fabs(r[i]) : max_r;
    }
    _grid = words == 1 ? BodyGrid::over(W, max_r) : BodyGrid{};
    _columns.assign(static_cast<std::size_t>(_grid.cells + 2), 0);
    _rows.assign(static_cast<std::size_t>(_grid.cells + 2), 0);
    _cx.resize(ids.size());
    _cy.resize(ids.size());
    for (int i = 0; i < n; ++i) {
        _cx[i] = _cy[i] = -1;
        _file(i, true);
        _place(i);
    }

    _pocket_reach = pr;
    for (int i = 0; i < n; ++i) {
        for (double q : {_over_radius(i), tr[i]}) {
            if (q > _pocket_reach) _pocket_reach = q;
        }
    }
    // The cells a pocket reaches along each axis, cell() being monotone; a margin of a unit covers
    // the rounding of the reach's ends.
    _pocket_cells.assign(static_cast<std::size_t>(_grid.cells), 0);
    const auto span = [this](double p) {
        const double lo = p - _pocket_reach - 1.0;
        const double hi = p + _pocket_reach + 1.0;
        return std::pair{std::isfinite(lo) ? _grid.cell(lo) : 0, std::isfinite(hi) ? _grid.cell(hi) : _grid.cells - 1};
    };
    for (int p = 0; p < 4 && _grid.cells > 0; ++p) {
        if (std::isnan(pxs[p] + pys[p] + _pocket_reach)) continue;
        const auto [x0, x1] = span(pxs[p]);
        const auto [y0, y1] = span(pys[p]);
        const std::uint64_t rows = (~std::uint64_t{0} >> (63 - y1 + y0)) << y0;
        for (int k = x0; k <= x1; ++k) _pocket_cells[static_cast<std::size_t>(k)] |= rows;
    }
}

void Sim::_step() {
    // The flags never change within a shot; each mix gets a body pass of its own.
    if (real) {
        _moving = air ? _body_pass<true, true, true>() : _body_pass<true, true, false>();
    } else if (exact) {
        _moving = air ? _body_pass<true, false, true>() : _body_pass<true, false, false>();
    } else {
        _moving = air ? _body_pass<false, false, true>() : _body_pass<false, false, false>();
    }
    _pair_pass();
    if (frames && steps % every == 0) frames(time(), *this);
    if (!_moving) done = true;
}

void Sim::_event(const SimEvent& ev) {
    if (events) events->push_back(ev);
}

double Sim::_soft(double e, double vn) const {
    return e - e_soft * (vn < v_soft ? vn / v_soft : 1.0);
}

bool Sim::_moves(int i) const {
    return (_movers[static_cast<std::size_t>(i) >> 6] >> (i & 63) & 1U) != 0;
}

// Body i's bits from its present values.
void Sim::_mark(int i) {
    const bool live = gone[i] == 0;
    set_bit(_live, i, live);
    set_bit(_movers, i, live && (vx[i] != 0.0 || vy[i] != 0.0));
    set_bit(_spinners, i, live && real && w[i] != 0.0);
}

// Adds body i to, or takes it from, the bodies without a cell, or the columns and rows next to
// its cell's.
void Sim::_file(int i, bool in) {
    if (_cx[i] < 0) {
        set_bit(_wild, i, in);
        return;
    }
    const std::uint64_t bit = std::uint64_t{1} << i;
    for (std::uint64_t* near : {&_columns[static_cast<std::size_t>(_cx[i])], &_rows[static_cast<std::size_t>(_cy[i])]}) {
        for (int j = 0; j < 3; ++j) near[j] = in ? near[j] | bit : near[j] & ~bit;
    }
}

// Whether a centre may be within reach of a pocket: false rules every pocket model's test out.
bool Sim::_near_pocket(double px, double py) const {
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(px - pxs[k]) < _pocket_reach && std::fabs(py - pys[k]) < _pocket_reach) return true;
    }
    return false;
}

// The same from the centre's cell, where it has one.
inline bool Sim::_near_pocket(int cx, int cy, double px, double py) const {
    if (cx < 0 || cy < 0) return _near_pocket(px, py);
    return (_pocket_cells[static_cast<std::size_t>(cx)] >> cy & 1U) != 0;
}

// Only bodies that move or spin have anything to do; the rest keep their values and their bits.
// True when a body moved.
template <bool EXACT, bool REAL, bool AIR>
bool Sim::_body_pass() {
    double* const pw = w.data();
    const double* const pvx = vx.data();
    const double* const pvy = vy.data();
    const Own* const own = _own.data();
    bool moved = false;
    _n_movers = 0;
    for (std::size_t word = 0; word < _live.size(); ++word) {
        std::uint64_t movers = 0;
        std::uint64_t spinners = 0;
        std::uint64_t dropped = 0;
        for (std::uint64_t todo = _movers[word] | _spinners[word]; todo != 0; todo &= todo - 1) {
            const int b = std::countr_zero(todo);
            const int i = static_cast<int>(word * 64) + b;
            if (REAL && pw[i] != 0.0) {
                const double dw = own[i].spin_dt;
                if (pw[i] > dw) {
                    pw[i] = pw[i] - dw;
                } else if (pw[i] < -dw) {
                    pw[i] = pw[i] + dw;
                } else {
                    pw[i] = 0.0;
                }
            }
            const double sp2 = pvx[i] * pvx[i] + pvy[i] * pvy[i];
            const std::uint64_t bit = std::uint64_t{1} << b;
            if (sp2 != 0.0) {
                moved = _move_body<EXACT, REAL, AIR>(i, sp2) || moved;
                if (gone[i] != 0) {
                    dropped |= bit;
                    --_n_live;
                    continue;
                }
            }
            if (pvx[i] != 0.0 || pvy[i] != 0.0) {
                movers |= bit;
                ++_n_movers;
            }
            if (REAL && pw[i] != 0.0) spinners |= bit;
        }
        _movers[word] = movers;
        _spinners[word] = spinners;
        _live[word] &= ~dropped;
    }
    return moved;
}

// One body with speed squared sp2 > 0; true when it moved rather than stopped. A moved body takes its
// new cell.
template <bool EXACT, bool REAL, bool AIR>
[[gnu::always_inline]] inline bool Sim::_move_body(int i, double sp2) {
    const Own& own = _own[i];
    const double sp = std::sqrt(sp2);
    const double ns = AIR ? sp - (own.dec + own.drag * sp2) * DT : sp - own.dec * DT;
    if (ns <= STOP_SPEED) {
        vx[i] = 0.0;
        vy[i] = 0.0;
        _stop_test(i);
        return false;
    }
    double nvx = vx[i] / sp * ns;
    double nvy = vy[i] / sp * ns;
    double nx = x[i] + nvx * DT;
    double ny = y[i] + nvy * DT;

    int cx = _grid.cell(nx);
    int cy = _grid.cell(ny);
    bool near = _near_pocket(cx, cy, nx, ny);
    double ew = own.ew;
    double es = e_side;
    bool caught = false;
    if (EXACT && near && _mouth_test(i, nx, ny)) {
        ew = e_hole;
        es = e_hole_side;
        caught = true;
    }
    double j = 0.0;
    if (caught && v3) {
        j = _jump_share(i, ns);
        ew = ew + (own.ew - ew) * j;
        es = es + (e_side - es) * j;
    }
    const double ri = own.r;
    if (nx < ri || nx > W - ri || ny < ri || ny > W - ri) {
        // Copies, so that the common path keeps its values in registers.
        double bx = nx;
        double by = ny;
        double bvx = nvx;
        double bvy = nvy;
        ws[i] = static_cast<std::int32_t>(steps);
        _rails(i, bx, by, bvx, bvy, ew, es, caught);
        if (j > 0.0) fall[i] = fall[i] * (1.0 - j);
        nx = bx;
        ny = by;
        nvx = bvx;
        nvy = bvy;
        cx = _grid.cell(nx);
        cy = _grid.cell(ny);
        near = _near_pocket(cx, cy, nx, ny);
    }
    x[i] = nx;
    y[i] = ny;
    vx[i] = nvx;
    vy[i] = nvy;
    // Away from every pocket a body that was over none has nothing for the pocket step to do.
    if (near || fall[i] > 0.0) _pocket_step(i, ns);
    if (gone[i] == 0) _place(i, cx, cy);
    return true;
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

}  // namespace CarromEngine
