/*
 * Classifies an entry name by the first rule it breaks, and turns that verdict into a short text.
 * The bytes are judged as given, without decoding or normalising: total length first, then the
 * bytes one by one, then the start of the name, then the components between slashes. A name with
 * several faults reports the one met first in that order, so a drive letter followed by a
 * backslash comes back as backslash.
 */
#include "platform/zip/zip_name.h"

namespace platform {

namespace {

constexpr std::size_t MAX_NAME = 1024;
constexpr std::size_t MAX_COMPONENT = 255;

}  // namespace

const char* describe(ZipNameProblem problem) {
    switch (problem) {
        case ZipNameProblem::none:
            return "safe";
        case ZipNameProblem::empty:
            return "empty name";
        case ZipNameProblem::nul:
            return "NUL in name";
        case ZipNameProblem::control:
            return "control character in name";
        case ZipNameProblem::backslash:
            return "backslash in name";
        case ZipNameProblem::absolute:
            return "absolute path";
        case ZipNameProblem::drive:
            return "drive letter";
        case ZipNameProblem::parent:
            return "\"..\" in path";
        case ZipNameProblem::dot:
            return "\".\" or empty path component";
        case ZipNameProblem::too_long:
            return "name too long";
    }
    return "unknown";
}

ZipNameProblem check_zip_name(std::string_view raw) {
    if (raw.empty()) return ZipNameProblem::empty;
    if (raw.size() > MAX_NAME) return ZipNameProblem::too_long;
    for (char c : raw) {
        auto u = static_cast<unsigned char>(c);
        if (u == 0) return ZipNameProblem::nul;
        if (u < 0x20 || u == 0x7f) return ZipNameProblem::control;
        if (c == '\\') return ZipNameProblem::backslash;
    }
    if (raw.front() == '/') return raw.size() == 1 ? ZipNameProblem::empty : ZipNameProblem::absolute;
    if (raw.size() >= 2 && raw[1] == ':' &&
        ((raw[0] >= 'A' && raw[0] <= 'Z') || (raw[0] >= 'a' && raw[0] <= 'z')))
        return ZipNameProblem::drive;
    // Just one trailing slash is dropped: "a/b/" splits into "a" and "b", while "a//" leaves "a/",
    // whose last component is empty and yields dot.
    std::string_view path = raw.back() == '/' ? raw.substr(0, raw.size() - 1) : raw;
    for (;;) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") return ZipNameProblem::parent;
        if (part.empty() || part == ".") return ZipNameProblem::dot;
        if (part.size() > MAX_COMPONENT) return ZipNameProblem::too_long;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return ZipNameProblem::none;
}

}  // namespace platform
