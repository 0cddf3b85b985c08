/*
 * Turns a board, a shot and its options into a ready-to-run simulation and reads the outcome back.
 * The setup checks the input, copies the physics figures and lays the bodies out in parallel
 * arrays, one slot each, with the coins still on the board first and the striker last. The run
 * then advances fixed steps until the simulation reports that it is done, and the result is
 * gathered from the same arrays, relying on the striker's last place. A refused shot passes
 * through the same path, but holds the striker alone and is done from the start.
 */
#include <cmath>

#include "physics/launch.h"
#include "physics/rounding.h"
#include "physics/sim/sim.h"

namespace CarromEngine {

namespace {

// Room for a busy shot's events, so that the step rarely grows the caller's list.
constexpr std::size_t EVENT_RESERVE = 512;

bool finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

Check check_inputs(std::span<const BoardCoin> coins, Point start, Point aim, double power,
                   const SimSetup& o) {
    if (!finite(start)) return Check{"start is not finite"};
    if (!finite(aim)) return Check{"aim is not finite"};
    if (!std::isfinite(power)) return Check{"power is not finite"};
    // A radius of 0 passes, because start_sim reads it as the board's own striker radius.
    if (!std::isfinite(o.force) || !std::isfinite(o.rs) || o.rs < 0.0) return Check{"gear is not finite"};
    for (const BoardCoin& c : coins) {
        // Pocketed coins are skipped here as they are in start_sim, so their stale positions
        // cannot refuse a shot.
        if (!c.in && !finite({c.x, c.y})) return Check{"coin " + std::to_string(c.id) + " is not finite"};
    }
    return {};
}

// T is deduced from both the vector and the value, so the two must match exactly; hence the typed
// zero for the gone flags.
template <typename T>
void fill(std::vector<T>& v, std::size_t n, T value) {
    v.assign(n, value);
}

}  // namespace

std::string_view kind_name(SimEvent::Kind kind) {
    switch (kind) {
        case SimEvent::Kind::WALL:
            return "wall";
        case SimEvent::Kind::HIT:
            return "hit";
        case SimEvent::Kind::POCKET:
            return "pocket";
        case SimEvent::Kind::LIP:
            return "lip";
        case SimEvent::Kind::FLICK:
            return "flick";
    }
    return "wall";
}

Sim start_sim(std::span<const BoardCoin> coins, Point start, Point aim, double power, const SimSetup& o) {
    Sim s;
    s.refused = check_inputs(coins, start, aim, power, o);

    s.real = o.real;
    // The flags widen one way: real brings exact, v4 brings v3, and v3 brings rattle.
    s.exact = o.exact || o.real;
    s.air = o.air;
    s.v4 = o.v4;
    s.v3 = o.v3 || o.v4;
    s.rattle = o.rattle || s.v3;

    const PhysicsTable& table = o.table ? *o.table : TABLE;
    const PhysicsParams p = physics(table);
    s.decel = p.decel;
    s.spin_decel = p.spin;
    s.decel_s = p.decel_s;
    s.spin_decel_s = p.spin_s;
    s.e_wall = p.e_wall;
    s.e_wall_s = p.e_wall_s;
    s.e_side = p.e_side;
    s.mu_rail = p.mu_rail;
    s.e_hole = p.e_hole;
    s.e_hole_side = p.e_hole_side;
    s.t_fall = p.t_fall;
    s.t_fall_s = p.t_fall_s;
    s.in_s = p.in_s;
    s.e_cc = p.e_cc;
    s.e_sc = p.e_sc;
    s.mu_cc = p.mu_cc;
    s.mu_sc = p.mu_sc;
    s.e_soft = p.e_soft;
    s.v_soft = p.v_soft;
    s.frames = o.frames;
    // The step takes the step count modulo this number, so it must never be 0.
    s.every = o.every > 0 ? o.every : 4;
    s.events = o.events;

    const BoardGeo& geo = o.geo;
    const double rs = o.rs != 0.0 ? o.rs : geo.RS;
    s.pr = geo.PR;
    for (int k = 0; k < 4; ++k) {
        s.pxs[k] = geo.POCKETS[k][0];
        s.pys[k] = geo.POCKETS[k][1];
    }

    // A refused shot keeps the board out of the simulation, so that nothing is written back from it.
    std::size_t n = 1;
    if (s.refused.ok()) {
        // Starts from 1 for the striker: 19 coins with 4 of them in give 16 bodies.
        for (const BoardCoin& c : coins) n += c.in ? 0 : 1;
    }
    fill(s.ids, n, 0);
    fill(s.ks, n, 'w');
    for (auto* v : {&s.x, &s.y, &s.vx, &s.vy, &s.r, &s.m, &s.w, &s.fall, &s.drag, &s.own_dec, &s.own_spin,
                    &s.own_ew, &s.dz, &s.tr}) {
        fill(*v, n, 0.0);
    }
    fill(s.gone, n, std::uint8_t{0});
    // Sized here, so that the step allocates nothing.
    const std::size_t words = (n + 63) / 64;
    // One bit per body in 64-bit words, rounded up: 64 bodies need one word, 65 need two.
    for (auto* v : {&s._live, &s._movers, &s._spinners, &s._wild}) v->resize(words);
    s._own.resize(n);
    // A cell of -1 means that the body is not in the grid yet.
    fill(s._cx, n, -1);
    fill(s._cy, n, -1);
    // Room for the finest grid, so that no call of advance allocates.
    for (auto* v : {&s._columns, &s._rows, &s._edge_cells}) v->reserve(BodyGrid::MAX_CELLS + 2);
    fill(s.hole, n, 0);
    fill(s.ws, n, 0);

    std::size_t i = 0;
    if (s.refused.ok()) {
        for (const BoardCoin& c : coins) {
            if (c.in) continue;
            s.ids[i] = c.id;
            s.ks[i] = c.k;
            s.x[i] = c.x;
            s.y[i] = c.y;
            s.r[i] = geo.R;
            s.m[i] = 1.0;
            ++i;
        }
    }

    // After the coins, i is the last slot, or slot 0 when the shot was refused.
    s.ids[i] = STRIKER_ID;
    s.ks[i] = STRIKER_KIND;
    s.r[i] = rs;
    s.m[i] = p.mass_s;
    if (s.refused.ok()) {
        // Only the direction of aim counts: (3, 4) has length 5, so a speed of 100 becomes (60,
        // 80). A zero aim is divided by 1 and leaves the striker at rest.
        double ln = std::sqrt(aim.x * aim.x + aim.y * aim.y);
        if (ln == 0.0) ln = 1.0;
        const double v = speed(power, o.force, top(table), soft(table));
        s.x[i] = start.x;
        s.y[i] = start.y;
        s.vx[i] = aim.x / ln * v;
        s.vy[i] = aim.y / ln * v;
    } else {
        // A coordinate that is not finite becomes the middle of the board, so the result still
        // holds a finite position.
        s.x[i] = std::isfinite(start.x) ? start.x : W / 2.0;
        s.y[i] = std::isfinite(start.y) ? start.y : W / 2.0;
        s.done = true;
    }

    if (s.v4) {
        s.t_fall = DIP_IN;
        s.t_fall_s = DIP_IN_S;
        for (std::size_t b = 0; b < n; ++b) {
            // With a pocket radius of 5 and a body radius of 3 this gives 4; a body at least as
            // wide as the pocket gets 0 rather than the root of a negative number.
            const double sq = s.pr * s.pr - s.r[b] * s.r[b];
            s.tr[b] = sq > 0.0 ? std::sqrt(sq) : 0.0;
        }
    }

    for (std::size_t b = 0; b < n; ++b) {
        const bool striker = s.ids[b] == STRIKER_ID;
        s.drag[b] = drag(table, s.r[b], striker);
        const std::optional<SideParams>& side = s.ks[b] == 'w'   ? p.side_w
                                                : s.ks[b] == 'b' ? p.side_b
                                                                 : std::nullopt;
        // The striker is tested first, then a colour's own figures, then the shared coin figures.
        // These slots must be filled before the first advance, which copies them into its per-body
        // records.
        if (striker) {
            s.own_dec[b] = p.decel_s;
            s.own_spin[b] = p.spin_s;
            s.own_ew[b] = p.e_wall_s;
        } else if (side) {
            s.own_dec[b] = side->decel;
            s.own_spin[b] = side->spin;
            s.own_ew[b] = side->e_wall;
        } else {
            s.own_dec[b] = p.decel;
            s.own_spin[b] = p.spin;
            s.own_ew[b] = p.e_wall;
        }
    }

    // Caps the number of steps, so that a shot that never settles still ends.
    s.max_steps = static_cast<std::int64_t>(js_round(MAX_T / DT));
    s.fell.reserve(n);
    // Added to the present size, since the step appends to whatever the caller's list already
    // holds.
    if (s.events) s.events->reserve(s.events->size() + EVENT_RESERVE);
    return s;
}

SimResult Sim::result() const {
    SimResult out;
    out.bodies.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        out.bodies.push_back(
            SimBody{ids[i], ks[i], x[i], y[i], vx[i], vy[i], r[i], m[i], gone[i] != 0, fall[i], w[i]});
    }
    out.fell = fell;
    out.striker = out.bodies.back();
    out.hits = hits;
    out.time = time();
    return out;
}

double Sim::time() const {
    // Multiplied rather than summed step by step, so rounding errors do not pile up.
    return static_cast<double>(steps) * DT;
}

SimResult simulate(std::span<const BoardCoin> coins, Point start, Point aim, double power,
                   const SimSetup& opts) {
    Sim sim = start_sim(coins, start, aim, power, opts);
    // The count only sets how many steps run per call; the loop ends when the bodies rest or the
    // step cap is reached.
    while (!sim.advance(100000)) {
    }
    return sim.result();
}

bool _exact(const MatchState& s) {
    return s.exact;
}

bool _exact(const MatchState* s) {
    return s != nullptr && s->exact;
}

SimSetup _sim_opts(const MatchState& s, const ShotOptions& o) {
    SimSetup u;
    u.geo = geo_of(s);
    u.exact = _exact(s);
    u.rs = rs_of(s);
    u.force = o.force;
    // A negative value passes through here and becomes 4 in start_sim.
    u.every = o.every != 0 ? o.every : 4;
    u.real = s.real;
    u.air = s.air;
    u.rattle = s.size == "club2";
    u.v3 = s.size == "club3";
    u.v4 = s.size == "club4";
    if (s.table) u.table = *s.table;
    u.frames = o.frames;
    u.events = o.events;
    return u;
}

}  // namespace CarromEngine
