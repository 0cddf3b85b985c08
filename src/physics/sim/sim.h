#pragma once
// One shot's running simulation: flat per-body arrays stepped at 240 steps a second in a fixed
// order, so that every client and the server's twin reach the same bits.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "physics/board_geo.h"
#include "physics/input_check.h"
#include "physics/match_state.h"
#include "physics/physics_table.h"
#include "physics/sim/body_grid.h"

namespace CarromEngine {

inline constexpr int STRIKER_ID = -1;
inline constexpr char STRIKER_KIND = 's';

struct SimEvent {
    // FLICK is never made by the simulation: the shot playback adds one to its sound list.
    enum class Kind : std::uint8_t { WALL, HIT, POCKET, LIP, FLICK };

    Kind e = Kind::WALL;
    double t = 0.0;  // seconds from the shot's start
    double x = 0.0;  // wall: the point on the rail; hit: on a's rim; pocket: its centre; lip: the body
    double y = 0.0;
    double v = 0.0;  // speed into the rail, closing speed, or the body's speed
    int a = 0;       // body id; -1 the striker
    int b = 0;       // hit: the other body, later in body order
    int p = -1;      // pocket: 0 to 3
    // pocket, dropped while moving: its velocity and centre in that step.
    bool moving = false;
    double vx = 0.0;
    double vy = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    bool rattle = false;  // pocket: it rattled in from the mouth
    double power = 0.0;   // flick: the shot's power

    bool operator==(const SimEvent&) const = default;
};

// "wall", "hit", "pocket", "lip" or "flick".
std::string_view kind_name(SimEvent::Kind kind);

struct PocketedPiece {
    int id = 0;    // -1 the striker
    char k = 'w';  // 's' the striker
    int pocket = 0;

    bool operator==(const PocketedPiece&) const = default;
};

struct SimBody {
    int id = 0;
    char k = 'w';
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double r = 0.0;
    double m = 0.0;
    bool in = false;  // it dropped
    double fall = 0.0;
    double w = 0.0;

    bool operator==(const SimBody&) const = default;
};

struct SimResult {
    std::vector<SimBody> bodies;  // body order, dropped ones included
    std::vector<PocketedPiece> fell;
    SimBody striker;
    std::int64_t hits = 0;
    double time = 0.0;

    bool operator==(const SimResult&) const = default;
};

class Sim;
using SimFrames = std::function<void(double t, const Sim& sim)>;

struct SimSetup {
    BoardGeo geo = ICF;
    bool exact = false;
    bool real = false;  // implies exact
    bool air = false;
    bool rattle = false;
    bool v3 = false;                    // implies rattle
    bool v4 = false;                    // implies v3
    std::optional<PhysicsTable> table;  // absent: TABLE
    double rs = 0.0;                    // 0: the geometry's RS
    double force = 0.0;                 // 0: 1
    SimFrames frames;
    int every = 0;                            // 0: 4
    std::vector<SimEvent>* events = nullptr;  // appended to, never read
};

struct ShotOptions {
    std::vector<SimEvent>* events = nullptr;
    double force = 0.0;  // 0: 1
    SimFrames frames;
    int every = 0;  // 0: 4
};

class Sim {
  public:
    // Per body, in body order: the coins on the board in list order, then the striker.
    std::vector<std::int32_t> ids;
    std::vector<char> ks;
    std::vector<double> x, y, vx, vy, r, m, w;
    std::vector<double> fall;  // seconds over a pocket, or the dip depth in the dip model
    std::vector<std::uint8_t> gone;
    std::vector<std::int32_t> hole;  // the last pocket the body was over
    std::vector<std::int32_t> ws;    // the last step whose new centre lay beyond a rail line
    std::vector<double> drag;
    std::vector<double> own_dec, own_spin, own_ew;
    std::vector<double> dz, tr;  // dip model: vertical speed of the dip and capture radius

    double decel = 0.0, spin_decel = 0.0, decel_s = 0.0, spin_decel_s = 0.0;
    double e_wall = 0.0, e_wall_s = 0.0, e_side = 0.0, mu_rail = 0.0;
    double e_hole = 0.0, e_hole_side = 0.0, t_fall = 0.0, t_fall_s = 0.0, in_s = 0.0;
    double e_cc = 0.0, e_sc = 0.0, mu_cc = 0.0, mu_sc = 0.0, e_soft = 0.0, v_soft = 0.0;
    std::array<double, 4> pxs{}, pys{};
    double pr = 0.0;

    bool exact = false, real = false, air = false;
    bool rattle = false, v3 = false, v4 = false;

    std::int64_t steps = 0;
    std::int64_t max_steps = 0;
    bool done = false;
    std::int64_t hits = 0;
    std::int64_t pair_tests = 0;  // overlap tests the pair passes made, for the benchmarks
    std::vector<PocketedPiece> fell;
    std::vector<SimEvent>* events = nullptr;
    SimFrames frames;
    int every = 4;
    // Why the inputs were refused; a refused shot launches nothing and is done before its first step.
    Check refused;

    // Runs up to n steps; true once the shot has ended.
    bool advance(std::int64_t n);
    SimResult result() const;
    double time() const;
    int size() const { return static_cast<int>(ids.size()); }

  private:
    friend Sim start_sim(std::span<const BoardCoin> coins, Point start, Point aim, double power,
                         const SimSetup& opts);

    bool _moving = false;
    // The step's own bookkeeping, rebuilt from the public arrays at every call of advance so that
    // callers may set those between calls. Sets of bodies are bits in words of 64.
    std::vector<std::uint64_t> _live;      // not gone
    std::vector<std::uint64_t> _movers;    // live, with vx or vy not 0
    std::vector<std::uint64_t> _spinners;  // live, with w not 0, in real mode
    int _n_live = 0, _n_movers = 0;        // as the last body pass left them
    // Each body's constants for the body pass, side by side.
    struct Own {
        double dec, drag, spin_dt, ew;  // spin_dt: the spin it loses in a step
    };
    std::vector<Own> _own;
    // The pair pass's grid, for boards of up to 64 bodies: each body's cell (-1 for none), and per
    // cell the bodies in its column or either next to it, and in its row or either next to it, with
    // an empty entry at either end.
    BodyGrid _grid;
    std::vector<std::int32_t> _cx, _cy;
    std::vector<std::uint64_t> _columns, _rows;
    std::vector<std::uint64_t> _wild;  // the bodies without a cell
    // No pocket test of any model reaches further than _pocket_reach from a centre along either axis.
    // Per column of cells, a bit for each row whose cell lies within that reach of a pocket or holds
    // centres beyond a rail line.
    double _pocket_reach = 0.0;
    std::vector<std::uint64_t> _edge_cells;

    void _step();
    void _book();
    template <bool EXACT, bool REAL, bool AIR>
    bool _body_pass();
    // What a body's step did, in order: it stopped; fell where it stopped; moved; moved and surely
    // still moves; moved and fell.
    enum class Moved : std::uint8_t { STOPPED, STOPPED_DROPPED, MOVED, MOVING, DROPPED };
    template <bool EXACT, bool REAL, bool AIR>
    Moved _move_body(int i, double vxi, double vyi, double sp2);
    template <bool EXACT>
    bool _edge_step(int i, double ns, double& nx, double& ny, double& nvx, double& nvy);
    void _pair_pass();
    void _pair_pass_plain();
    struct GridView;
    GridView _grid_view() const;
    [[gnu::noinline]] bool _pair_row(int a, std::uint64_t todo);
    [[gnu::noinline]] void _resolve(int a, int c);
    bool _moves(int i) const;
    void _mark(int i);
    // Body i's cell from its present centre, or (cx, cy); inline, as the body pass calls it for
    // every move.
    void _place(int i) { _place(i, _grid.cell(x[i]), _grid.cell(y[i])); }
    void _place(int i, int cx, int cy) {
        if (cx < 0 || cy < 0) cx = cy = -1;
        _move_to(i, cx, cy);
    }
    // The same for a cell (cx, cy) with both -1 or neither.
    void _move_to(int i, int cx, int cy) {
        if (cx == _cx[i] && cy == _cy[i]) return;
        _file(i, false);
        _cx[i] = cx;
        _cy[i] = cy;
        _file(i, true);
    }
    [[gnu::noinline]] void _file(int i, bool in);
    bool _near_pocket(double px, double py) const;
    bool _plain_cell(int cx, int cy) const;
    void _rails(int i, double& nx, double& ny, double& nvx, double& nvy, double ew, double es, bool caught);
    void _rail(int i, double rx, double ry, double& nx, double& ny, double& nvx, double& nvy, double ew,
               double es, bool caught);
    void _pair(int a, int c, double dx, double dy, double rr, double d2);
    void _impulse(int a, int c, double nx, double ny, double u, double ia, double ic, double e, double mu);
    void _event(const SimEvent& ev);
    bool _is_striker(int i) const { return ids[i] == STRIKER_ID; }
    double _t_fall_of(int i) const { return _is_striker(i) ? t_fall_s : t_fall; }
    double _soft(double e, double vn) const;

    // The pocket models, called at fixed points of the body pass.
    void _stop_test(int i);
    bool _mouth_test(int i, double nx, double ny) const;
    double _jump_share(int i, double ns) const;
    void _pocket_step(int i, double ns);
    void _dip_step(int i, double ns);
    void _rattle_out(int i, double ns);
    void _lip(int i, double ns);
    double _over_radius(int i) const;
    double _fall_sq(int i) const;
    void _drop(int i, int pocket, double v, bool moving, bool rattled);
    int _pocket_within(double px, double py, double q) const;
};

// A simulation ready to run. Non-finite inputs, or a start or coin off the board, are refused: see
// `Sim::refused`.
Sim start_sim(std::span<const BoardCoin> coins, Point start, Point aim, double power,
              const SimSetup& opts = {});

// start_sim, then advance to the end.
SimResult simulate(std::span<const BoardCoin> coins, Point start, Point aim, double power,
                   const SimSetup& opts = {});

bool _exact(const MatchState& s);
bool _exact(const MatchState* s);

// The set-up of a shot in match state s.
SimSetup _sim_opts(const MatchState& s, const ShotOptions& opts = {});

}  // namespace CarromEngine
