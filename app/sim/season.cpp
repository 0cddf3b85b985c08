// carrom-sim season UNIX_S: the season and game day of a moment, with the season's bounds.
#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "command.h"
#include "content/score/season.h"

namespace {

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    double t = 0.0;
    if (args.size() != 1) {
        err << "usage: carrom-sim season UNIX_S\n";
        return 2;
    }
    const std::string_view text = args[0];
    // from_chars ignores the locale and skips no leading spaces. It also succeeds on a mere
    // prefix: "12x" gives 12 with `end` at the x, so the end must be compared too. It accepts
    // "inf" and "nan" as well, which is why isfinite is tested.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(t)) {
        err << "carrom-sim season: not a time in unix seconds: '" << text << "'\n";
        return 2;
    }
    const int n = Score::season_of(t);
    nlohmann::ordered_json line;
    line["t"] = t;
    line["season"] = n;
    line["day"] = Score::day_of(t);
    line["start"] = Score::season_start(n);
    line["end"] = Score::season_end(n);
    line["start_day"] = Score::day_of(static_cast<double>(Score::season_start(n)));
    // The end is taken as the first second after the season, so one second less falls on its last
    // day.
    line["last_day"] = Score::day_of(static_cast<double>(Score::season_end(n) - 1));
    line["ranked"] = Score::rp_season(n);
    out << line.dump() << "\n";
    return 0;
}

const bool registered =
    sim::register_command({"season", "UNIX_S", "the season and game day (UTC+8) of a moment", run});

}  // namespace
