// carrom-sim rack SIZE: the fresh rack of a board size, one coin a line.
#include "command.h"
#include "physics/board_geo.h"
#include "physics/match_state.h"
#include "print.h"

namespace {

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || !CarromEngine::known_size(args[0])) {
        err << "usage: carrom-sim rack SIZE (icf, club, club2, club3 or club4)\n";
        return 2;
    }
    for (const CarromEngine::BoardCoin& c : CarromEngine::rack(CarromEngine::size_geo(args[0]))) {
        sim::print_line(out, sim::coin_json(c));
    }
    return 0;
}

const bool registered =
    sim::register_command({"rack", "SIZE", "the fresh rack of a board size, one coin a line", run});

}  // namespace
