/*
 * Holds the build's name, version and code, and decides whether an update page may be opened.
 * url_host() reduces both the page and the server address to a bare lower-case host, so that the
 * two compare as plain strings.
 */
#include "platform/system/app_facts.h"

#include <algorithm>
#include <cctype>

#include "platform/system/url_opener.h"

namespace platform {

#ifndef CARROM_APP_VERSION
#define CARROM_APP_VERSION "0.0.0"
#endif
#ifndef CARROM_APP_CODE
#define CARROM_APP_CODE 0
#endif

const AppFacts& app_facts() {
    static const AppFacts facts{"Strikora", CARROM_APP_VERSION, CARROM_APP_CODE};
    return facts;
}

std::string url_host(std::string_view url) {
    const std::size_t sep = url.find("://");
    if (sep == std::string_view::npos) return {};
    std::string_view rest = url.substr(sep + 3);
    // The path goes first, so an "@" or ":" in it is not mistaken for credentials or a port:
    // "me@Host:8443/x" becomes "me@Host:8443", then "Host:8443", then "host".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials before an "@" would otherwise pass for the host.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    rest = rest.substr(0, rest.find(':'));
    std::string host(rest);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

bool update_page_ok(std::string_view page, std::string_view server_base,
                    const std::vector<std::string>& store_hosts) {
    if (check_url(page, {}) != UrlVerdict::ok) return false;
    std::string scheme(page.substr(0, 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "https://") return false;
    const std::string host = url_host(page);
    if (host.empty()) return false;
    if (!server_base.empty() && host == url_host(server_base)) return true;
    // An exact match against a lower-cased host, so store_hosts must hold lower-case names without
    // a port.
    return std::find(store_hosts.begin(), store_hosts.end(), host) != store_hosts.end();
}

}  // namespace platform
