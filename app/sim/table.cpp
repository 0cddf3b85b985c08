// carrom-sim table: the per-turn physics table and the striker's gear, reals as exact hex doubles.
#include <nlohmann/json.hpp>
#include <string>

#include "command.h"
#include "tune_arg.h"
#include "content/pieces/kit_physics.h"
#include "print.h"
#include "wire/hex_double.h"
#include "wire/match_state_json.h"

namespace {

constexpr std::string_view USAGE = "STRIKER BOARD [--w SET] [--b SET] [--glide N] [--tune P,A,T]";

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    // The striker and the board are positional and must come first, so options are read from index
    // 2 on.
    if (args.size() < 2) {
        err << "usage: carrom-sim table " << USAGE << "\n";
        return 2;
    }
    std::string striker(args[0]), board(args[1]);
    Pieces::KitSides sides;
    // The value used when `--glide` is not given.
    int glide = Pieces::GLIDE_NOW;
    Pieces::StrikerTune tune;
    // Options come as name and value pairs, hence the step of two. An odd argument left at the end
    // has no value and is refused before args[i + 1] is read.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "carrom-sim table: " << args[i] << " needs a value\n";
            return 2;
        }
        std::string_view opt = args[i], value = args[i + 1];
        if (opt == "--w") {
            sides.w = std::string(value);
        } else if (opt == "--b") {
            sides.b = std::string(value);
        } else if (opt == "--glide") {
            // The limits keep the number well inside an int, so the cast below loses nothing. A
            // whole number outside them gets the same message as text that is no number.
            auto n = sim::parse_int(value, -1000, 1000);
            if (!n) {
                err << "carrom-sim table: --glide takes a whole number\n";
                return 2;
            }
            glide = static_cast<int>(*n);
        } else if (opt == "--tune") {
            auto parsed = sim::parse_tune(value);
            if (!parsed) {
                err << "carrom-sim table: --tune takes three whole numbers, as 1,-1,0\n";
                return 2;
            }
            tune = *parsed;
        } else {
            err << "carrom-sim table: unknown option " << opt << "\n";
            return 2;
        }
    }
    // The tune goes into the gear only, while the coin sets and the glide go into the table only.
    // Changing `--tune` therefore leaves the "table" part of the output as it was.
    CarromEngine::StrikerGear g = Pieces::gear(striker, tune);
    // Reals go through wire::hx so that no digits are lost in printing; `time` is written as it
    // is.
    nlohmann::ordered_json gear = {
        {"id", g.id},
        {"points", {wire::hx(g.points[0]), wire::hx(g.points[1]), wire::hx(g.points[2])}},
        {"force", wire::hx(g.force)},
        {"aim", wire::hx(g.aim)},
        {"time", g.time}};
    sim::print_line(out, wire::Json{{"table", wire::table_json(Pieces::table(striker, board, sides, glide))},
                                    {"gear", gear}});
    return 0;
}

const bool registered = sim::register_command(
    {"table", USAGE, "the per-turn physics table and gear (reals as hex doubles)", run});

}  // namespace
