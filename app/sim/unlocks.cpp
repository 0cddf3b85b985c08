// carrom-sim unlocks: what a set of progress counters holds of the collection and what is next.
#include <nlohmann/json.hpp>
#include <string>

#include "command.h"
#include "content/pieces/progress_counters.h"
#include "content/pieces/unlocks.h"
#include "platform/files/input_file.h"

namespace {

constexpr std::string_view USAGE = "--counters FILE";
// Far above any real counters file; a larger one is refused.
constexpr std::size_t MAX_FILE = 4 * 1024 * 1024;

// Exit code 2 means a wrong command line, and 1 a file that could not be read or understood.
int run(sim::Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || args[0] != "--counters") {
        err << "usage: carrom-sim unlocks " << USAGE << "\n";
        return 2;
    }
    // The limit is passed to the reader itself, so an oversized file comes back as an error and
    // not as a cut text.
    const files::Result<std::string> text = files::read_input(std::string(args[1]), MAX_FILE);
    if (!text.ok()) {
        err << "carrom-sim unlocks: cannot read " << args[1] << " (" << text.error().text << ")\n";
        return 1;
    }
    Pieces::CountersRead read = Pieces::read_counters(text.value());
    // Without counters, `error` holds the reason. This test must stay ahead of the dereference
    // below.
    if (!read.counters) {
        err << "carrom-sim unlocks: " << read.error << "\n";
        return 1;
    }
    // All the queries below use this one completed set and not the raw counters from the file, so
    // the entry lines and the closing summary agree with each other.
    const Pieces::ProgressCounters counters = Pieces::with_collection(*read.counters);
    for (const Pieces::CatalogueEntry& e : Pieces::collection()) {
        nlohmann::ordered_json earning = nlohmann::ordered_json::array();
        for (const Pieces::EarningRow& row : Pieces::earning(e, counters)) {
            // Each row becomes an array of four, so its order is part of the output: text, have,
            // need, counter. An entry without rows prints an empty array.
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
    // Collected before the summary is built, as keys only; the full details of these entries are
    // already in the lines above.
    nlohmann::ordered_json newly = nlohmann::ordered_json::array();
    for (const Pieces::CatalogueEntry& e : Pieces::newly_met(counters)) newly.push_back(Pieces::key(e));
    auto next = Pieces::next_up(counters);
    auto [held, total] = Pieces::owned(counters);
    // The last line sums up the whole collection. "owned" is a pair of held and total, and
    // "next_up" is null when nothing is left to aim for. The dump arguments keep the output on one
    // line and replace invalid UTF-8, where the default would throw.
    out << nlohmann::ordered_json{{"owned", {held, total}},
                                  {"mastery", counters.get("mastery")},
                                  {"collected", counters.get("collected")},
                                  {"newly_met", newly},
                                  {"next_up", next ? nlohmann::ordered_json(Pieces::key(*next)) : nullptr}}
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << "\n";
    return 0;
}

// Registration happens while this constant is initialised at program start; its value is not read
// again here.
const bool registered =
    sim::register_command({"unlocks", USAGE, "the collection held under a counters file (JSON lines)", run});

}  // namespace
