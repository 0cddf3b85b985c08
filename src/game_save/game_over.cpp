/*
 * Settles a finished match in two halves. game_over_account notes the old figures, then books the
 * result, the points, the stake and the gauntlet round into SaveData and saves. game_over_finish
 * compares the saved progress with those old figures and builds the summary, the chips and the
 * reveals. Between the halves a live table may sync its save, so all that the second half needs
 * from the first travels in OverAccount. The order inside the first half matters, because streaks,
 * day counts and the day's orbel room are changed by one step and read by the next.
 */
#include "game_save/game_over.h"

#include <algorithm>

#include "content/pieces/mastery.h"
#include "content/pieces/strikers.h"
#include "content/score/balance.h"
#include "content/score/saturate.h"
#include "content/score/season.h"
#include "content/score/stakes.h"
#include "game_save/counters.h"
#include "game_save/day_limits.h"
#include "game_save/game_over_pins.h"
#include "game_save/game_over_records.h"
#include "game_save/game_over_texts.h"
#include "game_save/journal.h"

namespace Save {

std::string_view aid_name(int bit) {
    switch (bit) {
        case AID_GUIDED:
            return "Guided aim";
        case AID_RING:
            return "Contact ring";
        case AID_PRECISE:
            return "Precision stage";
        default:
            return "";
    }
}

std::int64_t their_count(const CarromEngine::MatchState& s, int seat) {
    const int them = CarromEngine::team_of(s, seat) == 0 ? 1 : 0;
    // Freestyle is counted by score, and a state without a score gives 0, which score_game then
    // takes for a whitewash.
    if (CarromEngine::mode_of(s) == "freestyle") return s.score ? (*s.score)[them] : 0;
    return static_cast<std::int64_t>(s.sunk[them].size());
}

namespace {

struct Facts {
    bool live = false;
    std::string why;
    int season = 0;
    double now = 0.0;
    std::string today;
    int team = 0;
};

// Each half of the game over calls this for itself, so the clock is read again after a sync.
// Within one half, now and today come from the same reading and agree.
Facts facts_of(const GameOverInput& in, const Env& env) {
    Facts f;
    f.live = in.live.has_value();
    if (in.live) f.why = in.live->why;
    f.season = env.season();
    f.now = env.unix_now();
    f.today = Score::day_of(f.now);
    f.team = CarromEngine::team_of(in.state, in.seat);
    return f;
}

// Must run before the first earn of the match, since score_after measures new medals, rank and
// totals against these figures.
Before take_before(const SaveData& data, const GameOverInput& in, int season) {
    const Pieces::ProgressCounters& p = data.progress;
    Before b;
    b.points = p.get("points");
    b.orbels = Score::orbels(p, season);
    b.season = p.get(Score::season_key(season));
    b.medals = medals_won(p, season);
    b.sn = in.ranked ? in.ranked->n : season;
    b.rank = in.ranked ? in.ranked->rank : Score::season_rank(p, season);
    // The ranked points at stake are added back to show the score without the open match's stake.
    // With a score of 90 and res 10 the card starts at 100, and a loss, reported as -10, leads
    // back to 90.
    b.score = Score::season_score(p, b.sn) + (in.ranked ? in.ranked->res : 0);
    return b;
}

// Points and season points of the match within the day's limits (`_score_game`).
ScoreSummary score_game(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in, bool won,
                        const Facts& f, const Env& env) {
    PlayerRecord& rec = data.record;
    Score::GameTally tally = in.tally;
    tally.won = won;
    // Offline why is empty, so one shot is enough; at a live table any reason other than "won"
    // also rules it out. game_over_account applies a stricter test of its own for the fastest win.
    tally.played_out = (f.why.empty() || f.why == "won") && in.shots >= 1;
    tally.whitewash = their_count(in.state, in.seat) == 0;

    ScoreSummary sc;
    sc.against = f.live ? "online" : in.level;
    const Score::GamePoints g = Score::game_points(tally, sc.against);
    sc.lines = g.lines;
    sc.mult = g.mult;
    sc.game = g.total;

    // rec.streak already includes this match, and win_day must still hold the earlier day here:
    // setting it first would lose the bonus for the day's first win.
    sc.bonus = Score::bonus(won, rec.streak, rec.win_day != f.today);
    if (won) rec.win_day = f.today;
    std::int64_t bonus = 0;
    for (const Score::PointsLine& line : sc.bonus) bonus += line.points;

    // At a live table the server pays the match points, so just the bonus is earned here; adding
    // g.total too would pay them twice.
    std::int64_t here = f.live ? bonus : g.total + bonus;
    // The match is counted before the taper is asked, so the 41st match of a day is itself the
    // first to be quartered.
    count_day_game(rec, f.today);
    here = tapered(rec, here, f.season, f.today);
    // The cap works on the tapered points, and the call books what it grants, so it may run once
    // per match.
    const std::int64_t to_season = season_share(rec, here, f.today);

    earn(data, fresh, "points", here, env);
    earn(data, fresh, Score::season_key(f.season), to_season, env);

    // This call logs the points it is offered, so it too belongs once in a match. If here is 100
    // and 60 still fit, paid is 60 and the other 40 go to pxp.
    const std::int64_t paid = orbel_room(rec, here, false, f.season, f.now);
    if (paid < here) {
        // Points past the day's orbel room still count for the level but pay no orbels.
        rec.pxp += here - paid;
        data.mine.set("px", rec.pxp);
        combine(data);
    }

    if (!f.live) {
        const std::pair<const char*, std::int64_t> counts[] = {
            {"doubles", tally.doubles},   {"trebles", tally.trebles}, {"fulls", tally.fulls},
            {"cushions", tally.cushions}, {"openers", tally.openers}, {"queen_flicks", tally.queen_flicks}};
        for (const auto& [key, n] : counts) earn(data, fresh, key, n, env);
        // These counters need a win with at least one shot; a whitewash or a foul-free match that
        // was lost adds nothing.
        if (won && tally.played_out) {
            if (tally.fouls <= 0) earn(data, fresh, "clean_wins", 1, env);
            if (tally.whitewash) earn(data, fresh, "whitewashes", 1, env);
            // The lower bounds keep out matches too short to be a real game; a win in 179 seconds
            // can count, one in 180 cannot.
            if (in.secs < 180 && in.secs >= FASTEST_MIN && in.shots >= 3)
                earn(data, fresh, "quick_wins", 1, env);
        }
        if (in.level == "hard") earn(data, fresh, "hard_games", 1, env);
    }
    earn(data, fresh, "v:" + in.venue_id, 1, env);

    sc.total = here;
    sc.season = f.season;
    sc.season_add = to_season;
    if (f.live) {
        // The server's figures are only shown, never earned; they still must not wrap.
        sc.total = Score::sat_add(sc.total, in.live->points.value_or(g.total));
        // Falls back in steps: the server's season points, then its match points, then the total
        // worked out here.
        sc.season_add =
            Score::sat_add(sc.season_add, in.live->season_pts.value_or(in.live->points.value_or(g.total)));
    }
    return sc;
}

// The gold stake with its pot, refund and run orbels; the caller knows a fee is on.
StakeSummary settle_stake(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                          std::int64_t fee, bool won, const Facts& f, const Env& env) {
    // Runs after score_game, which has by then counted the match for the taper and taken its own
    // points out of the day's orbel room; the run orbels get what is left.
    PlayerRecord& rec = data.record;
    StakeSummary st;
    st.fee = fee;
    st.won = won;
    // Read before any earn below, so the card can count up from the old balance.
    st.gold = Score::gold(data.progress);
    st.venue = !f.live ? in.stake_venue : (in.live->venue.empty() ? in.venue_id : in.live->venue);
    st.cut = Bazaar::cut(st.venue);
    // At the venue's own stake this is its listed win; a live table's other stake takes the same cut.
    st.pot = Bazaar::win_for(fee, st.cut);
    st.full = 2 * fee;

    // A stake left without a shot is not counted as a staked game here.
    if (!f.live && in.shots >= 1) {
        earn(data, fresh, "f:" + st.venue, 1, env);
        if (won) earn(data, fresh, "fw:" + st.venue, 1, env);
    }
    if (!f.live && won) {
        earn(data, fresh, "g:won", st.pot, env);
        // g:won takes the whole pot and g:earn the profit alone, so a pot of 180 on a fee of 100
        // adds 180 and 80. A pot smaller than the fee adds 0, not a negative profit.
        earn(data, fresh, "g:earn", std::max<std::int64_t>(0, st.pot - fee), env);
        earn(data, fresh, "g:pots", 1, env);
    }

    // This run counts staked games and is separate from rec.streak, which counts every match. A
    // loss sets it to 0.
    const std::int64_t run = won ? streak_at(data.runs) + 1 : 0;
    set_run(data.runs, run);
    std::int64_t& best = data.runs.best[st.venue];
    best = std::max(best, run);
    st.streak = run;

    if (won) {
        // A win after a run of 2 makes the run 3, which is worth 10 orbels before the taper; from
        // a run of 4 on it stays at 15.
        std::int64_t orbels = tapered(rec, run_orbels(run), f.season, f.today);
        // The day's room is kept in points, so the orbels are converted and back. The division
        // drops a part orbel: room for two and a half pays two.
        orbels = orbel_room(rec, orbels * Score::ORBEL_POINTS, true, f.season, f.now) / Score::ORBEL_POINTS;
        earn(data, fresh, "p:run", orbels, env);
        st.orbels = std::max<std::int64_t>(0, orbels);
    }

    if (f.live) {
        // The server's refund is shown and not earned here; negative figures are raised to 0.
        st.refund = std::max<std::int64_t>(0, in.live->refund);
        st.refunds_left = std::max<std::int64_t>(0, in.live->refunds_left);
    } else {
        const std::string refund_key = "r:" + std::string(REFUND_VENUE);
        // The first REFUNDS losses at this venue give the fee back. With the counter at 2 the
        // refund is paid, the counter goes to 3 and no refunds are left.
        if (!won && st.venue == REFUND_VENUE && data.progress.get(refund_key) < REFUNDS) {
            st.refund = fee;
            earn(data, fresh, "g:gift", fee, env);
            earn(data, fresh, refund_key, 1, env);
        }
        // Read after the refund is booked, so the number shown already leaves it out.
        st.refunds_left = std::max<std::int64_t>(0, REFUNDS - data.progress.get(refund_key));
    }

    if (won) {
        rec.best_pot = std::max(rec.best_pot, st.pot);
        // An empty top_venue means no pot won yet; equal ranks keep the earlier venue.
        if (rec.top_venue.empty() || Bazaar::stake_rank(st.venue) > Bazaar::stake_rank(rec.top_venue))
            rec.top_venue = st.venue;
    }
    return st;
}

std::vector<AidLine> aid_lines(const std::vector<AidUse>& aids) {
    std::vector<AidLine> out;
    // The fixed list sets the order on the bill whatever the order of the ledger, and aids without
    // an entry get no line.
    for (int bit : {AID_GUIDED, AID_RING, AID_PRECISE}) {
        auto it = std::find_if(aids.begin(), aids.end(), [&](const AidUse& a) { return a.bit == bit; });
        if (it != aids.end()) out.push_back({std::string(aid_name(bit)), it->uses, it->gold});
    }
    return out;
}

}  // namespace

OverAccount game_over_account(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                              const Env& env) {
    PlayerRecord& rec = data.record;
    const Facts f = facts_of(in, env);
    OverAccount acc;
    rec.active.reset();
    // Set before the first earn, so that no half-counted match is written; it must be cleared
    // again before save_settings at the end.
    data.hold_save = true;

    const Before before = take_before(data, in, f.season);
    // A match that ended without a winner counts as lost.
    const bool won = in.state.winner == f.team;
    acc.won = won;

    rec.shots += std::max<std::int64_t>(0, in.shots);
    // Kept for the chips, since the next line overwrites it: a loss after five wins leaves 5 here
    // and 0 in the record.
    acc.old_streak = rec.streak;
    rec.streak = won ? rec.streak + 1 : 0;
    note_result(rec, won, f.now);

    const bool played_out = f.why.empty() && in.shots >= 3 && in.secs >= FASTEST_MIN;
    // A fastest of 0 or less means no time yet. The first time is stored but not announced as a
    // new record, as there was none to beat.
    if (won && played_out && (rec.fastest <= 0 || in.secs < rec.fastest)) {
        acc.new_fastest = rec.fastest > 0;
        rec.fastest = in.secs;
    }

    // Taken before the striker's counter is raised below, so the second half can tell whether a
    // level was gained.
    acc.mastery0 = Pieces::mastery(data.progress, in.striker_id);

    if (!f.live) {
        earn(data, fresh, "games", 1, env);
        if (in.shots >= 1) earn(data, fresh, "cg", 1, env);
        earn(data, fresh, "w:" + in.way, 1, env);
        if (won) {
            earn(data, fresh, "wins", 1, env);
            earn(data, fresh, "w:" + in.way + "_won", 1, env);
            if (in.level == "hard") earn(data, fresh, "hard_wins", 1, env);
        }
        // A win is worth two steps of mastery and a loss one.
        earn(data, fresh, Pieces::mastery_key(in.striker_id), won ? 2 : 1, env);

        if (in.ranked) {
            acc.rp_delta = won ? in.ranked->win : -in.ranked->res;
            acc.rp_season = in.ranked->n;
            // The journal entry is closed first, then combined into the progress, and the peak is
            // judged last, on the new score.
            rj_end(data, in.ranked->q, won ? RankJournalEntry::WON : RankJournalEntry::LOST);
            combine(data);
            rank_peak(data, in.ranked->n);
        }
    }

    // earn adds to a counter, so it gets the difference: from a best of 6, a streak of 7 adds 1.
    // Without a new best the difference is 0 or negative.
    if (won) earn(data, fresh, "best_streak", rec.streak - data.progress.get("best_streak"), env);

    ScoreSummary sc = score_game(data, fresh, in, won, f, env);
    sc.before = before;

    const std::int64_t fee = f.live ? in.live->stake : in.stake;
    if (fee > 0) sc.stake = settle_stake(data, fresh, in, fee, won, f, env);

    if (in.gauntlet) {
        std::optional<GauntletRun> run = in.gauntlet;
        if (won) ++run->wins;
        // The summary is filled before the round is raised, so it shows the round just played.
        // After a won round 1 it holds round 1 with 1 win, and the record goes on with round 2. A
        // loss or the third round ends the run.
        GauntletSummary gi{run->venue, run->fee, run->round, run->wins, !won || run->round >= 3, 0};
        if (gi.done) {
            gi.pay = gauntlet_end(data, fresh, run, env);
        } else {
            ++run->round;
            rec.gauntlet = run;
        }
        acc.gauntlet = run;
        sc.gauntlet = gi;
    }

    sc.aids = aid_lines(in.aids);
    acc.score = std::move(sc);

    data.hold_save = false;
    acc.save = save_settings(data, env);
    acc.sync_live = f.live;
    return acc;
}

namespace {

// The final figures after the save sync (`_score_after`); returns the rank reveal, if any.
std::optional<OverReveal> score_after(SaveData& data, ScoreSummary& sc, const GameOverInput& in,
                                      const OverAccount& acc, const Facts& f,
                                      std::vector<OverReveal>& reveals) {
    const Pieces::ProgressCounters& p = data.progress;
    const Before& b = sc.before;
    // The larger figure wins, because the server's points may not have reached the progress yet.
    // With 500 before, a total of 40 and 510 in the progress, the card shows 540.
    sc.points = std::max(p.get("points"), Score::sat_add(b.points, sc.total));
    sc.orbels = std::max(Score::orbels(p, f.season), b.orbels);
    sc.season_points = std::max(p.get(Score::season_key(f.season)), Score::sat_add(b.season, sc.season_add));
    sc.gold_now = Score::gold(p);

    for (const std::string& name : medals_won(p, f.season)) {
        if (std::find(b.medals.begin(), b.medals.end(), name) == b.medals.end()) sc.medals.push_back(name);
    }
    for (OverReveal& r : pin_reveals(sc.medals, p, f.season)) reveals.push_back(std::move(r));

    // The rank is judged in the season the match was played for, which may differ from the current
    // one: the ranked terms decide offline, and rpn does at a live table that sent ranked points.
    int judged = f.season;
    if (!f.live && acc.rp_season > 0) judged = acc.rp_season;
    if (f.live && in.live->rpn > 0 && in.live->rp) judged = static_cast<int>(in.live->rpn);

    sc.rank1 = Score::season_rank(p, judged);
    // Ranks of two seasons cannot be compared, so when the earlier one is of another season both
    // are made equal and no rank reveal follows.
    sc.rank0 = b.sn == judged ? b.rank : sc.rank1;
    sc.season = judged;
    sc.season_score = Score::season_score(p, judged);
    sc.season_score0 = b.score;

    if (!f.live) {
        sc.rp_delta = acc.rp_delta;
    } else if (in.live->rp && in.seat >= 0 && static_cast<std::size_t>(in.seat) < in.live->rp->size()) {
        // The seat was checked against the list above; a null entry leaves rp_delta empty, which
        // is not the same as a change of 0.
        sc.rp_delta = (*in.live->rp)[in.seat];
    }

    if (sc.rank1 <= sc.rank0) return std::nullopt;
    OverReveal r;
    r.kind = "rank";
    r.r = sc.rank1;
    r.peak = sc.rank1 > Score::best_rank(p, judged, true);
    r.season = judged;
    return r;
}

std::int64_t coins_left(const GameOverInput& in, int team) {
    const std::int64_t need = CarromEngine::per_of(in.state);
    return std::max<std::int64_t>(0, need - static_cast<std::int64_t>(in.state.sunk[team].size()));
}

}  // namespace

OverResult game_over_finish(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                            const OverAccount& acc, const Env& env) {
    const Facts f = facts_of(in, env);
    OverResult out;
    ScoreSummary sc = acc.score;
    // score_after adds the pin reveals itself, so the rank reveal comes after them.
    if (std::optional<OverReveal> rank = score_after(data, sc, in, acc, f, out.reveals))
        out.reveals.push_back(*rank);

    const int mastery1 = Pieces::mastery(data.progress, in.striker_id);
    if (mastery1 > acc.mastery0) {
        fresh.push_back(std::string(Pieces::striker(in.striker_id).name) + " \xC2\xB7 Mastery " +
                        std::to_string(mastery1));
    }

    // The adaptive memory learns from plain offline matches alone; a stake, ranked terms or a
    // gauntlet rules the match out.
    out.adapt = !f.live && in.stake <= 0 && !in.ranked && in.level == "adaptive" && !in.gauntlet;

    const bool freestyle = in.way == "freestyle";
    LineFacts lf;
    lf.won = acc.won;
    lf.why = f.why;
    lf.freestyle = freestyle;
    if (in.state.score) {
        lf.score0 = (*in.state.score)[0];
        lf.score1 = (*in.state.score)[1];
    }
    lf.per = CarromEngine::per_of(in.state);
    lf.classic = in.way == "classic";
    lf.them = in.them;
    lf.gauntlet = sc.gauntlet;

    ChipFacts cf;
    cf.won = acc.won;
    cf.streak = data.record.streak;
    cf.old_streak = acc.old_streak;
    cf.new_fastest = acc.new_fastest;
    cf.staked = sc.stake.has_value();
    cf.run = sc.stake ? sc.stake->streak : 0;
    // Without a stake the run is 0, so the promise is worked out for a first staked win.
    cf.next_orbels = next_run_orbels(data.record, cf.run, f.season, f.today);
    cf.freestyle = freestyle;
    cf.why = !f.why.empty();
    cf.coins_left = coins_left(in, f.team);

    OverSummary& s = out.summary;
    s.won = acc.won;
    s.line = over_line(lf);
    s.stats = over_stats(in.shots, in.secs);
    s.next = next_goal(held(data, in.dev_build), data.progress);
    s.live = f.live;
    s.shots = in.shots;
    s.secs = in.secs;
    if (freestyle) {
        s.sunk = in.state.score ? (*in.state.score)[f.team] : 0;
    } else {
        s.sunk = static_cast<std::int64_t>(in.state.sunk[f.team].size());
    }
    s.points = freestyle;
    s.them = in.them;
    if (in.web) {
        // The accounting was already written by the first half, so this count needs a save of its
        // own. The note appears from the second web match on.
        ++data.settings.web_games;
        s.app_note = data.settings.web_games >= 2;
        save_settings(data, env);
    }
    // sc is emptied by this move; the line and chip facts above had to read its gauntlet and stake
    // first.
    s.score = std::move(sc);
    s.chips = over_chips(cf);
    // Copied and cleared last, so the mastery line added above is included and nothing carries
    // over to the next match.
    s.earned = fresh;
    fresh.clear();
    return out;
}

OverResult game_over(SaveData& data, std::vector<std::string>& fresh, const GameOverInput& in,
                     const Env& env) {
    const OverAccount acc = game_over_account(data, fresh, in, env);
    return game_over_finish(data, fresh, in, acc, env);
}

}  // namespace Save
