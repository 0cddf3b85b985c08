// carrom-sim shot: one shot of seat 0 from the rack, printed as JSON lines.
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"
#include "print.h"
#include "wire/hex_double.h"

namespace sim {

namespace {

namespace CE = CarromEngine;

// Six keys are common to all events. The others depend on the kind: "b" comes only with a HIT and
// "p" only with a POCKET. Within a POCKET, the four motion keys need `moving`, and "rattle" is
// written only when true, so a missing key means false.
wire::Json event_json(const CE::SimEvent& ev) {
    wire::Json j{{"e", CE::kind_name(ev.e)},  {"t", sim::real_json(ev.t)}, {"x", sim::real_json(ev.x)},
                 {"y", sim::real_json(ev.y)}, {"v", sim::real_json(ev.v)}, {"a", ev.a}};
    if (ev.e == CE::SimEvent::Kind::HIT) j["b"] = ev.b;
    if (ev.e == CE::SimEvent::Kind::POCKET) {
        j["p"] = ev.p;
        if (ev.moving) {
            j["vx"] = sim::real_json(ev.vx);
            j["vy"] = sim::real_json(ev.vy);
            j["cx"] = sim::real_json(ev.cx);
            j["cy"] = sim::real_json(ev.cy);
        }
        if (ev.rattle) j["rattle"] = true;
    }
    return j;
}

struct ShotArgs {
    std::string size = "club4";
    // Optional, so that a typed 0 can be told from an option that was not given.
    std::optional<double> x;
    std::optional<CE::Point> aim;
    std::optional<double> power;
    CE::MatchOptions opts;
    bool events = false;
};

// Empty on success, else what is wrong.
std::string parse(Args args, ShotArgs& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view k = args[i];
        if (k == "--exact") {
            a.opts.exact = true;
        } else if (k == "--real") {
            a.opts.real = true;
        } else if (k == "--air") {
            a.opts.air = true;
        } else if (k == "--events") {
            a.events = true;
        } else if (k == "--size" || k == "--x" || k == "--aim" || k == "--power") {
            // These four consume the next argument whatever it looks like, even with a leading
            // dash, which lets a negative number follow `--x` or `--aim`.
            if (i + 1 >= args.size()) return std::string(k) + " needs a value";
            const std::string_view v = args[++i];
            if (k == "--size") {
                if (!CE::known_size(v)) return "unknown size '" + std::string(v) + "'";
                a.size = v;
            } else if (k == "--x") {
                // Stores the result and tests it in one go. The test asks whether a number was
                // read, not whether it is nonzero, so `--x 0` is accepted.
                if (!(a.x = parse_real(v))) return "--x needs a number";
            } else if (k == "--aim") {
                if (!(a.aim = parse_point(v))) return "--aim needs AX,AY";
            } else if (!(a.power = parse_real(v))) {
                return "--power needs a number";
            }
        } else {
            return "unknown argument '" + std::string(k) + "'";
        }
    }
    if (!a.x || !a.aim || !a.power) return "--x, --aim and --power are required";
    return {};
}

int shot(Args args, std::ostream& out, std::ostream& err) {
    ShotArgs a;
    if (std::string why = parse(args, a); !why.empty()) {
        err << "carrom-sim shot: " << why << "\n";
        return 2;
    }
    // Must come before create, which receives the size only through these options.
    a.opts.size = a.size;
    const CE::MatchState s = CE::create(0, "classic", a.opts);
    // The check is given x as typed, and the clamp is applied only afterwards, for the start
    // position. A refused shot ends here with code 2, before any simulation.
    if (CE::Check c = CE::check_shot(s, *a.x, *a.aim, *a.power); !c) {
        err << "carrom-sim shot: " << c.why << "\n";
        return 2;
    }
    std::vector<CE::SimEvent> events;
    CE::ShotOptions shot;
    // The shot options carry a pointer to this local vector, so it has to outlive the run and must
    // not be replaced while the shot is simulated.
    shot.events = &events;
    const CE::Point start = CE::striker_at(s.turn, CE::clamp_x(*a.x), s);
    CE::Sim run = CE::start_sim(s.coins, start, *a.aim, *a.power, CE::_sim_opts(s, shot));
    // Runs the shot in slices until advance reports the end; the body is empty because the call
    // does all the work. The result, the step count and the events are read only after this loop.
    while (!run.advance(100000)) {
    }
    const CE::SimResult r = run.result();

    // Events are collected in any case. The flag decides only whether they are printed, and the
    // last line gives their count either way.
    if (a.events) {
        for (const CE::SimEvent& ev : events) print_line(out, event_json(ev));
    }
    // Starts from the coins as they lay before the shot, since `s` is const and untouched by the
    // run. Each body of the result then overwrites its coin, and a coin without a body keeps its
    // old entry.
    std::vector<wire::HashCoin> board;
    for (const CE::BoardCoin& c : s.coins) board.push_back({c.id, c.in, c.x, c.y});
    for (const CE::SimBody& b : r.bodies) {
        // Negative ids belong to no coin and could not serve as an index.
        if (b.id < 0) continue;
        // The id is used as the index into the board, so this relies on every coin standing in
        // s.coins at the position equal to its id. Reordering that list would put results on the
        // wrong coins and change the hash. The end positions go through round3 before hashing.
        board[static_cast<std::size_t>(b.id)] = {b.id, b.in, CE::round3(b.x), CE::round3(b.y)};
    }
    wire::Json fell = wire::Json::array();
    for (const CE::PocketedPiece& p : r.fell) {
        fell.push_back({{"id", p.id}, {"k", std::string(1, p.k)}, {"pocket", p.pocket}});
    }
    print_line(out, wire::Json{{"steps", run.steps},
                               {"time", sim::real_json(r.time)},
                               {"hits", r.hits},
                               {"fell", fell},
                               {"events", events.size()},
                               {"board_hash", wire::board_hash(board)}});
    return 0;
}

const bool registered = register_command(
    {"shot", "--x X --aim AX,AY --power P [--size S] [--exact] [--real] [--air] [--events]",
     "simulates one shot of seat 0 from the rack: steps, hits, what fell, events, board hash", shot});

}  // namespace

}  // namespace sim
