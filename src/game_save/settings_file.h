#pragma once
// The settings and progress file: what it holds, the load at start with its migrations, and the save.
#include <string>
#include <vector>

#include "content/pieces/unlocks.h"
#include "content/safe_cfg/safe_cfg.h"
#include "game_save/env.h"
#include "game_save/records.h"

namespace Save {

struct SaveOutcome {
    bool attempted = false;  // false while held, or when nothing called for a save
    SafeCfg::Result result;
    // The kit word changed and was stamped: the caller asks for a save sync 3000 ms later.
    bool kit_stamped = false;
};

struct LoadOutcome {
    SafeCfg::Code code = SafeCfg::Code::ok;
    bool cut_off_counted = false;                  // a match left running counted as a loss
    std::vector<Pieces::CatalogueEntry> unlocked;  // newly owned while loading
    SaveOutcome save;                              // the save at the end of the load
};

// The seven looks of the kit joined by "|": striker, coins, aura, frame, trail, drop, win.
std::string kit_word(const KitRecord& kit, const Pieces::ProgressCounters& progress, int season);

// Reads the file into `data` (which holds the defaults), migrates it, settles a match that was cut
// off and saves once. A file that could not be read at all (an I/O error, not damage) leaves the
// defaults and blocks every later save over it; `fresh` gets the labels of what the load unlocked.
LoadOutcome load_settings(SaveData& data, std::vector<std::string>& fresh, const Env& env);

// Writes every field over the file's current content, so that keys this version does not know
// survive. Nothing happens while the save is held.
SaveOutcome save_settings(SaveData& data, const Env& env);

}  // namespace Save
