// carrom-sim trick --day D: the trick board of day D (whole days since 1970-01-01 UTC, or "today"),
// its coins and which of them are marked.
#include <chrono>
#include <string>

#include "command.h"
#include "physics/planner/trick.h"
#include "print.h"

namespace {

using namespace CarromEngine;

constexpr const char* USAGE =
    "usage: carrom-sim trick --day D\n"
    "  D: whole days since 1970-01-01 UTC (the first board is day 20774), or \"today\"\n";

constexpr long long MAX_DAY = 100'000'000;  // far beyond any calendar the game will see

// Gives trick_day the real time through the UnixClock interface; it is needed only when the day is
// "today".
class SystemClock : public UnixClock {
  public:
    std::int64_t now_ms() const override {
        using namespace std::chrono;
        // The system clock counts from the Unix epoch, and the cast drops any part below a
        // millisecond.
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

int usage(std::ostream& err, const std::string& problem) {
    err << "carrom-sim trick: " << problem << "\n" << USAGE;
    return 2;
}

wire::Json trick_coin_json(const TrickCoin& c) {
    return wire::Json{{"id", c.id},
                      {"k", std::string(1, c.k)},
                      {"mark", c.mark},
                      {"x", sim::real_json(c.x)},
                      {"y", sim::real_json(c.y)},
                      {"in", c.in}};
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    std::optional<long long> day;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--day" && i + 1 < args.size()) {
            const std::string_view value = args[++i];
            // The word "today" hands trick_day a -1 along with the clock. A typed day goes through
            // parse_int from 0 up, so a typed -1 is refused and can never stand for today.
            day = value == "today" ? trick_day(-1, SystemClock{}) : sim::parse_int(value, 0, MAX_DAY);
            if (!day) return usage(err, "bad day '" + std::string(value) + "'");
        } else {
            return usage(err, "unknown option '" + std::string(args[i]) + "'");
        }
    }
    if (!day) return usage(err, "no day given");

    // The board depends on the day number alone, so the same day can be printed again later.
    const TrickBoard t = trick_board(*day);
    wire::Json coins = wire::Json::array();
    wire::Json marked = wire::Json::array();
    // Starts true and can only turn false, so it would also be true for a board without marked
    // coins. The count in "laid_out" rules that case out.
    bool all_clear = true;
    for (const TrickCoin& c : t.coins) {
        coins.push_back(trick_coin_json(c));
        // Every coin is listed, but only those with mark 1 are tested for a clear shot.
        if (c.mark != 1) continue;
        // Called before the flags are joined, so each marked coin gets its own answer even after
        // an earlier one has failed.
        const bool clear = _clear_shot(t, c.id);
        all_clear = all_clear && clear;
        marked.push_back(wire::Json{{"id", c.id}, {"clear", clear}});
    }
    // "laid_out" needs both conditions: exactly TRICK_MARKED marked coins, and a clear shot for
    // each of them. The exit code stays 0 when it is false, so callers have to read the key.
    sim::print_line(out, wire::Json{{"day", t.day},
                                    {"size", t.size},
                                    {"shots", TRICK_SHOTS},
                                    {"coins", coins},
                                    {"marked", marked},
                                    {"laid_out", all_clear && marked.size() == TRICK_MARKED}});
    return 0;
}

const bool registered =
    sim::register_command({"trick", "--day D", "prints the trick board of a day and its marked coins", run});

}  // namespace
