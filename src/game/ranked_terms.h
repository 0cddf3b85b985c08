#pragma once
// The ranked terms of an offline game: opened through the ranked offer and the journal when a game
// begins in a season ranked by ranked points, voided when the next game begins without a result.
#include <optional>
#include <string_view>

#include "game/game_state.h"
#include "game_save/env.h"
#include "game_save/records.h"

namespace game {

// The terms of a ranked game against `against` when the offer holds one: its journal entry is
// opened (the stake counts as lost from now on), the counters recombined and the season's peaks
// raised. None when the offer has no terms.
std::optional<RankedGame> open_ranked(Save::SaveData& data, const Save::Env& env, std::string_view against,
                                      int season);

// Voids a ranked game in hand: its journal entry closes without a result and the terms are gone.
void drop_ranked(std::optional<RankedGame>& ranked, Save::SaveData& data);

}  // namespace game
