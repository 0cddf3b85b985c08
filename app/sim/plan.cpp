// carrom-sim plan --way W --seed N --effort E --skill S: the computer's plan for the opening rack of a
// new match played as the game plays it.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "command.h"
#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "print.h"

namespace {

using namespace CarromEngine;

// Sets up a new match, seeds a generator, and asks the planner for one shot, which is printed but
// never played. The output line repeats the mode, seed, effort and skill, so a result can be
// traced back to its inputs. Way and seed are required, while effort and skill fall back to the
// planner's constants. A bad command line gives status 2, and a planner that finds no shot gives
// 1.
constexpr const char* USAGE =
    "usage: carrom-sim plan --way WAY --seed N [--effort E] [--skill S]\n"
    "  WAY: classic, noqueen, queenlast, freestyle or quick (any other name plays classic)\n"
    "  N: the generator's seed (its low 32 bits count); E: candidates tried (default 24);\n"
    "  S: skill from 0 to 1 (default 0.6)\n";

int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim plan: " << problem << "\n" << USAGE;
    return 2;
}

// Accepts a word only if all of it is a number from 0 to 1: "0.6x" fails because parsing stops at
// the x, and an empty word fails outright. The range test is written as a negation so that nan is
// refused too, since each comparison with nan is false.
std::optional<double> parse_unit(std::string_view word) {
    double v = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end || !(v >= 0.0 && v <= 1.0)) return std::nullopt;
    return v;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    std::string way;
    std::optional<long long> seed;
    long long effort = PLAN_EFFORT;
    double skill = PLAN_SKILL;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // Every option here takes a value, so this one test covers them all. It runs before the
        // name is looked at, so a lone unknown word is reported as needing a value.
        if (i + 1 >= args.size()) return usage(err, "option '" + std::string(a) + "' needs a value");
        const std::string_view value = args[++i];
        if (a == "--way") {
            way = std::string(value);
        } else if (a == "--seed") {
            // The full signed range is allowed, so a negative seed is valid here.
            seed = sim::parse_int(value, INT64_MIN, INT64_MAX);
            if (!seed) return usage(err, "bad seed '" + std::string(value) + "'");
        } else if (a == "--effort") {
            const auto e = sim::parse_int(value, 1, 10000);
            if (!e) return usage(err, "bad effort '" + std::string(value) + "'");
            effort = *e;
        } else if (a == "--skill") {
            const auto s = parse_unit(value);
            if (!s) return usage(err, "bad skill '" + std::string(value) + "'");
            skill = *s;
        } else {
            return usage(err, "unknown option '" + std::string(a) + "'");
        }
    }
    // Only a missing or empty way is refused; the line printed below shows the mode that the state
    // really has.
    if (way.empty()) return usage(err, "no way of play given");
    if (!seed) return usage(err, "no seed given");

    const MatchState s = game_match(way, 0);
    Mulberry32 rnd = seeded(*seed);
    const std::optional<CpuPlan> p = plan(s, rnd, static_cast<int>(effort), skill);
    wire::Json j{{"way", mode_of(s)}, {"seed", *seed}, {"effort", effort}, {"skill", sim::real_json(skill)}};
    // Having no plan is still an answer: the line is printed with a null plan, so a reader always
    // finds the key, and status 1 marks the case for scripts.
    if (!p) {
        j["plan"] = nullptr;
        sim::print_line(out, j);
        return 1;
    }
    // The reals are printed in two forms, so the plan can be compared bit for bit as well as read.
    j["plan"] = {{"x", sim::real_json(p->x)},
                 {"aim", {sim::real_json(p->aim.x), sim::real_json(p->aim.y)}},
                 {"power", sim::real_json(p->power)}};
    sim::print_line(out, j);
    return 0;
}

const bool registered = sim::register_command({"plan", "--way WAY --seed N [--effort E] [--skill S]",
                                               "prints the computer's plan for the opening rack", run});

}  // namespace
