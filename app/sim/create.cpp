// carrom-sim create WAY [options]: a new match state, as the table link carries it and coin by coin.
#include <string>

#include "command.h"
#include "physics/constants.h"
#include "physics/match_state.h"
#include "print.h"

namespace {

using CarromEngine::MatchOptions;

// Turns the command line into match options, has the engine create a state from them, and prints
// that state in three parts: a summary line, one line per coin, and the full state as JSON.
// Options are read in a single pass, and the checks that depend on two of them wait until the pass
// is over. Any bad word ends the command with status 2 before a state is created, so nothing has
// been printed to the output stream by then.
constexpr const char* USAGE =
    "usage: carrom-sim create WAY [--size SIZE] [--first SEAT] [--seats 2|4] [--exact] [--real] [--air] "
    "[--big] [--target POINTS]\n"
    "  WAY: classic, noqueen, queenlast, freestyle or quick\n";

// Returns the exit status, so each check can report and leave in one statement.
int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim create: " << problem << "\n" << USAGE;
    return 2;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return usage(err, "no way of play given");
    if (!CarromEngine::known_mode(args[0])) return usage(err, "unknown way '" + std::string(args[0]) + "'");
    MatchOptions opts;
    long long first = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // An option that needs a value but stands last matches no branch below, so it is reported
        // as an unknown option.
        const bool has_value = i + 1 < args.size();
        if (a == "--exact") {
            opts.exact = true;
        } else if (a == "--real") {
            opts.real = true;
        } else if (a == "--air") {
            opts.air = true;
        } else if (a == "--big") {
            opts.big = true;
        } else if (a == "--size" && has_value) {
            if (!CarromEngine::known_size(args[i + 1]))
                return usage(err, "unknown size '" + std::string(args[i + 1]) + "'");
            // The increment consumes the value; without it the next round would read the size as
            // an option.
            opts.size = std::string(args[++i]);
        } else if ((a == "--first" || a == "--seats" || a == "--target") && has_value) {
            // The range 0 to 4 is shared by --first and --seats and is only a first sieve: --seats
            // 3 passes here and is refused after the loop.
            const auto v = a == "--target" ? sim::parse_int(args[i + 1], 1, 1'000'000)
                                           : sim::parse_int(args[i + 1], 0, 4);
            if (!v) return usage(err, "bad value '" + std::string(args[i + 1]) + "' for " + std::string(a));
            if (a == "--first") first = *v;
            if (a == "--seats") opts.seats = static_cast<int>(*v);
            if (a == "--target") opts.target = *v;
            ++i;
        } else {
            return usage(err, "unknown option '" + std::string(a) + "'");
        }
    }
    if (opts.seats != 2 && opts.seats != 4) return usage(err, "--seats must be 2 or 4");
    // Checked after the loop because --first may come before --seats. Seats count from 0, so with
    // --seats 4 the highest is 3, and --first 4 is refused.
    if (first >= opts.seats) return usage(err, "--first must be one of the seats");

    const CarromEngine::MatchState s = CarromEngine::create(static_cast<int>(first), args[0], opts);
    wire::Json summary{{"size", s.size},
                       {"mode", CarromEngine::mode_of(s)},
                       {"turn", s.turn},
                       {"seats", CarromEngine::seats_of(s)},
                       {"per", CarromEngine::per_of(s)},
                       {"rs", sim::real_json(CarromEngine::rs_of(s))},
                       {"queen", s.queen.state}};
    sim::print_line(out, summary);
    for (const CarromEngine::BoardCoin& c : s.coins) sim::print_line(out, sim::coin_json(c));
    sim::print_line(out, wire::Json{{"state", wire::match_state_json(s)}});
    return 0;
}

const bool registered = sim::register_command(
    {"create", "WAY [options]", "a new match state, coin by coin and as the table link carries it", run});

}  // namespace
