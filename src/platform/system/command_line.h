#pragma once
// The program's arguments. Those after a lone "--" are the user's own arguments (the support agent
// stays away when there are any); those before it are the program's options, such as "--script".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CommandLine {
  public:
    CommandLine() = default;
    CommandLine(int argc, const char* const* argv);  // argv[0], the program, is left out
    explicit CommandLine(std::vector<std::string> args);

    const std::vector<std::string>& options() const { return _options; }
    const std::vector<std::string>& user_args() const { return _user; }

    bool has(std::string_view option) const;
    // "--data DIR" or "--data=DIR"; nullopt when absent or given without a value.
    std::optional<std::string> value(std::string_view option) const;

  private:
    std::vector<std::string> _options;
    std::vector<std::string> _user;
};

}  // namespace platform
