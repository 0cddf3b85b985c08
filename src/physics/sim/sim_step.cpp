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
        _own[i] = {own_dec[i], drag[i], own_spin[i] / r[i] * DT, own_ew[i]};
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
    // The cells a pocket reaches along each axis, cell() being monotone, and the cells not wholly
    // inside the rail lines of the biggest body; a margin of a unit covers the rounding of the ends.
    _edge_cells.assign(static_cast<std::size_t>(_grid.cells), 0);
    const auto span = [this](double from, double to) {
        return std::pair{std::isfinite(from) ? _grid.cell(from) : 0,
                         std::isfinite(to) ? _grid.cell(to) : _grid.cells - 1};
    };
    const auto rows = [](int from, int to) { return (~std::uint64_t{0} >> (63 - to + from)) << from; };
    if (_grid.cells > 0) {
        const auto [in0, in1] = span(max_r + 1.0, W - max_r - 1.0);
        for (int k = 0; k < _grid.cells; ++k) {
            const bool inside = k > in0 && k < in1;
            _edge_cells[static_cast<std::size_t>(k)] = inside ? ~rows(in0 + 1, in1 - 1) : ~std::uint64_t{0};
        }
    }
    for (int p = 0; p < 4 && _grid.cells > 0; ++p) {
        if (std::isnan(pxs[p] + pys[p] + _pocket_reach)) continue;
        const auto [x0, x1] = span(pxs[p] - _pocket_reach - 1.0, pxs[p] + _pocket_reach + 1.0);
        const auto [y0, y1] = span(pys[p] - _pocket_reach - 1.0, pys[p] + _pocket_reach + 1.0);
        if (x1 < x0 || y1 < y0) continue;  // a negative reach: no pocket test can pass
        for (int k = x0; k <= x1; ++k) _edge_cells[static_cast<std::size_t>(k)] |= rows(y0, y1);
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
    for (std::uint64_t* near :
         {&_columns[static_cast<std::size_t>(_cx[i])], &_rows[static_cast<std::size_t>(_cy[i])]}) {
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

// Whether centres in cell (cx, cy) are clear of every rail line and every pocket's reach.
inline bool Sim::_plain_cell(int cx, int cy) const {
    return cx >= 0 && cy >= 0 && (_edge_cells[static_cast<std::size_t>(cx)] >> cy & 1U) == 0;
}

// Only bodies that move or spin have anything to do; the rest keep their values and their bits. A
// moving body is visited whether it spins or not, so the spinners are kept only among the others
// (the pair pass sets both bits of the bodies it changes). True when a body moved.
template <bool EXACT, bool REAL, bool AIR>
bool Sim::_body_pass() {
    double* const pw = w.data();
    const double* const pvx = vx.data();
    const double* const pvy = vy.data();
    const Own* const own = _own.data();
    bool moved = false;
    int n_movers = 0;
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
            const double vxi = pvx[i];
            const double vyi = pvy[i];
            const double sp2 = vxi * vxi + vyi * vyi;
            const std::uint64_t bit = std::uint64_t{1} << b;
            Moved m = Moved::STOPPED;
            if (sp2 != 0.0) {
                m = _move_body<EXACT, REAL, AIR>(i, vxi, vyi, sp2);
                moved = moved || m >= Moved::MOVED;
                if (m == Moved::DROPPED || m == Moved::STOPPED_DROPPED) {
                    dropped |= bit;
                    --_n_live;
                    continue;
                }
            }
            if (m == Moved::MOVING || pvx[i] != 0.0 || pvy[i] != 0.0) {
                movers |= bit;
                ++n_movers;
            } else if (REAL && pw[i] != 0.0) {
                spinners |= bit;
            }
        }
        _movers[word] = movers;
        _spinners[word] = spinners;
        _live[word] &= ~dropped;
    }
    _n_movers = n_movers;
    return moved;
}

// One body with velocity (vxi, vyi) and its square sp2 > 0. A body that moved and stayed takes its
// new cell.
template <bool EXACT, bool REAL, bool AIR>
[[gnu::always_inline]] inline Sim::Moved Sim::_move_body(int i, double vxi, double vyi, double sp2) {
    const Own& own = _own[i];
    const double sp = std::sqrt(sp2);
    const double ns = AIR ? sp - (own.dec + own.drag * sp2) * DT : sp - own.dec * DT;
    if (ns <= STOP_SPEED) {
        vx[i] = 0.0;
        vy[i] = 0.0;
        _stop_test(i);
        return gone[i] == 0 ? Moved::STOPPED : Moved::STOPPED_DROPPED;
    }
    double nvx = vxi / sp * ns;
    double nvy = vyi / sp * ns;
    double nx = x[i] + nvx * DT;
    double ny = y[i] + nvy * DT;
    int cx = _grid.cell(nx);
    int cy = _grid.cell(ny);
    if (_plain_cell(cx, cy)) {
        // No pocket model and no rail can act here, so only a body leaving a pocket's reach with
        // some fall left has more to do. The larger part of the velocity is at least 0.7 * ns, so
        // the body still moves.
        x[i] = nx;
        y[i] = ny;
        vx[i] = nvx;
        vy[i] = nvy;
        if (fall[i] > 0.0) {
            _pocket_step(i, ns);
            if (gone[i] != 0) return Moved::DROPPED;
            _place(i, cx, cy);
            return Moved::MOVED;
        }
        _move_to(i, cx, cy);
        return Moved::MOVING;
    }
    // Copies, so that the plain path keeps its values in registers.
    double bx = nx;
    double by = ny;
    double bvx = nvx;
    double bvy = nvy;
    if (_edge_step<EXACT>(i, ns, bx, by, bvx, bvy)) {
        cx = _grid.cell(bx);
        cy = _grid.cell(by);
    }
    x[i] = bx;
    y[i] = by;
    vx[i] = bvx;
    vy[i] = bvy;
    if (_near_pocket(bx, by) || fall[i] > 0.0) {
        _pocket_step(i, ns);
        if (gone[i] != 0) return Moved::DROPPED;
    }
    _place(i, cx, cy);
    return Moved::MOVED;
}

// The mouth, the jump and the rails of a moving body's new centre (nx, ny) and velocity; true when a
// rail moved them.
template <bool EXACT>
[[gnu::noinline]] bool Sim::_edge_step(int i, double ns, double& nx, double& ny, double& nvx, double& nvy) {
    double ew = _own[i].ew;
    double es = e_side;
    bool caught = false;
    if (EXACT && _near_pocket(nx, ny) && _mouth_test(i, nx, ny)) {
        ew = e_hole;
        es = e_hole_side;
        caught = true;
    }
    double j = 0.0;
    if (caught && v3) {
        j = _jump_share(i, ns);
        ew = ew + (_own[i].ew - ew) * j;
        es = es + (e_side - es) * j;
    }
    const double ri = r[i];
    if (!(nx < ri || nx > W - ri || ny < ri || ny > W - ri)) return false;
    ws[i] = static_cast<std::int32_t>(steps);
    _rails(i, nx, ny, nvx, nvy, ew, es, caught);
    if (j > 0.0) fall[i] = fall[i] * (1.0 - j);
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
