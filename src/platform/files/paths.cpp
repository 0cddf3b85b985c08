/*
 * Works on path text alone: links and ".." are not resolved. user_data_dir() reads the environment
 * and leaves the choice to resolve_user_data_dir(), which depends on its arguments only.
 */
#include "platform/files/paths.h"

#include <cstdlib>

namespace files {

std::string parent_of(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string file_name_of(std::string_view path) {
    std::size_t slash = path.rfind('/');
    // A trailing slash gives an empty name: for "a/b/" this is "", while parent_of() gives "a/b".
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string join(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string out(dir);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::optional<std::string> resolve_user_data_dir(std::string_view data_option, std::string_view xdg_data_home,
                                                 std::string_view home) {
    if (!data_option.empty()) return std::string(data_option);
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdg_data_home.empty() && xdg_data_home.front() == '/') return join(xdg_data_home, "carrom");
    // With XDG_DATA_HOME "data" and HOME "/home/u" the result is /home/u/.local/share/carrom.
    if (!home.empty()) return join(home, ".local/share/carrom");
    return std::nullopt;
}

std::optional<std::string> user_data_dir(std::string_view data_option) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // getenv() returns null for an unset name, which a string_view must not be built from; unset
    // and empty count the same.
    return resolve_user_data_dir(data_option, xdg ? xdg : "", home ? home : "");
}

}  // namespace files
