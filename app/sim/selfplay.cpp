// carrom-sim selfplay --a LEVEL --b LEVEL --games N --way W: whole matches of the computer against
// itself, one JSON line per game and one for the tally.
#include <algorithm>
#include <optional>
#include <string>

#include "command.h"
#include "physics/planner/cpu_match.h"
#include "print.h"

namespace {

using namespace CarromEngine;

constexpr const char* USAGE =
    "usage: carrom-sim selfplay --a LEVEL --b LEVEL --games N --way WAY [--seed N] [--max-turns N]\n"
    "  LEVEL: easy, adaptive or hard; player a sits at seat 0 (white), b at seat 1 (black), and the\n"
    "  first shot alternates between them from game to game\n"
    "  WAY: classic, noqueen, queenlast, freestyle or quick (any other name plays classic)\n";

constexpr long long DEFAULT_MAX_TURNS = 1000;

int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim selfplay: " << problem << "\n" << USAGE;
    return 2;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    // The levels and the game count stay optional until the loop is over, because the options may
    // come in any order. A repeated option simply takes its last value.
    std::optional<CpuLevel> a, b;
    std::string way;
    std::optional<long long> games;
    long long seed = 1;
    long long max_turns = DEFAULT_MAX_TURNS;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view opt = args[i];
        // Every option here takes a value, so a name standing last is refused before args[++i]
        // could read past the end. The increment then makes the loop step over the value.
        if (i + 1 >= args.size()) return usage(err, "option '" + std::string(opt) + "' needs a value");
        const std::string_view value = args[++i];
        if (opt == "--a" || opt == "--b") {
            const std::optional<CpuLevel> level = cpu_level(value);
            if (!level) return usage(err, "unknown level '" + std::string(value) + "'");
            (opt == "--a" ? a : b) = level;
        } else if (opt == "--way") {
            way = std::string(value);
        } else if (opt == "--games") {
            games = sim::parse_int(value, 1, 100000);
            if (!games) return usage(err, "bad game count '" + std::string(value) + "'");
        } else if (opt == "--seed") {
            // With this bound the product in the loop below stays near 2.1e15 at most, far inside
            // a long long.
            const auto v = sim::parse_int(value, 0, INT32_MAX);
            if (!v) return usage(err, "bad seed '" + std::string(value) + "'");
            seed = *v;
        } else if (opt == "--max-turns") {
            const auto v = sim::parse_int(value, 1, 1'000'000);
            if (!v) return usage(err, "bad turn limit '" + std::string(value) + "'");
            max_turns = *v;
        } else {
            return usage(err, "unknown option '" + std::string(opt) + "'");
        }
    }
    if (!a || !b) return usage(err, "both levels --a and --b are needed");
    // The way's name is not checked against a list; only a missing or empty one is refused here.
    if (way.empty()) return usage(err, "no way of play given");
    if (!games) return usage(err, "no game count given");

    long long wins[2] = {0, 0};
    long long unfinished = 0;
    std::int64_t most_turns = 0;
    double longest_shot = 0.0;
    for (long long g = 0; g < *games; ++g) {
        CpuMatchSetup setup;
        setup.way = way;
        setup.seats = {*a, *b};
        // Seats never change, only who opens: game 0 is opened by a, game 1 by b, game 2 by a
        // again.
        setup.first = static_cast<int>(g % 2);
        // Gives each game its own repeatable seed. Seed 1 yields 1000003, 1000004 and so on, while
        // seed 2 starts at 2000006. As a run has at most 100000 games, fewer than the multiplier,
        // the ranges of two different seeds never overlap. Raising the game limit past 1000003
        // would break that.
        setup.seed = seed * 1000003 + g;
        setup.max_turns = max_turns;
        const CpuMatch m = cpu_match(setup);
        const MatchState& s = m.state;
        wire::Json line{{"game", g},
                        {"first", setup.first == 0 ? "a" : "b"},
                        {"turns", s.n},
                        {"finished", m.finished},
                        {"sunk", {s.sunk[0].size(), s.sunk[1].size()}},
                        {"longest_shot", m.longest_shot},
                        {"moved", m.moved}};
        // The winner is read only from a finished match. A match that is not finished gets no
        // "winner" key and adds to neither side's wins, so a_wins, b_wins and unfinished together
        // make up the game count.
        if (m.finished) {
            line["winner"] = s.winner == 0 ? "a" : "b";
            ++wins[s.winner == 0 ? 0 : 1];
        } else {
            ++unfinished;
        }
        // The key is left out when the state holds no score, so readers of the lines must not
        // count on it.
        if (s.score) line["score"] = *s.score;
        sim::print_line(out, line);
        // Both maxima also cover unfinished games, so a match stopped by the turn limit can set
        // most_turns.
        most_turns = std::max(most_turns, s.n);
        longest_shot = std::max(longest_shot, m.longest_shot);
    }
    // The tally prints the mode worked out through game_match, not the text typed, so a name that
    // falls back to another way shows up here as what was really played.
    sim::print_line(out, wire::Json{{"way", mode_of(game_match(way, 0))},
                                    {"a", a->id},
                                    {"b", b->id},
                                    {"games", *games},
                                    {"a_wins", wins[0]},
                                    {"b_wins", wins[1]},
                                    {"unfinished", unfinished},
                                    {"most_turns", most_turns},
                                    {"longest_shot", longest_shot}});
    // One unfinished game is enough for exit code 1, so a script can notice it without reading the
    // lines. Code 2 is kept for bad arguments.
    return unfinished == 0 ? 0 : 1;
}

const bool registered = sim::register_command(
    {"selfplay", "--a LEVEL --b LEVEL --games N --way WAY [--seed N] [--max-turns N]",
     "plays whole matches of the computer against itself and prints each result and the tally", run});

}  // namespace
