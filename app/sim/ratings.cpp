// carrom-sim ratings: a striker's stats and 1-99 ratings, or a coin set's.
#include <nlohmann/json.hpp>

#include "command.h"
#include "tune_arg.h"
#include "content/pieces/kit_physics.h"

namespace {

constexpr std::string_view USAGE = "STRIKER [--tune P,A,T] | --coins SET";

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    // Both forms of the command are told apart by argument count and the position of the flag, so
    // nothing may come before `--coins`. The object is an ordered_json, which prints its keys in
    // the order written here.
    if (args.size() == 2 && args[0] == "--coins") {
        Pieces::CoinRatings r = Pieces::coin_ratings(args[1]);
        out << nlohmann::ordered_json{{"coins", args[1]},
                                      {"glide", r.glide},
                                      {"bounce", r.bounce},
                                      {"overall", Pieces::overall("coins", args[1])}}
                   .dump()
            << "\n";
        return 0;
    }
    // Stays empty without `--tune`, the same value parse_tune gives for an empty text.
    Pieces::StrikerTune tune;
    // `ID --tune 1,-1,0` is three arguments with the flag in the middle. Apart from this form,
    // only a lone id passes the test below; other counts end in the usage line and code 2.
    if (args.size() == 3 && args[1] == "--tune") {
        auto parsed = sim::parse_tune(args[2]);
        if (!parsed) {
            err << "carrom-sim ratings: --tune takes three whole numbers, as 1,-1,0\n";
            return 2;
        }
        tune = *parsed;
    } else if (args.size() != 1) {
        err << "usage: carrom-sim ratings " << USAGE << "\n";
        return 2;
    }
    std::string_view id = args[0];
    Pieces::StrikerRatings r = Pieces::ratings(id, tune);
    Pieces::StrikerStats s = Pieces::stats(id, tune);
    // The ratings, stats and overall all take the same tune, so they describe one striker.
    // played_weight is asked by id alone, so `--tune` cannot change it.
    out << nlohmann::ordered_json{{"striker", id},
                                  {"power", r.power},
                                  {"aim", r.aim},
                                  {"time", r.time},
                                  {"glide", r.glide},
                                  {"overall", Pieces::overall("striker", id, tune)},
                                  {"stats", {{"power", s.power}, {"sight", s.sight}, {"time", s.time}}},
                                  {"played_weight", Pieces::played_weight(id)}}
               .dump()
        << "\n";
    return 0;
}

const bool registered = sim::register_command({"ratings", USAGE, "a striker's or coin set's ratings", run});

}  // namespace
