/*
 * Checks an address and hands those that pass to the system's handler as a child process. Both
 * openers put the address through check_url first, with their own scheme list, and give false on
 * any verdict but ok. The spawning one starts the program without waiting for it and keeps the
 * process id, which a later open or the destructor collects.
 */
#include "platform/system/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t MAX_URL = 8192;

}  // namespace

const char* describe(UrlVerdict verdict) {
    switch (verdict) {
        case UrlVerdict::ok:
            return "ok";
        case UrlVerdict::empty:
            return "empty address";
        case UrlVerdict::too_long:
            return "address too long";
        case UrlVerdict::bad_character:
            return "space or control character in address";
        case UrlVerdict::no_scheme:
            return "address without a scheme";
        case UrlVerdict::scheme_not_allowed:
            return "scheme not allowed";
        case UrlVerdict::no_host:
            return "web address without a host";
    }
    return "unknown";
}

UrlVerdict check_url(std::string_view url, const std::vector<std::string>& app_schemes) {
    if (url.empty()) return UrlVerdict::empty;
    if (url.size() > MAX_URL) return UrlVerdict::too_long;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return UrlVerdict::bad_character;
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return UrlVerdict::no_scheme;
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return UrlVerdict::no_scheme;
        // Lowercased so that "HTTPS:" matches "https". Entries of app_schemes are compared as
        // given, so they must be in lower case to match.
        scheme.push_back(static_cast<char>(std::tolower(u)));
    }
    bool web = scheme == "http" || scheme == "https";
    bool allowed = web || scheme == "mailto" ||
                   std::find(app_schemes.begin(), app_schemes.end(), scheme) != app_schemes.end();
    if (!allowed) return UrlVerdict::scheme_not_allowed;
    if (web) {
        std::string_view rest = url.substr(colon + 1);
        if (rest.substr(0, 2) != "//") return UrlVerdict::no_host;
        // For "//a.b/c" the search from 2 finds 5, and 5 - 2 = 3 characters give "a.b". With no
        // delimiter, npos - 2 is still far past the end and substr stops at the end.
        std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        if (host.empty()) return UrlVerdict::no_host;
    }
    return UrlVerdict::ok;
}

SpawnUrlOpener::SpawnUrlOpener(std::string program, std::vector<std::string> app_schemes)
    : _program(std::move(program)), _schemes(std::move(app_schemes)) {}

SpawnUrlOpener::~SpawnUrlOpener() {
    _reap();
}

bool SpawnUrlOpener::open(std::string_view url) {
    _reap();
    if (check_url(url, _schemes) != UrlVerdict::ok) return false;
    // argv needs writable, null-terminated strings, which a string_view does not promise.
    std::string address(url);
    char* argv[] = {_program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    _children.push_back(pid);
    return true;
}

void SpawnUrlOpener::_reap() {
    // WNOHANG gives 0 while a child still runs, so its id stays; any other result, the child's id
    // or -1, drops it from the list.
    std::erase_if(_children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool RecordingUrlOpener::open(std::string_view url) {
    bool ok = check_url(url, _schemes) == UrlVerdict::ok;
    (ok ? opened : refused).emplace_back(url);
    return ok;
}

}  // namespace platform
