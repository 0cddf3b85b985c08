// carrom-sim counts: the rows of every catalogue, by tier.
#include <array>
#include <nlohmann/json.hpp>

#include "command.h"
#include "content/pieces/auras.h"
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "content/pieces/unlocks.h"
#include "content/pieces/venues.h"

namespace {

// Prints one JSON line per catalogue with its number of rows, its rows in each tier and its free
// rows, then a line with the size of the whole collection. One template serves all five
// catalogues, because it needs only a size and rows that have a tier and an earn. A row counts as
// free when its earn is empty.
template <class Rows>
nlohmann::ordered_json row_counts(std::string_view name, const Rows& rows) {
    std::array<int, 5> tiers{};
    int free = 0;
    for (const auto& r : rows) {
        // The tier is used directly as an index, so it must lie in 0 to 4. A tier of 5 makes at()
        // throw instead of writing past the array.
        ++tiers.at(static_cast<std::size_t>(r.tier));
        if (r.earn.empty()) ++free;
    }
    return {{"catalogue", name}, {"rows", rows.size()}, {"tiers", tiers}, {"free", free}};
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "carrom-sim counts: takes no arguments\n";
        return 2;
    }
    out << row_counts("striker", Pieces::STRIKERS).dump() << "\n";
    out << row_counts("coins", Pieces::SETS).dump() << "\n";
    out << row_counts("venue", Pieces::VENUES).dump() << "\n";
    out << row_counts("aura", Pieces::AURAS).dump() << "\n";
    out << row_counts("board", Pieces::BOARDS).dump() << "\n";
    out << nlohmann::ordered_json{{"collection", Pieces::collection().size()}}.dump() << "\n";
    return 0;
}

const bool registered =
    sim::register_command({"counts", "", "rows per catalogue and per tier (JSON lines)", run});

}  // namespace
