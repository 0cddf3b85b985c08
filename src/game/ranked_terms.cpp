/*
 * Opens a ranked game's journal entry and voids it later: what rj_begin returns is kept in q and
 * handed back to rj_end.
 */
#include "game/ranked_terms.h"

#include "content/score/season.h"
#include "game_save/counters.h"
#include "game_save/journal.h"

namespace game {

std::optional<RankedGame> open_ranked(Save::SaveData& data, const Save::Env& env, std::string_view against,
                                      int season) {
    const Save::RankOffer offer = Save::rank_offer(data, against, season, env.game_day());
    if (!offer.offered()) return std::nullopt;
    RankedGame r;
    r.n = season;
    r.win = offer.win;
    r.res = offer.res;
    // The rank is read before the entry is opened, and the opponent's skill and effort follow from
    // it.
    r.rank = Score::season_rank(data.progress, season);
    const Score::OpponentSkill opp = Score::rp_opponent(against, r.rank);
    r.skill = opp.skill;
    r.effort = opp.effort;
    r.against = std::string(against);
    r.q = Save::rj_begin(data, season, against, r.win, r.res, env);
    Save::combine(data);
    Save::rank_peak(data, season);
    return r;
}

void drop_ranked(std::optional<RankedGame>& ranked, Save::SaveData& data) {
    // With no game in hand the save data is left alone, so a second call closes nothing twice.
    if (ranked) {
        Save::rj_end(data, ranked->q, Save::RankJournalEntry::CLOSED);
        Save::combine(data);
    }
    ranked.reset();
}

}  // namespace game
