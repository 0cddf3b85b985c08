// carrom-sim match --way WAY --seed N --random-shots: a whole match of random legal shots, one JSON
// line per turn and one for the end.
#include <cstdint>
#include <string>

#include "command.h"
#include "physics/match_state.h"
#include "physics/rules/random_shots.h"
#include "physics/rules/rules.h"
#include "print.h"

namespace {

using namespace CarromEngine;

// Plays a match from the first shot to the end, drawing each shot from a seeded generator and
// passing it to the engine. It prints a header line, one line per turn, and a closing line with
// either the winner or a note that the turn limit came first. The match state and the generator
// are carried from turn to turn, so each shot depends on those before it. Bad options give status
// 2; a refused shot or an unfinished match gives 1.
constexpr const char* USAGE =
    "usage: carrom-sim match --way WAY --seed N --random-shots [--max-turns N]\n"
    "  WAY: classic, noqueen, queenlast, freestyle or quick (any other name plays classic)\n"
    "  the match is played on club4 with exact collisions, real rails and air, as the game plays it\n";

// Keeps the loop finite when the shots never finish the match; --max-turns replaces it.
constexpr long long DEFAULT_MAX_TURNS = 5000;

int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim match: " << problem << "\n" << USAGE;
    return 2;
}

// Mixes two moments: the state is the one after the shot, while the seat and the shot are those
// that were played. The turn number, sunk counts and queen state therefore include the effect of
// this shot.
wire::Json turn_json(const MatchState& s, int seat, const RandomShot& shot, const ShotOutcome& o) {
    wire::Json j{{"n", s.n},
                 {"seat", seat},
                 {"x", sim::real_json(shot.x)},
                 {"aim", {sim::real_json(shot.aim.x), sim::real_json(shot.aim.y)}},
                 {"power", sim::real_json(shot.power)},
                 {"time", o.sim.time},
                 {"own", o.own},
                 {"opp", o.opp},
                 {"queen", o.queen},
                 {"foul", o.foul},
                 {"notes", o.notes},
                 {"again", o.again},
                 {"sunk", {s.sunk[0].size(), s.sunk[1].size()}},
                 {"queen_state", s.queen.state}};
    // The key is left out when the state holds no score, so readers must not count on it.
    if (s.score) j["score"] = *s.score;
    return j;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    std::string way;
    std::optional<long long> seed;
    long long max_turns = DEFAULT_MAX_TURNS;
    bool random_shots = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--random-shots") {
            random_shots = true;
        } else if (a == "--way" && has_value) {
            way = std::string(args[++i]);
        } else if (a == "--seed" && has_value) {
            // Negative seeds are refused, so the later cast to an unsigned type keeps the number
            // as typed.
            seed = sim::parse_int(args[++i], 0, INT64_MAX);
            // The index has already moved on, so args[i] is the value here and not the option.
            if (!seed) return usage(err, "bad seed '" + std::string(args[i]) + "'");
        } else if (a == "--max-turns" && has_value) {
            const auto v = sim::parse_int(args[++i], 1, 1'000'000);
            if (!v) return usage(err, "bad turn limit '" + std::string(args[i]) + "'");
            max_turns = *v;
        } else {
            return usage(err, "unknown option '" + std::string(a) + "'");
        }
    }
    // Only an empty way is refused. Any other word goes to the engine, and the header line prints
    // the mode of the state that came back.
    if (way.empty()) return usage(err, "no way of play given");
    if (!seed) return usage(err, "no seed given");
    if (!random_shots) return usage(err, "only --random-shots can play a match for now");

    MatchOptions opts;
    opts.size = "club4";
    opts.exact = true;
    opts.real = true;
    opts.air = true;
    MatchState s = create(0, way, opts);
    ShotDice dice(static_cast<std::uint64_t>(*seed));
    sim::print_line(out, wire::Json{{"way", mode_of(s)}, {"size", s.size}, {"seed", *seed}});

    while (s.phase == "aim" && s.n < max_turns) {
        // Read before the shot, because shooting can pass the turn to another seat and the line
        // must name the one that shot.
        const int seat = s.turn;
        const RandomShot shot = random_shot(s, dice);
        const std::optional<ShotOutcome> o = shoot(s, shot.x, shot.aim, shot.power);
        // An empty outcome means that no turn was played, so the match stops here instead of
        // asking for another shot.
        if (!o) {
            err << "carrom-sim match: the engine refused a shot at turn " << s.n << "\n";
            return 1;
        }
        sim::print_line(out, turn_json(s, seat, shot, *o));
    }
    // The loop also ends at the turn limit. The turns already printed stay valid, but status 1
    // lets a script tell this from a finished match.
    if (s.phase != "over") {
        sim::print_line(out, wire::Json{{"unfinished", true}, {"turns", s.n}});
        return 1;
    }
    wire::Json end{{"winner", s.winner}, {"turns", s.n}};
    if (s.score) end["score"] = *s.score;
    sim::print_line(out, end);
    return 0;
}

const bool registered = sim::register_command(
    {"match", "--way WAY --seed N --random-shots [--max-turns N]",
     "plays a whole match of random legal shots and prints every turn and the winner", run});

}  // namespace
