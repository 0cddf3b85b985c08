/*
 * Builds a per-profile file name by trimming the profile, replacing unsafe characters and
 * inserting the result before the path's extension.
 */
#include <cstdlib>

#include "content/safe_cfg/safe_cfg.h"

namespace SafeCfg {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The profile goes into a file name, so only characters that are safe in one on every platform stay.
bool is_safe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

std::string profile_path(std::string_view path) {
    const char* profile = std::getenv("VM_PROFILE");
    return profile_path(path, profile ? profile : "");
}

std::string profile_path(std::string_view path, std::string_view profile) {
    while (!profile.empty() && is_blank(profile.front())) profile.remove_prefix(1);
    while (!profile.empty() && is_blank(profile.back())) profile.remove_suffix(1);
    if (profile.empty()) return std::string(path);
    std::string safe;
    // The cut comes after trimming, so leading blanks don't use up the limit. Each replaced byte
    // becomes one underscore: "a b/c" gives "a_b_c".
    for (char c : profile.substr(0, MAX_PROFILE)) safe += is_safe(c) ? c : '_';
    std::size_t slash = path.rfind('/');
    std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    // A dot in a folder name or at the start of the file name is no extension: in "cfg/.settings"
    // both dot and name_start are 4, so the profile goes at the end.
    if (dot == std::string_view::npos || dot <= name_start) return std::string(path) + "-" + safe;
    return std::string(path.substr(0, dot)) + "-" + safe + std::string(path.substr(dot));
}

}  // namespace SafeCfg
