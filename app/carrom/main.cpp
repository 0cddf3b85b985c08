/*
 * Turns the command line into options and runs them. A command line that does not parse prints its
 * reason and the usage, then exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "carrom/options.h"
#include "carrom/run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parse_options(args);
    if (!parsed.options) {
        std::fprintf(stderr, "carrom: %s\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    return app::run(*parsed.options);
}
