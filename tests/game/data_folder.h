#pragma once
// An in-memory data folder with fixed clocks, for games that save and start again.
#include <cstdint>
#include <string>

#include "content/safe_cfg/safe_cfg.h"
#include "content/score/season.h"
#include "game_save/env.h"
#include "platform/files/memory_file_system.h"

namespace game::testing {

struct DataFolder {
    DataFolder() { (void)fs.make_dirs("d"); }
    // A folder whose clock and season are an hour into season n.
    explicit DataFolder(int n) : DataFolder() {
        season = n;
        now = static_cast<double>(Score::season_start(n) + 3600);
    }

    files::MemoryFileSystem fs;
    double now = static_cast<double>(Score::S1_END + 3600);
    int season = 2;
    SafeCfg::Context context{fs, [this] { return static_cast<std::int64_t>(now); }, [](std::string_view) {}};
    Save::Env env{
        context,
        "d/settings.cfg",
        "d/recent.cfg",
        [this] { return now; },
        [] { return std::string("2026-12-29"); },
        [this] { return static_cast<std::int64_t>(now * 1000.0); },
        [this] { return season; },
        [] { return std::string("000000000000000001"); },
        false,
    };
};

}  // namespace game::testing
