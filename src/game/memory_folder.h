#pragma once
// A data folder in memory for a game that is given none: saves work the same and the process
// forgets them. Its clock is the game's own, so that a game on a manual clock keeps one time.
#include <cstdlib>

#include "content/safe_cfg/safe_cfg.h"
#include "game_save/env.h"
#include "platform/files/memory_file_system.h"
#include "platform/loop/clock.h"

namespace game {

struct MemoryFolder {
    explicit MemoryFolder(const platform::Clock& clock) {
        (void)fs.make_dirs("memory");
        const auto now = [&clock] { return static_cast<double>(clock.unix_ms()) / 1000.0; };
        env.unix_now = now;
        env.local_date = [now] { return Save::local_date_of(now()); };
        env.server_ms = [&clock] { return clock.unix_ms(); };
        env.season = [now, debug = env.dev_build] {
            return Save::season_now(now(), debug, std::getenv("VM_SEASON"));
        };
    }

    files::MemoryFileSystem fs;
    SafeCfg::Context files{fs, [] { return std::int64_t{0}; }, [](std::string_view) {}};
    Save::Env env = Save::system_env("memory", files);
};

}  // namespace game
