/*
 * Supplies the clocks, dates, season and random identities that the saved-record code reads
 * through an Env. system_env wires one clock lambda into the date, millisecond and season
 * functions, and the helpers above it do the conversions. Game days come from Score::day_of while
 * local_date_of follows the device's time zone, so the two can name different dates at the same
 * moment.
 */
#include "game_save/env.h"

#include <openssl/rand.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "content/score/season.h"
#include "platform/files/paths.h"

namespace Save {

std::string Env::game_day() const {
    return Score::day_of(unix_now());
}

std::string random_journal_id() {
    std::array<unsigned char, 9> bytes{};
    // An empty result tells the caller that the random source failed; no weaker source is tried.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
    return out;
}

std::string local_date_of(double unix_s) {
    // Converting NaN or infinity to time_t is undefined, so such a time counts as 0.
    if (!std::isfinite(unix_s)) unix_s = 0.0;
    std::time_t t = static_cast<std::time_t>(std::floor(unix_s));
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr) return Score::day_of(unix_s);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

int season_now(double unix_s, bool debug_build, const char* vm_season) {
    if (debug_build && vm_season != nullptr && *vm_season != '\0') {
        char* end = nullptr;
        long n = std::strtol(vm_season, &end, 10);
        // Trailing text as in "12x" is refused, and an overflowing number comes back as LONG_MAX
        // or LONG_MIN and fails the range; the clock then decides.
        if (*end == '\0' && n >= 1 && n <= 1'000'000) return static_cast<int>(n);
    }
    return Score::season_of(unix_s);
}

Env system_env(std::string_view data_dir, SafeCfg::Context& files) {
    auto now = [] {
        using namespace std::chrono;
        return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
    };
#ifdef NDEBUG
    constexpr bool debug = false;
#else
    constexpr bool debug = true;
#endif
    // Env holds files by reference, so the context must outlive it; the lambdas copy now and stay
    // valid after the return.
    return Env{
        files,
        SafeCfg::profile_path(files::join(std::string(data_dir), "settings.cfg")),
        SafeCfg::profile_path(files::join(std::string(data_dir), "recent.cfg")),
        now,
        [now] { return local_date_of(now()); },
        [now] { return static_cast<std::int64_t>(std::floor(now() * 1000.0)); },
        [now] { return season_now(now(), debug, std::getenv("VM_SEASON")); },
        random_journal_id,
        debug,
    };
}

}  // namespace Save
