#pragma once
// The user's language and region, and the local time zone, as the system reports them.
#include <string>

#include "platform/loop/clock.h"
#include "platform/system/environment.h"

namespace platform {

struct Locale {
    std::string name;      // "en_US", or the language alone ("bn")
    std::string language;  // "en"
    std::string country;   // "US", empty when the locale names none
};

// From LC_ALL, then LC_MESSAGES, then LANG: "ms_MY.UTF-8@euro" gives "ms_MY". Anything that is not a
// plain language_COUNTRY (and "C" or "POSIX") gives "en".
Locale system_locale(const Environment& env);

struct TimeZone {
    std::string name;        // "Asia/Kolkata"; "UTC" when the system names none
    int offset_minutes = 0;  // east of UTC, now
};

TimeZone system_time_zone(const Environment& env, const Clock& clock);

}  // namespace platform
