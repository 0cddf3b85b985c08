/*
 * Splits the arguments into program options and user arguments, then answers lookups from the
 * options alone.
 */
#include "platform/system/command_line.h"

namespace platform {

CommandLine::CommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        if (argv[i]) args.emplace_back(argv[i]);
    *this = CommandLine(std::move(args));
}

CommandLine::CommandLine(std::vector<std::string> args) {
    bool user = false;
    for (auto& a : args) {
        // Only the first "--" is dropped as the separator; a later one is kept as a user argument.
        if (!user && a == "--") {
            user = true;
            continue;
        }
        (user ? _user : _options).push_back(std::move(a));
    }
}

// Matches the whole word, so "--data=DIR" does not count as having "--data"; value() finds it.
bool CommandLine::has(std::string_view option) const {
    for (const auto& a : _options)
        if (a == option) return true;
    return false;
}

std::optional<std::string> CommandLine::value(std::string_view option) const {
    for (std::size_t i = 0; i < _options.size(); ++i) {
        const std::string& a = _options[i];
        if (a == option) {
            if (i + 1 < _options.size()) return _options[i + 1];
            return std::nullopt;
        }
        // The size test comes first so that the index stays in range. For "--data", "--data=DIR"
        // has its "=" at index 6 and the value starts at 7.
        if (a.size() > option.size() && a.compare(0, option.size(), option) == 0 && a[option.size()] == '=')
            return a.substr(option.size() + 1);
    }
    return std::nullopt;
}

}  // namespace platform
