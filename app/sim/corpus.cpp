// The golden corpus and the plans, shot by shot and part by part, so that builds for other machines
// can be compared with the native one line by line. It needs only the engine, so the cross and web
// builds carry it.
#include <charconv>
#include <string>

#include "command.h"
#include "physics/golden/corpus.h"
#include "physics/planner/golden/plans.h"

namespace sim {

namespace {

int run(Args args, std::ostream& out, std::ostream& err) {
    int nudged = -1;
    if (args.size() == 2 && args[0] == "--nudge") {
        const auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), nudged);
        if (ec != std::errc{} || end != args[1].data() + args[1].size() || nudged < 0) {
            err << "corpus: --nudge wants a shot index, got '" << args[1] << "'\n";
            return 2;
        }
    } else if (!args.empty()) {
        err << "usage: carrom-sim corpus [--nudge SHOT]\n";
        return 2;
    }
    const auto shots = golden::corpus_shots(nudged);
    for (const golden::CorpusShot& s : shots) {
        out << "shot " << s.chain << " " << s.shot << " " << s.hash << " " << s.variant << "\n";
    }
    const golden::Plans plans = golden::plans();
    for (const golden::PlanPart& p : plans.parts) out << "plan " << p.hash << " " << p.name << "\n";
    out << "corpus " << golden::corpus_hash(shots) << "\nplans " << plans.hash << "\n";
    return 0;
}

const bool registered = register_command(
    {"corpus", "[--nudge SHOT]",
     "every golden shot's hash, every plan part's hash, then the corpus and plans hashes; --nudge "
     "moves one shot's striker one ulp in its result",
     run});

}  // namespace

}  // namespace sim
