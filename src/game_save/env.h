#pragma once
// What the saved records' operations read of the world: the files and their paths, the clocks, the
// current season and a source of journal identities. Tests pass fixed ones.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/safe_cfg/safe_cfg.h"

namespace Save {

struct Env {
    SafeCfg::Context& files;
    std::string settings_path;  // already through profile_path
    std::string recent_path;
    std::function<double()> unix_now;             // the device clock, unix seconds
    std::function<std::string()> local_date;      // the device's local date, YYYY-MM-DD
    std::function<std::int64_t()> server_ms;      // the server clock, or the device's without one
    std::function<int()> season;                  // the current season
    std::function<std::string()> new_journal_id;  // 18 lower-case hex digits
    bool dev_build = false;                       // a development build, where [dev] unlock holds all

    void log(std::string_view line) const { files.log(line); }
    std::string game_day() const;  // today at UTC+8
};

// The real clocks, the system's randomness and the two files in `data_dir`, named for the profile
// of VM_PROFILE.
Env system_env(std::string_view data_dir, SafeCfg::Context& files = SafeCfg::Context::system());

// The season by the clock; in a debug build VM_SEASON, when it holds a whole number, names it instead.
int season_now(double unix_s, bool debug_build, const char* vm_season);

// 18 lower-case hex digits from 9 bytes of the system's cryptographic source; empty when it fails.
std::string random_journal_id();

// The device's local calendar date of a unix time.
std::string local_date_of(double unix_s);

}  // namespace Save
