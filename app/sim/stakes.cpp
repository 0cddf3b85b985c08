// carrom-sim stakes: the stake table of every venue, then the gold shelf's plates and themes.
#include <nlohmann/json.hpp>

#include "command.h"
#include "content/score/stakes.h"

namespace {

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "carrom-sim stakes: takes no arguments\n";
        return 2;
    }
    // Lines come out in the table's own order, with the rank as a plain value; nothing is sorted
    // here. Only the venue's name is taken from the row, and the other columns are looked up by
    // it, so the output shows what those functions return rather than the raw row.
    for (const Bazaar::StakeRow& row : Bazaar::STAKES) {
        nlohmann::ordered_json line;
        line["rank"] = Bazaar::stake_rank(row.venue);
        line["venue"] = row.venue;
        line["stake"] = Bazaar::stake(row.venue);
        line["pot"] = Bazaar::pot(row.venue);
        line["cut"] = Bazaar::cut(row.venue);
        line["win"] = Bazaar::win_of(row.venue);
        line["skill"] = Bazaar::stake_skill(row.venue, 0);
        // Shelf items are addressed as kind, colon, id. A venue has two of them, its patron and
        // its rim, and their prices stand on the venue's own line.
        line["patron"] = Bazaar::shelf_price("patron:" + std::string(row.venue));
        line["rim"] = Bazaar::shelf_price("rim:" + std::string(row.venue));
        out << line.dump() << "\n";
    }
    // From here on the lines carry a "shelf" key instead of "venue", which lets a reader tell the
    // kinds of line apart.
    for (const Bazaar::NamePlateRow& row : Bazaar::PLATES) {
        // A plate is addressed by its tier; its name is only for display.
        const std::string item = "plate:" + std::string(row.tier);
        out << nlohmann::ordered_json{{"shelf", item},
                                      {"name", row.name},
                                      {"price", Bazaar::shelf_price(item)},
                                      {"key", Bazaar::shelf_key(item)}}
                   .dump()
            << "\n";
    }
    // Themes follow the same shape as plates, but are addressed by id and have one more key,
    // "light".
    for (const Bazaar::ThemeRow& row : Bazaar::THEMES) {
        const std::string item = "theme:" + std::string(row.id);
        out << nlohmann::ordered_json{{"shelf", item},
                                      {"name", row.name},
                                      {"price", Bazaar::shelf_price(item)},
                                      {"key", Bazaar::shelf_key(item)},
                                      {"light", Bazaar::theme_light(row.id)}}
                   .dump()
            << "\n";
    }
    return 0;
}

const bool registered = sim::register_command(
    {"stakes", "", "the stake, pot, cut, win and skill of every venue, and the gold shelf's prices", run});

}  // namespace
