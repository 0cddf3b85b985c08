// carrom-sim unlocks: what a set of progress counters holds of the collection and what is next.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "command.h"
#include "content/pieces/progress_counters.h"
#include "content/pieces/unlocks.h"

namespace {

constexpr std::string_view USAGE = "--counters FILE";
// Far above any real counters file; a larger one is refused unread.
constexpr std::streamsize MAX_FILE = 4 * 1024 * 1024;

std::optional<std::string> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    text.resize(static_cast<std::size_t>(MAX_FILE) + 1);
    in.read(text.data(), MAX_FILE + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || args[0] != "--counters") {
        err << "usage: carrom-sim unlocks " << USAGE << "\n";
        return 2;
    }
    auto text = slurp(std::string(args[1]));
    if (!text) {
        err << "carrom-sim unlocks: cannot read " << args[1] << "\n";
        return 1;
    }
    Pieces::CountersRead read = Pieces::read_counters(*text);
    if (!read.counters) {
        err << "carrom-sim unlocks: " << read.error << "\n";
        return 1;
    }
    const Pieces::ProgressCounters counters = Pieces::with_collection(*read.counters);
    for (const Pieces::CatalogueEntry& e : Pieces::collection()) {
        nlohmann::ordered_json earning = nlohmann::ordered_json::array();
        for (const Pieces::EarningRow& row : Pieces::earning(e, counters)) {
            earning.push_back({row.text, row.have, row.need, row.counter});
        }
        out << nlohmann::ordered_json{{"key", Pieces::key(e)},
                                      {"label", Pieces::label(e)},
                                      {"tier", e.tier()},
                                      {"held", Pieces::unlocked(e, counters)},
                                      {"share", Pieces::share(e, counters)},
                                      {"earning", earning}}
                   .dump()
            << "\n";
    }
    nlohmann::ordered_json newly = nlohmann::ordered_json::array();
    for (const Pieces::CatalogueEntry& e : Pieces::newly_met(counters)) newly.push_back(Pieces::key(e));
    auto next = Pieces::next_up(counters);
    auto [held, total] = Pieces::owned(counters);
    out << nlohmann::ordered_json{{"owned", {held, total}},
                                  {"mastery", counters.get("mastery")},
                                  {"collected", counters.get("collected")},
                                  {"newly_met", newly},
                                  {"next_up", next ? nlohmann::ordered_json(Pieces::key(*next)) : nullptr}}
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << "\n";
    return 0;
}

const bool registered =
    sim::register_command({"unlocks", USAGE, "the collection held under a counters file (JSON lines)", run});

}  // namespace
