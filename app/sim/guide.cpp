// carrom-sim guide: the shot guide's prediction for a match state read from a JSON file.
#include <cmath>
#include <optional>
#include <string>

#include "command.h"
#include "physics/aim/guide.h"
#include "physics/carrom_engine.h"
#include "platform/files/input_file.h"
#include "print.h"

namespace sim {

namespace {

namespace CE = CarromEngine;

// Reads a match state from a file, checks the proposed shot against it, and prints the paths the
// guide predicts, one JSON line per segment and then one per ghost. The shot comes from the
// command line as a striker position, an aim and a power; the seat comes from the state's own
// turn. Each stage returns status 2 with a message on failure, so the guide is built only from a
// state that parsed and a shot that the engine accepted.
wire::Json point_json(CE::Point p) {
    return wire::Json::array({p.x, p.y});
}

// The first six keys are on every segment. The others appear only when they apply, so a reader
// must test for foul, pocket and rail before using them.
wire::Json segment_json(const Guide::GuideSegment& g) {
    wire::Json j{{"kind", Guide::kind_name(g.kind)},
                 {"a", point_json(g.a)},
                 {"b", point_json(g.b)},
                 {"dotted", g.dotted},
                 {"glow", g.glow},
                 {"firm", g.firm}};
    if (g.foul) j["foul"] = *g.foul;
    if (g.kind == Guide::SegKind::COIN) j["pocket"] = g.pocket;
    if (g.rail) j["rail"] = point_json(*g.rail);
    return j;
}

// The optionals tell a value that was not given from a real zero: --x 0 is a valid position, while
// a missing --x is an error. Only the help level has a default.
struct GuideArgs {
    std::string state;
    std::optional<double> x;
    std::optional<CE::Point> aim;
    std::optional<double> power;
    Guide::Help help = Guide::Help::GUIDED;
};

// Empty on success, else what is wrong.
std::string parse(Args args, GuideArgs& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view k = args[i];
        // The name is checked before its value is looked for, so a mistyped option in last place
        // is called unknown rather than short of a value.
        if (k != "--state" && k != "--x" && k != "--aim" && k != "--power" && k != "--level") {
            return "unknown argument '" + std::string(k) + "'";
        }
        if (i + 1 >= args.size()) return std::string(k) + " needs a value";
        const std::string_view v = args[++i];
        if (k == "--state") {
            a.state = v;
        } else if (k == "--x") {
            // Assigns and tests in one step: the optional is empty when the word did not parse.
            if (!(a.x = parse_real(v))) return "--x needs a number";
        } else if (k == "--aim") {
            if (!(a.aim = parse_point(v))) return "--aim needs AX,AY";
        } else if (k == "--power") {
            if (!(a.power = parse_real(v))) return "--power needs a number";
        } else if (const auto h = Guide::help_of(v)) {
            // Only --level can get this far, since the other four names have their own branches
            // and unknown names were refused above.
            a.help = *h;
        } else {
            return "--level must be basic, contact or guided";
        }
    }
    if (a.state.empty() || !a.x || !a.aim || !a.power) return "--state, --x, --aim and --power are required";
    return {};
}

int run(Args args, std::ostream& out, std::ostream& err) {
    GuideArgs a;
    if (std::string why = parse(args, a); !why.empty()) {
        err << "carrom-sim guide: " << why << "\n"
            << "usage: carrom-sim guide --state FILE --x X --aim AX,AY --power P [--level "
               "basic|contact|guided]\n";
        return 2;
    }
    const files::Result<std::string> text = files::read_input(a.state, wire::MAX_JSON_BYTES);
    if (!text.ok()) {
        err << "carrom-sim guide: cannot read '" << a.state << "' (" << text.error().text << ")\n";
        return 2;
    }
    const wire::Read<CE::MatchState> read = wire::parse_match_state(text.value());
    if (!read) {
        err << "carrom-sim guide: " << a.state << ": " << read.why << "\n";
        return 2;
    }
    const CE::MatchState& s = *read.value;
    // Takes the numbers as typed, before the clamping and scaling below, so that the engine judges
    // the shot the user asked for. The parser lets values such as nan through to this check.
    if (CE::Check c = CE::check_shot(s, *a.x, *a.aim, *a.power); !c) {
        err << "carrom-sim guide: " << c.why << "\n";
        return 2;
    }
    const double ln = std::sqrt(a.aim->x * a.aim->x + a.aim->y * a.aim->y);
    // Scales the aim to length 1, so only its direction counts: 3,4 has length 5 and becomes
    // 0.6,0.8. The division needs a length other than zero.
    const CE::Point aim{a.aim->x / ln, a.aim->y / ln};
    const CE::Point at = CE::striker_at(s.turn, CE::clamp_x(*a.x), s);
    Guide::GuideView view;
    // The reach follows from both the table and the power, so it is worked out anew for this state
    // and shot.
    view.reach = Feel::reach(CE::table_of(s), *a.power);
    view.help = a.help;
    const Guide::GuideOutput g =
        Guide::build(s, CE::geo_of(s), CE::rs_of(s), at.x, at.y, aim.x, aim.y, *a.power, view);
    for (const Guide::GuideSegment& seg : g.segs) print_line(out, segment_json(seg));
    for (const Guide::GuideGhost& h : g.ghosts)
        print_line(out, wire::Json{{"ghost", point_json(h.at)}, {"r", h.r}});
    return 0;
}

const bool registered =
    register_command({"guide", "--state FILE --x X --aim AX,AY --power P [--level basic|contact|guided]",
                      "the shot guide's predicted paths for the seat on turn in a match state", run});

}  // namespace

}  // namespace sim
