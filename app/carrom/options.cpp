#include "carrom/options.h"

namespace app {

namespace {
const char* const DEMOS[] = {"canvas"};
}

std::string usage() {
    return "usage: carrom [--headless] [--demo canvas] [--screenshot FILE] [--data DIR]\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            if (!value(o.demo)) return fail("--demo needs a name");
            bool known = false;
            for (const char* d : DEMOS) known = known || o.demo == d;
            if (!known) return fail("unknown demo: " + o.demo);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--data") {
            if (!value(o.data_dir)) return fail("--data needs a folder");
        } else {
            return fail("unknown argument: " + a);
        }
    }
    return {o, {}};
}

}  // namespace app
