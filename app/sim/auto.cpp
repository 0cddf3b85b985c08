// carrom-sim auto --way WAY --level LEVEL --seed N --dt SECONDS [--data DIR]: a whole headless match
// with the computer in both seats, on a manual clock; one line per shot, one for the result and one
// for the progress counters, which DIR keeps from one run to the next.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "command.h"
#include "game/auto_match.h"
#include "platform/files/folder_lock.h"
#include "print.h"

namespace {

constexpr const char* USAGE =
    "usage: carrom-sim auto --way WAY --level LEVEL --seed N --dt SECONDS [--max-shots N] [--data DIR]\n"
    "  WAY: quick, classic, queenlast, freestyle or noqueen; LEVEL: easy, adaptive or hard\n"
    "  SECONDS: the frame length, such as 0.016667 or 1/60\n";

// Returns the exit code so that a caller can report a problem and leave in one statement.
int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim auto: " << problem << "\n" << USAGE;
    return 2;
}

// "0.5" or "1/60".
std::optional<double> parse_seconds(std::string_view word) {
    // Accepts a finite number that fills the whole word, so trailing characters make it fail.
    const auto real = [](std::string_view w) -> std::optional<double> {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    };
    // The split is at the first slash: "1/60" gives about 0.016667, while "1/2/3" fails because
    // "2/3" is not a number. A zero divisor is refused before the division. The sign and size of
    // the result are not judged here.
    const auto slash = word.find('/');
    if (slash == std::string_view::npos) return real(word);
    const auto a = real(word.substr(0, slash));
    const auto b = real(word.substr(slash + 1));
    if (!a || !b || *b == 0.0) return std::nullopt;
    return *a / *b;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    game::AutoMatchOptions o;
    bool has_seed = false;
    // Each option takes the next word as its value, and a repeated option keeps the last one. An
    // option at the end with no value falls through to the unknown option message.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--way" && has_value) {
            o.way = std::string(args[++i]);
        } else if (a == "--level" && has_value) {
            o.level = std::string(args[++i]);
        } else if (a == "--seed" && has_value) {
            const auto v = sim::parse_int(args[++i], 0, INT64_MAX);
            if (!v) return usage(err, "bad seed '" + std::string(args[i]) + "'");
            o.seed = static_cast<std::uint64_t>(*v);
            has_seed = true;
        } else if (a == "--dt" && has_value) {
            const auto v = parse_seconds(args[++i]);
            if (!v) return usage(err, "bad dt '" + std::string(args[i]) + "'");
            o.dt = *v;
        } else if (a == "--data" && has_value) {
            o.data_dir = std::string(args[++i]);
            // An empty folder name is how the options say that no folder is used, so giving one
            // explicitly is refused rather than quietly dropping the progress.
            if (o.data_dir.empty()) return usage(err, "empty data folder");
        } else if (a == "--max-shots" && has_value) {
            const auto v = sim::parse_int(args[++i], 1, 1'000'000);
            if (!v) return usage(err, "bad shot limit '" + std::string(args[i]) + "'");
            o.max_shots = *v;
        } else {
            return usage(err, "unknown option '" + std::string(a) + "'");
        }
    }
    // The seed must be given, so a run is never made on an unnoticed default.
    if (!has_seed) return usage(err, "no seed given");
    // Checks the options together once all are read, before any folder is touched.
    if (const std::string problem = game::auto_match_problem(o); !problem.empty()) return usage(err, problem);
    // As the game does: a second copy on one data folder would write over the first's progress.
    std::optional<files::FolderLock> lock;
    // The lock is declared outside this block so that it is held until the match is over and run
    // returns. Without a data folder no lock is taken.
    if (!o.data_dir.empty()) {
        auto taken = files::FolderLock::take(o.data_dir);
        if (!taken.ok()) {
            // A folder that cannot be taken returns 1, apart from the 2 of a bad command line.
            err << "carrom-sim auto: " << taken.error().text << "\n";
            return 1;
        }
        lock.emplace(std::move(taken.value()));
    }
    const game::AutoMatchResult r = game::auto_match(o, out);
    // A match that stops without finishing also returns 1, though lines for its shots may already
    // be in the output.
    return r.finished ? 0 : 1;
}

const bool registered =
    sim::register_command({"auto", "--way WAY --level LEVEL --seed N --dt SECONDS [--data DIR]",
                           "a whole headless match, the computer in both seats", run});

}  // namespace
