// carrom-sim aim-trace FILE.csv: a recorded finger trace (time ms, x dp, y dp per line) through the
// aim filter, ticked at every sample as the frame step would; prints stage, charge and aim per
// sample, then the aim after the lift.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "physics/aim/aim.h"
#include "platform/files/input_file.h"
#include "print.h"

namespace sim {

namespace {

// A trace longer than this is refused rather than read into memory.
constexpr std::size_t MAX_TRACE_BYTES = 16u << 20;

// One line of the trace: t in milliseconds, x and y in dp.
struct Sample {
    double t;
    double x;
    double y;
};

// A carriage return is dropped at the end only, which lets files with CRLF line ends through.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole field must be one number: "1.5" passes, "1.5x" and an empty field do not. from_chars
// also reads "inf" and "nan", which the finite test turns away.
std::optional<double> finite_real(std::string_view text) {
    text = trim(text);
    double v = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Empty on success, else why the line is refused.
std::string parse_line(std::string_view line, std::optional<double> last_t, Sample& out) {
    // Each pass cuts one field off the front of the line. The third takes all that is left, so a
    // comma inside it means a fourth field: "16,100,200,5" is refused. The output sample is
    // written only once every check has passed.
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? line.find(',') : std::string_view::npos;
        if (i < 2 && comma == std::string_view::npos) return "needs three fields: time,x,y";
        const std::string_view field = line.substr(0, comma);
        if (i == 2 && field.find(',') != std::string_view::npos) return "needs three fields: time,x,y";
        const std::optional<double> r = finite_real(field);
        if (!r) return "field " + std::to_string(i + 1) + " is not a finite number";
        v[i] = *r;
        line = i < 2 ? line.substr(comma + 1) : std::string_view{};
    }
    // Equal times are accepted; only a step backwards is refused.
    if (last_t && v[0] < *last_t) return "time goes back";
    out = {v[0], v[1], v[2]};
    return {};
}

// The whole trace is parsed before the filter runs, so a bad line gives an error and no partial
// output. Every failure here returns 2.
int run(Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: carrom-sim aim-trace FILE.csv\n";
        return 2;
    }
    const std::string path(args[0]);
    const files::Result<std::string> text = files::read_input(path, MAX_TRACE_BYTES);
    if (!text.ok()) {
        if (text.error().code == files::Errc::too_large) {
            err << "carrom-sim aim-trace: the trace is longer than " << MAX_TRACE_BYTES << " bytes\n";
        } else {
            err << "carrom-sim aim-trace: cannot read '" << path << "' (" << text.error().text << ")\n";
        }
        return 2;
    }
    std::vector<Sample> samples;
    std::string_view rest = text.value();
    long n = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line may lack a newline; the rest is then emptied, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++n;
        // Blank lines are skipped after being counted, so the number in an error matches the line
        // in the file.
        if (trim(line).empty()) continue;
        Sample s{};
        const std::optional<double> last = samples.empty() ? std::nullopt : std::optional(samples.back().t);
        if (std::string why = parse_line(line, last, s); !why.empty()) {
            err << "carrom-sim aim-trace: line " << n << ": " << why << "\n";
            return 2;
        }
        samples.push_back(s);
    }
    if (samples.empty()) {
        err << "carrom-sim aim-trace: the trace has no samples\n";
        return 2;
    }

    Aim aim;
    aim.reset();
    for (const Sample& s : samples) {
        // The sample goes in before the tick at the same time, so each printed line shows the
        // filter with that sample already taken in.
        aim.update(s.x, s.y, s.t);
        const bool opened = aim.tick(s.t);
        wire::Json j{{"t", s.t},     {"stage", aim.stage}, {"charge", aim.charge}, {"ax", aim.ax},
                     {"ay", aim.ay}, {"x", aim.x},         {"y", aim.y},           {"held", aim.held()}};
        // The key appears only on samples where the tick reported an opening, not as false on the
        // others.
        if (opened) j["opened"] = true;
        print_line(out, j);
    }
    // The lift is taken to happen at the last sample's time, with no further delay.
    aim.settle(samples.back().t);
    print_line(out, wire::Json{{"settled", true}, {"stage", aim.stage}, {"ax", aim.ax}, {"ay", aim.ay}});
    return 0;
}

// The initializer is there for its side effect: it adds the command to the table during static
// initialization.
const bool registered = register_command({"aim-trace", "FILE.csv",
                                          "runs a finger trace (time ms,x dp,y dp per line) through the aim "
                                          "filter: stage, charge and aim per sample",
                                          run});

}  // namespace

}  // namespace sim
