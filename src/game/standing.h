#pragma once
// The player's purses and standing in the current season, read from the combined counters: what the
// header, the cards and the start screens show. Nothing here is stored; every answer is recomputed.
#include <cstdint>
#include <string_view>

#include "game_save/env.h"
#include "game_save/journal.h"
#include "game_save/records.h"

namespace game {

class Standing {
  public:
    Standing(const Save::SaveData& data, const Save::Env& env) : _data(data), _env(env) {}

    // The current season (a debug build's VM_SEASON names it instead).
    int season() const { return _env.season(); }
    // The season is ranked by ranked points.
    bool rp_now() const;
    std::int64_t gold() const;
    std::int64_t orbels() const;
    std::int64_t season_points() const;
    int season_rank() const;
    std::int64_t season_score() const;
    // Ranked games begun this game day over all devices.
    std::int64_t ranked_today() const;
    // The terms a ranked game against that computer level would have now, or why there is none.
    Save::RankOffer rank_offer(std::string_view against) const;

  private:
    const Save::SaveData& _data;
    const Save::Env& _env;
};

}  // namespace game
