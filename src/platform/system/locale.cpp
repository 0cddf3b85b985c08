/*
 * Works out language, country and time zone from environment variables, with system files as a
 * second source for the zone name. Values that do not have the expected form are replaced by
 * defaults, so callers get a usable answer without an error.
 */
#include "platform/system/locale.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

bool all_of(const std::string& s, int (*test)(int)) {
    for (unsigned char c : s)
        if (!test(c)) return false;
    return true;
}

// Passes names such as "Europe/Berlin" and "Etc/GMT+5"; a TZ rule with commas or an absolute path
// is refused.
bool plain_name(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '+')) return false;
    return s.front() != '/' && s.find("..") == std::string::npos;
}

}  // namespace

Locale system_locale(const Environment& env) {
    std::string raw;
    // The first non-empty variable wins; one that is set but empty is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto v = env.get(name);
        if (v && !v->empty()) {
            raw = *v;
            break;
        }
    }
    // "pt_BR.UTF-8" becomes "pt_BR", then "pt" and "BR". "C" and "POSIX" fail the length test
    // below and end as English.
    raw = raw.substr(0, raw.find_first_of(".@"));
    std::string language = raw.substr(0, raw.find('_'));
    std::string country = raw.find('_') == std::string::npos ? "" : raw.substr(raw.find('_') + 1);
    for (auto& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool ok = (language.size() == 2 || language.size() == 3) && all_of(language, std::isalpha) &&
              (country.empty() || (country.size() == 2 && all_of(country, std::isalpha)));
    if (!ok) return {"en", "en", ""};
    return {country.empty() ? language : language + "_" + country, language, country};
}

TimeZone system_time_zone(const Environment& env, const Clock& clock) {
    // The offset comes from the clock in every case; the rest of the function settles only the
    // name.
    TimeZone zone{"UTC", clock.utc_offset_minutes()};
    std::string name;
    if (auto tz = env.get("TZ"); tz && !tz->empty()) {
        // A leading ":" is allowed in TZ. The 9 below is the length of "zoneinfo/", so a full path
        // keeps just the zone's name.
        name = tz->front() == ':' ? tz->substr(1) : *tz;
        auto at = name.find("zoneinfo/");
        if (at != std::string::npos) name = name.substr(at + 9);
    } else {
        std::error_code ec;
        auto target = std::filesystem::read_symlink("/etc/localtime", ec).string();
        auto at = target.find("zoneinfo/");
        if (!ec && at != std::string::npos) {
            name = target.substr(at + 9);
        } else {
            std::ifstream in("/etc/timezone");
            std::getline(in, name);
        }
    }
    // A refused or empty name leaves "UTC" beside the clock's own offset, which need not be zero.
    if (plain_name(name)) zone.name = name;
    return zone;
}

}  // namespace platform
