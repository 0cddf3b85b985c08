#pragma once
// Path text helpers ('/' separated) and the user data folder.
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string parent_of(std::string_view path);
// The last component of a path.
std::string file_name_of(std::string_view path);
std::string join(std::string_view dir, std::string_view name);

// The user data folder: `data_option` (the --data DIR option) when given, else
// $XDG_DATA_HOME/carrom when that is an absolute path, else $HOME/.local/share/carrom;
// nullopt when none of them is usable.
std::optional<std::string> resolve_user_data_dir(std::string_view data_option, std::string_view xdg_data_home,
                                                 std::string_view home);
// The same from the process environment.
std::optional<std::string> user_data_dir(std::string_view data_option = {});

}  // namespace files
