#pragma once
// carrom-sim subcommands register themselves here, one source file each.
#include <ostream>
#include <span>
#include <string_view>

namespace sim {

using Args = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments after the name
    std::string_view summary;
    int (*run)(Args args, std::ostream& out, std::ostream& err);
};

// Returns true so that a command can register from a namespace-scope constant.
bool register_command(const Command& command);

}  // namespace sim
