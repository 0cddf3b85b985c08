#pragma once
// The two sides of the counters, their combination and the unlocks that follow from it.
#include <string>
#include <string_view>
#include <vector>

#include "content/pieces/unlocks.h"
#include "game_save/env.h"
#include "game_save/records.h"
#include "game_save/settings_file.h"

namespace Save {

// "m:" + every striker of the catalogue, in catalogue order.
std::vector<std::string> mkeys();
// "w:" + each of WAY_KEYS, then the same followed by "_won".
std::vector<std::string> wkeys();
// The plain counters, then every key of either side of the summed families (venues, seasons, shelf
// purchases, staked matches and wins, ranked counters), each once.
std::vector<std::string> skeys(const DeviceCounters& mine, const DeviceCounters& others);

// The five ranked counters that a device counts ("rn", "rl", "rg", "rw", "sz"); peaks are not.
bool rank_count(std::string_view key);

// Rebuilds the combined counters from both sides and the record; the owned items stay.
void combine(SaveData& data);

// Owns every item that the counters newly unlock, stamped with `local_date`; returns them.
std::vector<Pieces::CatalogueEntry> record_owned(Pieces::ProgressCounters& progress,
                                                 std::string_view local_date);

// The counters that decide what is unlocked: everything, in a development build with [dev] unlock on.
Pieces::ProgressCounters held(const SaveData& data, bool dev_build);

// Chosen pieces that are not held (or name nothing in the catalogue) fall back to their defaults;
// the board always follows the venue.
void keep_held(KitRecord& kit, const Pieces::ProgressCounters& held);

struct EarnResult {
    std::vector<Pieces::CatalogueEntry> unlocked;  // for the reveals
    SaveOutcome save;                              // not attempted when nothing was earned
};

// Adds n to this device's counter (best_streak rises to the combined best + n instead), recombines,
// owns what the new totals unlock (their labels go to `fresh`) and saves.
EarnResult earn(SaveData& data, std::vector<std::string>& fresh, std::string_view key, std::int64_t n,
                const Env& env);

}  // namespace Save
