/*
 * Checks what the end of a match does to a save and what the closing card then shows. game_over
 * takes the finished state with the facts of the match, adds points, gold, records and medals to
 * the save, and returns a summary with chips, reveals and text lines; it can also be run as an
 * accounting step followed by a finishing step. The tests for leaving a match early cover the same
 * counters by another route. Rewards depend on season, date, stake and what was already counted,
 * so most tests seed the record first and combine it. Tables of cases use a new folder and save
 * for each row, so that no row feeds the next.
 */
#include "game_save/game_over.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "content/score/balance.h"
#include "content/score/season.h"
#include "fixture.h"
#include "game_save/counters.h"
#include "game_save/day_limits.h"
#include "game_save/game_over_leave.h"
#include "game_save/game_over_records.h"
#include "game_save/game_over_texts.h"
#include "game_save/journal.h"
#include "physics/match_state.h"

namespace {

// The folder, save and fresh list last for a whole test, so repeated calls to over build on each
// other, as the refund and web tests need. A test that wants independent cases makes its own.
struct Over : ::testing::Test {
    // A finished classic match against the adaptive computer at the first venue; the player sits at
    // seat 0 and has pocketed `own` coins.
    Save::GameOverInput match(bool won, int own = 9) {
        Save::GameOverInput in;
        in.state = CarromEngine::create(0, "classic");
        in.state.phase = "over";
        in.state.winner = won ? 0 : 1;
        // Seat 0's coins are numbered from 1 and the opponent's from 10, so the two lists never
        // overlap. The opponent has all nine after a loss and four after a win.
        for (int i = 0; i < own; ++i) in.state.sunk[0].push_back(1 + i);
        for (int i = 0; i < (won ? 4 : 9); ++i) in.state.sunk[1].push_back(10 + i);
        in.way = "classic";
        in.level = "adaptive";
        in.them = "Rafi";
        in.venue_id = "lagoon";
        in.striker_id = "ivory";
        in.shots = 10;
        in.secs = 200;
        in.tally.pocketed = own;
        return in;
    }
    // Sets the terms of the stake but does not take the fee. A test that compares gold has to pay
    // it first, as a match does when it begins.
    Save::GameOverInput staked(bool won, std::int64_t fee = 50, std::string venue = "lagoon") {
        Save::GameOverInput in = match(won);
        in.stake = fee;
        in.stake_venue = venue;
        return in;
    }
    Save::OverResult over(const Save::GameOverInput& in) { return Save::game_over(d, fresh, in, f.env); }
    std::int64_t get(std::string_view key) const { return d.progress.get(key); }

    Folder f;
    Save::SaveData d;
    std::vector<std::string> fresh;
};

// A loss with 2 coins is worth 20 + 2 * 5 = 30, and as the 41st match of the day 30 / 4 = 7. The
// cap touches season points alone: with 2950 of 3000 used, a loss worth 120 still adds 120
// lifetime points but only 50 for the season.
TEST_F(Over, PointsAndSeasonPointsKeepTheDaysLimits) {
    struct Case {
        const char* what;
        std::int64_t games_today;  // matches already scored today
        std::int64_t cap_used;     // season points already added today
        bool season_3;
        std::int64_t pocketed;
        std::int64_t points;  // lifetime points added
        std::int64_t season;  // season points added
    };
    const Case cases[] = {
        // A loss against the adaptive computer: 20 for taking part and 5 a coin.
        {"a plain loss", 0, 0, false, 2, 30, 30},
        {"the 41st match of the day is quartered", 40, 0, false, 2, 7, 7},
        {"the 40th is not", 39, 0, false, 2, 30, 30},
        {"no taper in a ranked season", 40, 0, true, 2, 30, 30},
        {"the day's cap takes what fits", 0, 2950, false, 20, 120, 50},
        {"a full cap adds no season points", 0, 3000, false, 20, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder ff;
        if (c.season_3) ff.go_to_season_3();
        Save::SaveData dd;
        std::vector<std::string> fr;
        // The counts need today's date beside them, because a count under another day would be
        // started again and the row would test nothing.
        dd.record.games_day = ff.today();
        dd.record.games_day_n = c.games_today;
        dd.record.cap_day = ff.today();
        dd.record.cap_pts = c.cap_used;
        Save::GameOverInput in = match(false, 0);
        // Only the tally is changed, while the state has no sunk coins for the player. Points for
        // coins are therefore taken from the tally.
        in.tally.pocketed = c.pocketed;
        const Save::OverResult r = Save::game_over(dd, fr, in, ff.env);
        EXPECT_EQ(dd.progress.get("points"), c.points);
        EXPECT_EQ(dd.progress.get(Score::season_key(ff.season)), c.season);
        EXPECT_EQ(r.summary.score.total, c.points);
        EXPECT_EQ(r.summary.score.season_add, c.season);
        EXPECT_EQ(r.summary.score.points, c.points);
    }
}

// The win takes the run from 2 to 3, which brings both a bonus line of 20 and a chip. It also
// raises the counters for the way, the venue and the striker, whose mastery counter gains 2.
TEST_F(Over, AWinCountsTheRunAndItsBonus) {
    d.record.streak = 2;
    // Without this the first win of the day would add a bonus line of its own, and the single
    // expected line would be wrong.
    d.record.win_day = f.today();  // not the first win today
    const Save::OverResult r = over(match(true));
    EXPECT_EQ(d.record.streak, 3);
    EXPECT_EQ(d.record.form, "W");
    ASSERT_EQ(r.summary.score.bonus.size(), 1u);
    EXPECT_EQ(r.summary.score.bonus[0], (Score::PointsLine{"Run of 3 wins", 20}));
    ASSERT_FALSE(r.summary.chips.empty());
    EXPECT_EQ(r.summary.chips[0], (Save::OverChip{"best_run", "3 wins in a row", "hot"}));
    EXPECT_EQ(get("wins"), 1);
    EXPECT_EQ(get("games"), 1);
    EXPECT_EQ(get("w:classic_won"), 1);
    EXPECT_EQ(get("best_streak"), 3);
    EXPECT_EQ(get("v:lagoon"), 1);
    EXPECT_EQ(get("m:ivory"), 2);
    EXPECT_EQ(r.summary.score.total, r.summary.score.game + 20);
}

// Runs the accounting step alone. The hold must be lifted when it returns, or later saves would
// write nothing, and the file must already carry the match's figures.
TEST_F(Over, TheAccountingIsWrittenOnceAndTheHoldReleased) {
    const Save::OverAccount acc = Save::game_over_account(d, fresh, match(true), f.env);
    EXPECT_FALSE(d.hold_save);
    EXPECT_TRUE(acc.save.attempted);
    EXPECT_FALSE(acc.sync_live);
    const cfg::Config file = f.read_file();
    EXPECT_EQ(file.value("record", "streak"), cfg::Value(1));
    EXPECT_EQ(file.value("record", "shots"), cfg::Value(10));
}

// The pot is twice the fee less the venue's cut. At "tea" 250 makes 500 - 10 = 490, so the winner
// is up by 240. The venue "lagoon" takes no cut and refunds a loss, which leaves the gold where it
// was.
TEST_F(Over, StakesPotsRefundsAndRunOrbels) {
    struct Case {
        const char* what;
        bool won;
        std::int64_t fee;
        const char* venue;
        std::int64_t run_before;
        std::int64_t gold_change;  // gold after the match less the gold before the fee was paid
        std::int64_t pot;
        std::int64_t run_orbels;
    };
    const Case cases[] = {
        {"a win at the first venue takes the whole pot", true, 50, "lagoon", 0, 50, 100, 0},
        {"the second win in a row pays 5 orbels", true, 50, "lagoon", 1, 50, 100, 5},
        {"the fourth and later pay 15", true, 50, "lagoon", 5, 50, 100, 15},
        {"the venue's cut comes off the pot", true, 250, "tea", 0, 240, 490, 0},
        {"a refunded loss costs nothing", false, 50, "lagoon", 3, 0, 100, 0},
        {"a loss elsewhere costs the fee", false, 250, "tea", 3, -250, 490, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder ff;
        Save::SaveData dd;
        std::vector<std::string> fr;
        Save::set_run(dd.runs, c.run_before);
        Save::earn(dd, fr, "g:fee", c.fee, ff.env);  // paid when the match began
        // The fee has already gone when this is read, so adding it back gives the gold from before
        // the match, and the table can state the whole change.
        const std::int64_t gold0 = Score::gold(dd.progress) + c.fee;
        Save::GameOverInput in = staked(c.won, c.fee, c.venue);
        const Save::OverResult r = Save::game_over(dd, fr, in, ff.env);
        ASSERT_TRUE(r.summary.score.stake);
        const Save::StakeSummary& st = *r.summary.score.stake;
        EXPECT_EQ(Score::gold(dd.progress) - gold0, c.gold_change);
        EXPECT_EQ(st.pot, c.pot);
        EXPECT_EQ(st.full, 2 * c.fee);
        EXPECT_EQ(st.orbels, c.run_orbels);
        EXPECT_EQ(dd.progress.get("p:run"), c.run_orbels);
        // A staked loss ends the run whether or not the fee is refunded; a staked win makes it one
        // longer. The saved run and the one on the card must agree.
        EXPECT_EQ(st.streak, c.won ? c.run_before + 1 : 0);
        EXPECT_EQ(Save::streak_at(dd.runs), st.streak);
        EXPECT_EQ(dd.progress.get("f:" + std::string(c.venue)), 1);
        EXPECT_EQ(dd.progress.get("fw:" + std::string(c.venue)), c.won ? 1 : 0);
    }
}

// The four losses go through the same save, so each uses up one refund. The fourth gets nothing,
// and the gift counter stops at 3 * 50 = 150.
TEST_F(Over, OnlyThreeLossesAtTheFirstVenueAreRefunded) {
    const std::int64_t left_after[] = {2, 1, 0, 0};
    const std::int64_t refund[] = {50, 50, 50, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Save::OverResult r = over(staked(false));
        EXPECT_EQ(r.summary.score.stake->refund, refund[i]);
        EXPECT_EQ(r.summary.score.stake->refunds_left, left_after[i]);
    }
    EXPECT_EQ(get("r:lagoon"), 3);
    EXPECT_EQ(get("g:gift"), 150);
}

// The live facts win over the venue's own stake: 300 each makes 600, less a cut of 12. Counters
// such as games, gold won and run orbels must stay at 0 on the device. The card still shows the
// whole, 200 + 50 = 250.
TEST_F(Over, ALiveTableTakesItsOwnStakeTermsAndFigures) {
    Save::GameOverInput in = match(true);
    Save::LiveFacts live;
    live.stake = 300;  // not tea's own stake of 250
    live.venue = "tea";
    live.points = 200;
    live.rpn = 0;
    live.refunds_left = 2;
    in.live = live;
    const Save::OverResult r = over(in);
    ASSERT_TRUE(r.summary.score.stake);
    EXPECT_EQ(r.summary.score.stake->pot, 600 - 12);
    EXPECT_EQ(r.summary.score.stake->refunds_left, 2);
    EXPECT_EQ(r.summary.score.against, "online");
    // The server adds the match's points; the device adds only the bonus (first win today).
    EXPECT_EQ(get("points"), 50);
    EXPECT_EQ(r.summary.score.total, 250);
    EXPECT_EQ(get("games"), 0);
    EXPECT_EQ(get("g:won"), 0);
    EXPECT_EQ(get("p:run"), 0);
    EXPECT_TRUE(r.summary.live);
}

// The list holds one figure per seat, and a figure may be absent. An absent one, or a list too
// short for the seat, must give no value at all and not 0, which would read as an unchanged score.
TEST_F(Over, ALiveTableGivesTheRankedPointsOfThePlayersSeat) {
    struct Case {
        std::vector<std::optional<std::int64_t>> rp;
        int seat;
        std::optional<std::int64_t> delta;
    };
    const Case cases[] = {
        {{std::nullopt, 35}, 1, 35},
        {{-20, 35}, 0, -20},
        {{std::nullopt, 35}, 0, std::nullopt},  // no figure for this seat
        {{-20}, 1, std::nullopt},               // too short
    };
    for (const Case& c : cases) {
        Folder ff;
        Save::SaveData dd;
        std::vector<std::string> fr;
        Save::GameOverInput in = match(true);
        in.seat = c.seat;
        // The winner is the team of the seat being tested, so every row is a win from that
        // player's side.
        in.state.winner = CarromEngine::team_of(in.state, c.seat);
        Save::LiveFacts live;
        live.rpn = 7;
        live.rp = c.rp;
        in.live = live;
        const Save::OverResult r = Save::game_over(dd, fr, in, ff.env);
        EXPECT_EQ(r.summary.score.rp_delta, c.delta);
        EXPECT_EQ(r.summary.score.season, 7);
        // The match began in another season than the one judged: no rank change is shown.
        EXPECT_EQ(r.summary.score.rank0, r.summary.score.rank1);
    }
}

// The season starts with 150 points, and combine makes them visible to the accounting. The win's
// points then carry the player from rank 0 to rank 1.
TEST_F(Over, ARankReachedIsRevealed) {
    d.mine.set("s:2", 150);
    Save::combine(d);
    const Save::OverResult r = over(match(true));
    EXPECT_EQ(r.summary.score.rank0, 0);
    EXPECT_EQ(r.summary.score.rank1, 1);
    ASSERT_FALSE(r.reveals.empty());
    // The rank is looked for at the end of the list, since medals won by the same match may be
    // revealed before it.
    const Save::OverReveal& last = r.reveals.back();
    EXPECT_EQ(last.kind, "rank");
    EXPECT_EQ(last.r, 1);
    EXPECT_TRUE(last.peak);
    EXPECT_EQ(last.season, 2);
}

// Winning a round stores the next one; a loss or the third round closes the gauntlet and pays by
// wins. One win of three pays 50 on an entry of 50, and three wins pay 250. Only the full three
// add to the gauntlets counter, and none of these matches teaches the adaptive memory.
TEST_F(Over, TheGauntletEndsAfterALossOrTheThirdRound) {
    struct Case {
        const char* what;
        std::int64_t round, wins;
        bool won;
        bool done;
        std::int64_t wins_after, pay;
        const char* line;
    };
    const Case cases[] = {
        {"round 1 won goes on", 1, 0, true, false, 1, 0,
         "Round 1 won \xC2\xB7 round 2 next, a little sharper"},
        {"a loss in round 2 ends it", 2, 1, false, true, 1, 50, "The gauntlet: 1 win of 3 \xC2\xB7 50 gold"},
        {"the third round won ends it", 3, 2, true, true, 3, 250,
         "The gauntlet: 3 wins of 3 \xC2\xB7 250 gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder ff;
        Save::SaveData dd;
        std::vector<std::string> fr;
        Save::GameOverInput in = match(c.won);
        in.gauntlet = Save::GauntletRun{"lagoon", 50, c.round, c.wins};
        // The two steps are called separately so that the run handed on by the accounting can be
        // compared with the one kept in the record.
        const Save::OverAccount acc = Save::game_over_account(dd, fr, in, ff.env);
        const Save::OverResult r = Save::game_over_finish(dd, fr, in, acc, ff.env);
        ASSERT_TRUE(r.summary.score.gauntlet);
        const Save::GauntletSummary& g = *r.summary.score.gauntlet;
        EXPECT_EQ(g.round, c.round);
        EXPECT_EQ(g.done, c.done);
        EXPECT_EQ(g.wins, c.wins_after);
        EXPECT_EQ(g.pay, c.pay);
        EXPECT_EQ(r.summary.line, c.line);
        EXPECT_EQ(dd.progress.get("g:gwon"), c.pay);
        EXPECT_EQ(dd.progress.get("gauntlets"), c.wins_after == 3 ? 1 : 0);
        // Both places must agree on whether a next round exists, or the game would go on with a
        // gauntlet that the save has closed.
        EXPECT_EQ(acc.gauntlet.has_value(), !c.done);
        EXPECT_EQ(dd.record.gauntlet.has_value(), !c.done);
        if (!c.done) {
            EXPECT_EQ(dd.record.gauntlet->round, c.round + 1);
        }
        EXPECT_FALSE(r.adapt);
    }
}

// Follows one ranked match from its journal entry to the card. The entry opened by rj_begin
// carries the terms, 60 to win and 40 to lose, and the number it returns ties the result to that
// entry.
TEST_F(Over, ARankedMatchEndsItsJournalEntryAndShowsItsPoints) {
    f.go_to_season_3();
    d.others.set("rw:3", 200);
    d.others.set("rg:3", 4);
    Save::combine(d);
    // Read before the entry is opened, so the later sums are measured from the points the player
    // brought to the match.
    const std::int64_t rp0 = Score::rp_of(d.progress, 3);
    const std::int64_t q = Save::rj_begin(d, 3, "adaptive", 60, 40, f.env);
    // Opening an entry changes the journal only on one side; combining again brings progress up to
    // date before the rank is read from it.
    Save::combine(d);
    Save::GameOverInput in = match(true);
    in.ranked = Save::RankedTerms{3, 60, 40, Score::season_rank(d.progress, 3), q};
    const Save::OverResult r = over(in);
    EXPECT_EQ(d.record.rj.back().x, Save::RankJournalEntry::WON);
    EXPECT_EQ(Score::rp_of(d.progress, 3), rp0 + 60);
    EXPECT_EQ(r.summary.score.rp_delta, 60);
    EXPECT_EQ(r.summary.score.season_score0, rp0);
    EXPECT_EQ(r.summary.score.season_score, rp0 + 60);
    EXPECT_EQ(r.summary.score.season, 3);
    EXPECT_FALSE(r.adapt);

    // A second match on the same save is lost: 60 won and 40 lost leave the player 20 above the
    // start.
    Save::GameOverInput lost = match(false);
    const std::int64_t q2 = Save::rj_begin(d, 3, "adaptive", 60, 40, f.env);
    Save::combine(d);
    lost.ranked = Save::RankedTerms{3, 60, 40, 0, q2};
    EXPECT_EQ(over(lost).summary.score.rp_delta, -40);
    EXPECT_EQ(Score::rp_of(d.progress, 3), rp0 + 20);
}

// The three matches differ from each other in one respect, and a stake or a fixed level is enough
// to switch the learning off. The hard match must also be counted under its own level.
TEST_F(Over, AnUnrankedFreeAdaptiveMatchTeachesTheAdaptiveMemory) {
    EXPECT_TRUE(over(match(true)).adapt);
    EXPECT_FALSE(over(staked(true)).adapt);
    Save::GameOverInput hard = match(true);
    hard.level = "hard";
    EXPECT_FALSE(over(hard).adapt);
    EXPECT_EQ(get("hard_wins"), 1);
    EXPECT_EQ(get("hard_games"), 1);
}

// Labels that were waiting before the match come first, and the new mastery level comes last: 19 +
// 2 passes the step. Handing the labels to the card must empty the fresh list, or the next card
// would repeat them. 200 seconds read as 3:20.
TEST_F(Over, TheSummaryCarriesTheFreshLabelsAndANewMasteryLevel) {
    fresh.push_back("earlier unlock");
    d.mine.set("m:ivory", 19);  // one short of mastery 1... a win adds 2
    Save::combine(d);
    const Save::OverResult r = over(match(true));
    ASSERT_FALSE(r.summary.earned.empty());
    EXPECT_EQ(r.summary.earned.front(), "earlier unlock");
    EXPECT_EQ(r.summary.earned.back(), "Rubberwood \xC2\xB7 Mastery 1");
    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(r.summary.stats, "10 shots \xC2\xB7 3:20");
    EXPECT_EQ(r.summary.line, "All nine pocketed, and the queen covered.");
    EXPECT_EQ(r.summary.them, "Rafi");
    EXPECT_EQ(r.summary.sunk, 9);
}

// The save begins with 5000 coins pocketed, so those medals count as held before the match and
// must not be revealed. The first win is new, and its line appears with its first step, its 5
// orbels and how it was earned.
TEST_F(Over, MedalsOfTheGameOverAreRevealedOncePerLine) {
    d.mine.set("pocketed", 5000);  // medals reached in play are already held before
    Save::combine(d);
    const Save::OverResult r = over(match(true));
    const auto& medals = r.summary.score.medals;
    EXPECT_NE(std::find(medals.begin(), medals.end(), "First win"), medals.end());
    EXPECT_NE(std::find(medals.begin(), medals.end(), "First game"), medals.end());
    bool wins_line = false;
    for (const Save::OverReveal& rv : r.reveals) {
        EXPECT_EQ(rv.name.find("Coins pocketed"), std::string::npos) << rv.name;
        // Searching from position 0 only tests whether the name begins with "Wins".
        if (rv.name.rfind("Wins", 0) == 0) {
            wins_line = true;
            EXPECT_EQ(rv.name, "Wins \xC2\xB7 I");
            EXPECT_TRUE(rv.first);
            EXPECT_EQ(rv.orbels_pin, 5);
            EXPECT_EQ(rv.how, "Win a game");
        }
    }
    EXPECT_TRUE(wins_line);
}

// A stored 0 means that no time has been set yet, so the first valid win is recorded without a
// chip. Wins of 14 seconds or of 2 shots are left out, even though 14 would beat the stored 120.
TEST_F(Over, FastestWinIsANewBestOnlyWhenItBeatsAnEarlierOne) {
    struct Case {
        std::int64_t fastest, secs, shots;
        std::int64_t after;
        bool chip;
    };
    const Case cases[] = {
        {0, 100, 10, 100, false},   // the first played-out win sets it quietly
        {120, 100, 10, 100, true},  // beaten
        {90, 100, 10, 90, false},   // not beaten
        {120, 14, 10, 120, false},  // too short to count
        {120, 100, 2, 120, false},  // too few shots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secs);
        Folder ff;
        Save::SaveData dd;
        std::vector<std::string> fr;
        dd.record.fastest = c.fastest;
        Save::GameOverInput in = match(true);
        in.secs = c.secs;
        in.shots = c.shots;
        const Save::OverResult r = Save::game_over(dd, fr, in, ff.env);
        EXPECT_EQ(dd.record.fastest, c.after);
        bool chip = false;
        for (const auto& ch : r.summary.chips) chip = chip || ch.id == "fastest";
        EXPECT_EQ(chip, c.chip);
    }
}

// The aids are given with the precision stage first, yet the bill lists guided aim first, so the
// order comes from the bill and not from the input.
TEST_F(Over, TheAidsBillListsEachAidUsedInItsOwnOrder) {
    Save::GameOverInput in = staked(true);
    in.aids = {{Save::AID_PRECISE, 3, 0}, {Save::AID_GUIDED, 2, 10}};
    const Save::OverResult r = over(in);
    ASSERT_EQ(r.summary.score.aids.size(), 2u);
    EXPECT_EQ(r.summary.score.aids[0].name, "Guided aim");
    EXPECT_EQ(r.summary.score.aids[0].gold, 10);
    EXPECT_EQ(r.summary.score.aids[1].name, "Precision stage");
    EXPECT_EQ(r.summary.score.aids[1].uses, 3);
}

// Freestyle is told in points: the line reads the state's score from the player's side, and sunk
// carries 95 points where other ways carry coins. A chip about coins left would make no sense here
// and must not appear.
TEST_F(Over, FreestyleShowsPointsAndTheWebNotesTheSecondMatch) {
    Save::GameOverInput in = match(false, 0);
    in.way = "freestyle";
    in.state = CarromEngine::create(0, "freestyle");
    in.state.phase = "over";
    in.state.winner = 1;
    in.state.score = std::array<std::int64_t, 2>{95, 160};
    in.web = true;
    const Save::OverResult first = over(in);
    EXPECT_EQ(first.summary.line, "95 to 160");
    EXPECT_EQ(first.summary.sunk, 95);
    EXPECT_TRUE(first.summary.points);
    EXPECT_FALSE(first.summary.app_note);
    for (const auto& chip : first.summary.chips) EXPECT_NE(chip.id, "pocketed");
    // The note depends on web_games in the save, so the second call with the same input is what
    // brings it up.
    EXPECT_TRUE(over(in).summary.app_note);
    EXPECT_EQ(d.settings.web_games, 2);
}

// One shot takes the singular and none the plural. Seconds are padded to two digits and minutes
// are not: 605 seconds are 10:05.
TEST(OverTexts, StatsLine) {
    EXPECT_EQ(Save::over_stats(1, 5), "1 shot \xC2\xB7 0:05");
    EXPECT_EQ(Save::over_stats(0, 0), "0 shots \xC2\xB7 0:00");
    EXPECT_EQ(Save::over_stats(12, 605), "12 shots \xC2\xB7 10:05");
}

TEST(OverTexts, ResultLines) {
    // Each case sets only the facts it needs on top of the defaults, with the opponent's name
    // filled in for all.
    auto line = [](auto set) {
        Save::LineFacts f;
        f.them = "Rafi";
        set(f);
        return Save::over_line(f);
    };
    // Leaving is told ahead of the score, and the won flag says who left: if the player won, it
    // was the other one.
    EXPECT_EQ(line([](auto& f) { f.why = "left", f.won = true; }), "Rafi left the game.");
    EXPECT_EQ(line([](auto& f) { f.why = "left"; }), "You left the game.");
    EXPECT_EQ(line([](auto& f) { f.freestyle = true, f.score0 = 120, f.score1 = 95; }), "120 to 95");
    EXPECT_EQ(line([](auto& f) { f.won = true, f.per = 6; }), "All six pocketed.");
    EXPECT_EQ(line([](auto& f) { f.won = true, f.classic = true; }),
              "All nine pocketed, and the queen covered.");
    EXPECT_EQ(line([](auto& f) { f.per = 6; }), "Rafi pocketed their six first.");
    // With nothing set the text speaks of nine, which shows the default number of coins a side.
    EXPECT_EQ(line([](auto&) {}), "Rafi pocketed their nine first.");
}

// A win with a run of 1 earns no chip about the run itself, only the offer for the next staked
// win. After a loss, an ended run is mentioned for 4 wins but not for 1, and "so close" for one or
// two coins left but not three.
TEST(OverTexts, Chips) {
    Save::ChipFacts staked_win;
    staked_win.won = true;
    staked_win.streak = 1;
    staked_win.staked = true;
    staked_win.run = 1;
    staked_win.next_orbels = 10;
    EXPECT_EQ(Save::over_chips(staked_win),
              (std::vector<Save::OverChip>{{"orbel", "Win the next: +10 orbels for the run", "cool"}}));

    Save::ChipFacts loss;
    loss.old_streak = 4;
    loss.coins_left = 1;
    EXPECT_EQ(Save::over_chips(loss),
              (std::vector<Save::OverChip>{{"best_run", "Your run of 4 wins ended", "sad"},
                                           {"pocketed", "So close: 1 coin from the win", "cool"}}));
    loss.old_streak = 1;
    loss.coins_left = 2;
    EXPECT_EQ(Save::over_chips(loss),
              (std::vector<Save::OverChip>{{"pocketed", "So close: 2 coins from the win", "cool"}}));
    loss.coins_left = 3;
    EXPECT_TRUE(Save::over_chips(loss).empty());
    loss.coins_left = 1;
    // A match that ended for a special reason shows no chip, though one coin left would otherwise
    // earn one.
    loss.why = true;
    EXPECT_TRUE(Save::over_chips(loss).empty());
}

// Values keep one decimal below 100 of a unit and none above, and a zero decimal is dropped, so
// 1049 is "1K". Rounding may carry into the next unit: 999499 is "999K" but 999500 is "1M".
// Billions are the largest unit. The smallest 64-bit number is included because its sign cannot be
// flipped within the type.
TEST(OverTexts, ShortNumbers) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1049, "1K"},
        {1500, "1.5K"},
        {-1500, "-1.5K"},
        {12345, "12.3K"},
        {99950, "100K"},
        {100000, "100K"},
        {999499, "999K"},
        {999500, "1M"},
        {2500000, "2.5M"},
        {1000000000000, "1000B"},
        {INT64_MIN, "-9223372037B"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(Save::short_num(n), text) << n;
}

// A staked win plays the win sound, the pot sound 0.3 seconds later and music after 2 seconds.
TEST(OverTexts, ShowingTheCardPlaysWinOrLoseAndThePotSound) {
    Save::OverSummary s;
    s.won = true;
    s.score.stake = Save::StakeSummary{};
    const auto sounds = Save::over_sounds(s);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].name, "win");
    EXPECT_EQ(sounds[0].db, -9.0);
    EXPECT_EQ(sounds[1].name, "pot_win");
    EXPECT_EQ(sounds[1].after, 0.3);
    EXPECT_TRUE(sounds[2].music);
    EXPECT_EQ(sounds[2].after, 2.0);
    s.won = false;
    // The stake is still set here, so the loss shows that the pot sound needs a win as well: one
    // quieter sound is all that remains.
    ASSERT_EQ(Save::over_sounds(s).size(), 1u);
    EXPECT_EQ(Save::over_sounds(s)[0].db, -14.0);
}

// A new save has locked items to aim for, so a goal must exist and still be short of its need. The
// detail has to begin with the goal's text, which the search from position 0 checks.
TEST_F(Over, NextGoalNamesTheNearestLockedItem) {
    const std::optional<Save::NextGoal> next = Save::next_goal(d.progress, d.progress);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->label.empty());
    EXPECT_LT(next->have, next->need);
    EXPECT_EQ(next->detail.rfind(next->text, 0), 0u) << next->detail;
}

// Covers leaving in the middle of a match. It builds on Over for its folder, save and counter
// lookup.
struct Leave : Over {
    Save::LeaveInput leave(bool shot, std::int64_t stake) {
        Save::LeaveInput in;
        in.way = "classic";
        in.level = "adaptive";
        in.shot = shot;
        in.stake = stake;
        in.stake_venue = "lagoon";
        return in;
    }
    // Runs the two calls one after the other on the same save, as for a match that is both left
    // and forfeited. Each is told about the stake and the shot, so a loss counted by both would
    // show up as 2 in the counters.
    void leave_and_forfeit(bool shot, std::int64_t stake) {
        Save::count_left(d, fresh, leave(shot, stake), f.env);
        std::optional<Save::GauntletRun> none;
        Save::ForfeitInput fi;
        fi.playing = true;
        fi.stake = stake;
        fi.stake_venue = "lagoon";
        fi.shot = shot;
        Save::forfeit(d, fresh, none, fi, f.env);
    }
};

// Without a stake and without a shot, neither the games counter, the run of 4 nor the form may
// move.
TEST_F(Leave, AFreeMatchLeftBeforeTheFirstShotCountsNothing) {
    d.record.streak = 4;
    leave_and_forfeit(false, 0);
    EXPECT_EQ(get("games"), 0);
    EXPECT_EQ(d.record.streak, 4);
    EXPECT_EQ(d.record.form, "");
}

// With a stake the match counts whether or not a shot was taken. In both cases the two calls
// together must give one game, one staked game and one "L", and the staked run of 3 must end.
TEST_F(Leave, AStakedMatchLeftCountsOneLossAndOneStakedGame) {
    for (bool shot : {false, true}) {
        SCOPED_TRACE(shot);
        Save::SaveData fresh_data;
        // The save is replaced on each pass, so the second case does not add to the first.
        d = fresh_data;
        Save::set_run(d.runs, 3);
        leave_and_forfeit(shot, 50);
        EXPECT_EQ(get("games"), 1);
        EXPECT_EQ(get("f:lagoon"), 1);
        EXPECT_EQ(d.record.form, "L");
        EXPECT_EQ(Save::streak_at(d.runs), 0);
    }
}

// Leaving before the first shot still costs the ranked stake, because the entry was opened at the
// start. It is marked CLOSED, and the games counter is left alone.
TEST_F(Leave, ARankedMatchLeftIsClosedWithItsStakeLost) {
    f.go_to_season_3();
    const std::int64_t q = Save::rj_begin(d, 3, "adaptive", 60, 40, f.env);
    Save::combine(d);
    Save::LeaveInput in = leave(false, 0);
    in.rj_q = q;
    Save::count_left(d, fresh, in, f.env);
    EXPECT_EQ(d.record.rj.back().x, Save::RankJournalEntry::CLOSED);
    EXPECT_EQ(Score::rp_of(d.progress, 3), 0);  // 40 at stake, lost from 0 and floored
    EXPECT_EQ(get("games"), 0);
}

// The run is in round 2 with one win, which pays 50. forfeit takes the run by reference and clears
// it, so a second call would have no gauntlet left to pay.
TEST_F(Leave, ForfeitPaysARunningGauntletForItsWins) {
    std::optional<Save::GauntletRun> run = Save::GauntletRun{"lagoon", 50, 2, 1};
    Save::ForfeitInput fi;
    fi.over_shown = true;
    const Save::ForfeitResult r = Save::forfeit(d, fresh, run, fi, f.env);
    EXPECT_EQ(r.gauntlet_pay, 50);
    EXPECT_TRUE(r.drop_stake);
    EXPECT_FALSE(run);
    EXPECT_EQ(get("g:gwon"), 50);
}

// The preview gives a range from the poorest loss to the richest win. Ten points make an orbel and
// the 7 already held count towards it, so a loss gives 27 / 10 = 2 and the best win 237 / 10 = 23.
// The gold is the pot after the venue's cut, 500 - 10.
TEST_F(Over, StakesPreviewShowsThePotAndTheOrbelsEitherWay) {
    d.mine.set("points", 7);
    Save::combine(d);
    Save::StakesInput in;
    in.against = "adaptive";
    in.fee = 250;
    in.venue = "tea";
    in.per = 9;
    in.their_count = 0;
    const Save::StakesPreview p = Save::stakes_preview(d, in, f.env);
    EXPECT_EQ(p.gold, 490);
    // A loss: 20. A win: 20 + 45 coins + 25 queen + 50 win + 15 clean + 25 whitewash, + 50 first today.
    EXPECT_EQ(p.lo, (7 + 20) / 10);
    EXPECT_EQ(p.hi, (7 + 230) / 10);
    // A free match has no pot, so the venue's terms must not bring any gold into the preview.
    in.fee = 0;
    EXPECT_EQ(Save::stakes_preview(d, in, f.env).gold, 0);
}

}  // namespace
