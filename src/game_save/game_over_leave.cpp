/*
 * Handles a match that is left before its end, and previews what a match could pay. count_left
 * books the loss, forfeit ends the gauntlet and the run of staked wins, and stakes_preview reads
 * the progress without changing it. The first two share the counting of a left stake, split by
 * whether a shot was played.
 */
#include "game_save/game_over_leave.h"

#include <algorithm>

#include "content/score/balance.h"
#include "content/score/season.h"
#include "content/score/stakes.h"
#include "game_save/counters.h"
#include "game_save/day_limits.h"
#include "game_save/game_over_records.h"
#include "game_save/journal.h"

namespace Save {

void count_left(SaveData& data, std::vector<std::string>& fresh, const LeaveInput& in, const Env& env) {
    data.hold_save = true;
    data.record.active.reset();
    // The ranked entry is closed even when no shot was played and nothing else is counted.
    if (in.rj_q) {
        rj_end(data, *in.rj_q, RankJournalEntry::CLOSED);
        combine(data);
    }
    // Leaving before the first shot costs nothing unless a stake or a gauntlet was on; otherwise
    // it is a lost match and ends the streak.
    if (in.shot || in.stake > 0 || in.gauntlet) {
        earn(data, fresh, "games", 1, env);
        earn(data, fresh, "w:" + in.way, 1, env);
        if (in.level == "hard") earn(data, fresh, "hard_games", 1, env);
        data.record.streak = 0;
        note_result(data.record, false, env.unix_now());
        // A stake left after a shot is counted by the forfeit.
        if (in.stake > 0 && !in.shot) earn(data, fresh, "f:" + in.stake_venue, 1, env);
    }
    data.hold_save = false;
    save_settings(data, env);
}

ForfeitResult forfeit(SaveData& data, std::vector<std::string>& fresh, std::optional<GauntletRun>& gauntlet,
                      const ForfeitInput& in, const Env& env) {
    ForfeitResult out;
    if (gauntlet && (in.playing || in.over_shown))
        out.gauntlet_pay = gauntlet_end(data, fresh, gauntlet, env);
    // A stake on the game-over card was settled with the match, so the run is broken only during
    // play.
    if (in.stake > 0 && in.playing) {
        set_run(data.runs, 0);
        // The counterpart of the no-shot case in count_left: between them a left offline stake is
        // counted once.
        if (!in.live && in.shot) earn(data, fresh, "f:" + in.stake_venue, 1, env);
        save_settings(data, env);
    }
    out.drop_stake = !in.live && (in.playing || in.over_shown);
    return out;
}

StakesPreview stakes_preview(const SaveData& data, const StakesInput& in, const Env& env) {
    Score::GameTally loss = in.tally;
    loss.won = false;
    loss.played_out = true;
    loss.whitewash = false;
    Score::GameTally win = in.tally;
    win.won = true;
    win.played_out = true;
    // The best case assumes a full set of coins and the queen, but keeps higher counts already
    // reached.
    win.pocketed = std::max<std::int64_t>(win.pocketed, in.per);
    win.queens = std::max<std::int64_t>(win.queens, 1);
    win.whitewash = in.their_count == 0;

    const std::string today = Score::day_of(env.unix_now());
    std::int64_t hi = Score::game_points(win, in.against).total;
    for (const Score::PointsLine& line :
         Score::bonus(true, data.record.streak + 1, data.record.win_day != today))
        hi += line.points;
    const std::int64_t lo = Score::game_points(loss, in.against).total;
    // Points left over from the last whole orbel count towards the next. If an orbel took 100
    // points, 70 left over with 20 for a loss and 50 for a win would give 0 and 1.
    const std::int64_t have = data.progress.get("points") % Score::ORBEL_POINTS;

    StakesPreview out;
    out.gold = in.fee > 0 ? Bazaar::win_for(in.fee, Bazaar::cut(in.venue)) : 0;
    out.lo = (have + lo) / Score::ORBEL_POINTS;
    out.hi = (have + hi) / Score::ORBEL_POINTS;
    return out;
}

}  // namespace Save
