/*
 * Answers each question on call by passing the save data to the Score and Save functions. The
 * seasonal ones add the season, and the ranked-game ones the game day, both from _env, so a change
 * of either shows at the next call.
 */
#include "game/standing.h"

#include "content/score/balance.h"
#include "content/score/season.h"

namespace game {

bool Standing::rp_now() const {
    return Score::rp_season(season());
}

std::int64_t Standing::gold() const {
    return Score::gold(_data.progress);
}

std::int64_t Standing::orbels() const {
    return Score::orbels(_data.progress, season());
}

std::int64_t Standing::season_points() const {
    return _data.progress.get(Score::season_key(season()));
}

int Standing::season_rank() const {
    return Score::season_rank(_data.progress, season());
}

std::int64_t Standing::season_score() const {
    return Score::season_score(_data.progress, season());
}

std::int64_t Standing::ranked_today() const {
    return Save::ranked_today(_data.record, _env.game_day());
}

Save::RankOffer Standing::rank_offer(std::string_view against) const {
    return Save::rank_offer(_data, against, season(), _env.game_day());
}

}  // namespace game
