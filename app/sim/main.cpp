// carrom-sim: the engine and content libraries from the command line, printing JSON lines.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "command.h"

namespace sim {

// Collects the subcommands in one list and runs the one named by the first argument. The list
// lives inside a function so that it is built on first use: commands register while
// namespace-scope constants are initialised, and the order of that between source files is not
// fixed.
static std::vector<Command>& registry() {
    static std::vector<Command> commands;
    return commands;
}

bool register_command(const Command& command) {
    registry().push_back(command);
    return true;
}

static void print_help(std::ostream& out) {
    // Sorts a copy, which leaves the registry in registration order.
    auto commands = registry();
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    out << "usage: carrom-sim COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& c : commands) {
        out << "  " << c.name << (c.usage.empty() ? "" : " ") << c.usage << "\n      " << c.summary << "\n";
    }
}

}  // namespace sim

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        sim::print_help(std::cout);
        // Help that was asked for is a success; a bare call prints the same text but returns 2.
        return args.empty() ? 2 : 0;
    }
    for (const sim::Command& c : sim::registry()) {
        if (c.name == args[0]) {
            // Drops the command's name, so a subcommand sees its own first argument as args[0].
            return c.run(sim::Args(args).subspan(1), std::cout, std::cerr);
        }
    }
    std::cerr << "carrom-sim: unknown command '" << args[0] << "' (see carrom-sim --help)\n";
    return 2;
}
