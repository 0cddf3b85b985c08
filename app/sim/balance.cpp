// carrom-sim balance --counters FILE [--season N]: gold, orbels and level of a counters file.
#include <charconv>
#include <chrono>

#include <nlohmann/json.hpp>

#include "command.h"
#include "content/pieces/progress_counters.h"
#include "content/score/balance.h"
#include "content/score/level.h"
#include "content/score/season.h"
#include "platform/files/input_file.h"

namespace {

// A counters file is a few hundred keys; anything far larger is refused.
constexpr std::size_t MAX_FILE = 8 * 1024 * 1024;

// Returns 2 for a bad command line; a file that cannot be read or parsed gives 1 instead.
int usage(std::ostream& err) {
    err << "usage: carrom-sim balance --counters FILE [--season N]\n";
    return 2;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    std::string_view file;
    // Without --season the current one is worked out from the system clock, so the same file can
    // give different orbels and rank on another day.
    int season = Score::season_of(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--counters" && i + 1 < args.size()) {
            file = args[++i];
        } else if (args[i] == "--season" && i + 1 < args.size()) {
            const std::string_view text = args[++i];
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), season);
            // The number must fill the whole word and be at least 1: "3" passes, "3x" and "0" do
            // not.
            if (ec != std::errc() || end != text.data() + text.size() || season < 1) return usage(err);
        } else {
            return usage(err);
        }
    }
    // Catches both a missing --counters and an empty name given for it.
    if (file.empty()) return usage(err);
    const files::Result<std::string> text = files::read_input(std::string(file), MAX_FILE);
    if (!text.ok()) {
        if (text.error().code == files::Errc::too_large) {
            err << "carrom-sim balance: '" << file << "' is too large for a counters file\n";
        } else {
            err << "carrom-sim balance: cannot read '" << file << "' (" << text.error().text << ")\n";
        }
        return 1;
    }
    const Pieces::CountersRead read = Pieces::read_counters(text.value());
    // The counters are absent when the text could not be read as a counters file, and the error
    // then says why.
    if (!read.counters) {
        err << "carrom-sim balance: '" << file << "': " << read.error << "\n";
        return 1;
    }
    const Pieces::ProgressCounters& c = *read.counters;
    // The level comes from the "points" counter alone. Like gold, it does not depend on the
    // season, while orbels and rank do.
    const Score::LevelStanding level = Score::level_of(c.get("points"));
    // The ordered JSON type keeps the keys in the order written here, so the output line has a
    // stable layout.
    out << nlohmann::ordered_json{{"season", season},
                                  {"gold", Score::gold(c)},
                                  {"orbels", Score::orbels(c, season)},
                                  {"level", level.level},
                                  {"into", level.into},
                                  {"need", level.need},
                                  {"rank", Score::season_rank(c, season)},
                                  {"rank_name", Score::rank_name(Score::season_rank(c, season))}}
               .dump()
        << "\n";
    return 0;
}

// Registers the command while statics are initialized; the bool only gives the call a place to
// run.
const bool registered =
    sim::register_command({"balance", "--counters FILE [--season N]",
                           "gold, orbels, level and season rank of a counters file", run});

}  // namespace
