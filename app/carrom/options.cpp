/*
 * Reads the command line in one pass from left to right into an Options, stopping at the first
 * argument it cannot accept. Flags that take a value consume the next argument through one helper,
 * and names from a fixed list are checked on the spot. Rules that tie flags together wait until
 * the loop has ended, so the order of the flags does not matter. A repeated flag overwrites the
 * earlier value.
 */
#include "carrom/options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
// The usage text and the error texts do not read this list, so a new demo has to be added to
// usage() as well.
const char* const DEMOS[] = {"canvas", "toolkit", "kit", "auras", "drops", "trails", "frames", "wins"};
const char* const SCENES[] = {"intro",    "rack",   "break", "aim",    "pause", "pause-staked",
                              "settings", "replay", "over",  "reveal", "home"};

// The list's length is deduced from the array, so a name can be added without touching a count.
// The comparison is by content and case matters.
template <std::size_t N>
bool one_of(const std::string& v, const char* const (&list)[N]) {
    for (const char* d : list)
        if (v == d) return true;
    return false;
}
}  // namespace

std::string usage() {
    return "usage: carrom [--way WAY] [--level LEVEL] [--data DIR] [--assets DIR] [--sounds DIR] [--script]\n"
           "       carrom --headless --auto [--way WAY] [--level LEVEL] [--seed N] [--dt SECONDS]\n"
           "       carrom --headless [--screenshot FILE] [--audio-out FILE.wav] [--scene NAME] [--assets DIR]\n"
           "       carrom [--headless] --demo canvas|toolkit|kit|auras|drops|trails|frames|wins [--screenshot FILE] [--assets DIR]\n";
}

// The result holds either the options or an error text, not both. Way and level are accepted here
// as any non-empty text; session_problem or the automatic match checks them later.
ParseResult parse_options(const std::vector<std::string>& args) {
    Options o;
    o.args = args;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            // A missing or empty value fails without moving i. Otherwise i steps onto the value,
            // so the loop does not read it as a flag: in "--seed 7" i goes from 0 to 1 and the
            // next round starts at 2.
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--auto") {
            o.auto_match = true;
        } else if (a == "--script") {
            o.script = true;
        } else if (a == "--demo") {
            if (!value(o.demo)) return fail("--demo needs a name");
            if (!one_of(o.demo, DEMOS)) return fail("unknown demo: " + o.demo);
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a name");
            if (!one_of(o.scene, SCENES)) return fail("unknown scene: " + o.scene);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--audio-out") {
            if (!value(o.audio_out)) return fail("--audio-out needs a file");
        } else if (a == "--sounds") {
            if (!value(o.sounds_dir)) return fail("--sounds needs a folder");
        } else if (a == "--data") {
            if (!value(o.data_dir)) return fail("--data needs a folder");
        } else if (a == "--assets") {
            if (!value(o.assets_dir)) return fail("--assets needs a folder");
        } else if (a == "--way") {
            if (!value(v)) return fail("--way needs a name");
            o.way = v;
        } else if (a == "--level") {
            if (!value(v)) return fail("--level needs a name");
            o.level = v;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            const auto r = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            // The whole text must be a number: "12x" stops at the x and is refused, as are "-1",
            // because the seed is unsigned, and a value too large for 64 bits.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return fail("bad seed: " + v);
        } else if (a == "--dt") {
            if (!value(v)) return fail("--dt needs seconds");
            const auto r = std::from_chars(v.data(), v.data() + v.size(), o.dt);
            // from_chars also accepts "inf" and "nan", hence the extra test for a finite number.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(o.dt))
                return fail("bad dt: " + v);
        } else {
            return fail("unknown argument: " + a);
        }
    }
    if (o.auto_match && !o.headless) return fail("--auto runs only with --headless");
    // A scene exists to be recorded, so one of the two outputs has to be named.
    if (!o.scene.empty() && o.screenshot.empty() && o.audio_out.empty())
        return fail("--scene needs --screenshot or --audio-out");
    // Sound is written only at the end of run_scene, which neither an automatic match nor a demo
    // reaches.
    if (!o.audio_out.empty() && (!o.headless || o.auto_match || !o.demo.empty()))
        return fail("--audio-out records a headless scene");
    return {o, {}};
}

}  // namespace app
