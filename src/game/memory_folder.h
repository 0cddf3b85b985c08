#pragma once
// A data folder in memory for a game that is given none: saves work the same and the process
// forgets them.
#include "content/safe_cfg/safe_cfg.h"
#include "game_save/env.h"
#include "platform/files/memory_file_system.h"

namespace game {

struct MemoryFolder {
    MemoryFolder() { (void)fs.make_dirs("memory"); }

    files::MemoryFileSystem fs;
    SafeCfg::Context files{fs, [] { return std::int64_t{0}; }, [](std::string_view) {}};
    Save::Env env = Save::system_env("memory", files);
};

}  // namespace game
