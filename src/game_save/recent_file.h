#pragma once
// The recent-opponents file: the last live opponents, newest first.
#include <string>
#include <vector>

#include "content/safe_cfg/safe_cfg.h"
#include "game_save/env.h"
#include "game_save/records.h"

namespace Save {

inline constexpr std::size_t RECENT_MAX = 10;
inline constexpr double RECENT_DAYS_S = 7 * 86400.0;

// The first entry of each name and avatar pair, in order.
std::vector<RecentPlayer> one_each(const std::vector<RecentPlayer>& list);

// Entries met within the last seven days, one per opponent. A file that could not be read at all
// (not one that is missing or damaged) blocks every later save over it.
SafeCfg::Result load_recent(RecentFile& recent, const Env& env);

// Who the live table says was met.
struct Meeting {
    std::string name;
    std::string avatar;
    std::string table;
    std::string note;
    std::string card;
};

// Puts the opponent at the front (dropping any older entry of the same table or opponent), keeps
// ten and writes the list.
SafeCfg::Result remember_opponent(RecentFile& recent, const Meeting& met, const Env& env);

}  // namespace Save
