#pragma once
// The small record keeping that the game over shares with leaving a match: the recent results and
// the end of the daily gauntlet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_save/env.h"
#include "game_save/records.h"

namespace Save {

inline constexpr std::array<double, 4> GAUNTLET_PAY = {0.0, 1.0, 2.5, 5.0};
inline constexpr std::size_t FORM_KEEP = 10;

// "W" or "L" onto `form` (the last ten letters kept), and, unless `form_only`, the result onto the
// form log and the recent-results strip.
void note_result(PlayerRecord& record, bool won, double unix_now, bool form_only = false);

// The gold a run pays: fee x GAUNTLET_PAY[wins], rounded halves away from zero.
std::int64_t gauntlet_pay(std::int64_t fee, std::int64_t wins);

// Ends the run and pays it (counters through `earn`, saved as earning saves); returns the gold paid,
// 0 without a run. The run and the record's copy are emptied.
std::int64_t gauntlet_end(SaveData& data, std::vector<std::string>& fresh, std::optional<GauntletRun>& run,
                          const Env& env);

}  // namespace Save
