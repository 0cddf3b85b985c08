// Ranked games against the computer: a game in a season ranked by ranked points opens its journal
// entry at the start (the stake counts as lost at once), the game over writes its result, and a
// game cut off by closing the app keeps its stake lost at the next start.
#include <gtest/gtest.h>

#include "content/score/balance.h"
#include "content/score/season.h"
#include "content/score/stakes.h"
#include "data_folder.h"
#include "fakes.h"
#include "game_save/counters.h"

namespace game::testing {
namespace {

// From season 3 on the tests expect ranking by ranked points; season 2 serves as the one without
// it.
constexpr int SEASON = 3;

// The options hold only a pointer into the folder, so the folder must outlive each rig made from
// them. Two rigs on one folder share its saved files, which is how a restart is played out.
RigOptions in_folder(DataFolder& folder) {
    RigOptions o;
    o.save_env = &folder.env;
    return o;
}

// 600 ranked points from the server's side: rank 3 (tier 1), whose games pay 70 and risk 20.
void start_ranked(Game& g) {
    g.start();
    g.level = "hard";
    // The points go into the counters of the other devices and reach g.progress only through
    // combine. That has to happen before _start_game, which makes the ranked offer from them.
    g.data.others.set(Score::rk("rw", SEASON), 600);
    Save::combine(g.data);
    g._pick_bot();
    g._start_game();
}

// Ends the match without a shot: the final state is written by hand and _turn then finds the phase
// "over" and does the accounting. Teams are 0 and 1, so 1 - me is the opponent.
void end_match(Game& g, bool won) {
    const int me = CarromEngine::team_of(*g.s, g.seat);
    g.s->phase = "over";
    g.s->winner = won ? me : 1 - me;
    g._turn();
}

std::int64_t rp(const Game& g) {
    return Score::rp_of(g.progress, SEASON);
}

// Starting from 600, opening the entry takes the stake of 20 and leaves 580. A win returns the
// stake and adds 70, which makes 670; a loss changes nothing more. The delta shown on the card is
// counted from 600, so it reads 70 or -20, not 90 or 0.
TEST(Ranked, AMatchOpensItsEntryAndTheResultMovesTheRankedPoints) {
    struct Case {
        const char* name;
        bool won;
        std::int64_t x;
        std::int64_t points;
        std::int64_t delta;
    };
    for (const Case& c : std::vector<Case>{{"won", true, Save::RankJournalEntry::WON, 670, 70},
                                           {"lost", false, Save::RankJournalEntry::LOST, 580, -20}}) {
        DataFolder folder(SEASON);
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        start_ranked(g);
        ASSERT_TRUE(g.ranked) << c.name;
        EXPECT_EQ(g.ranked->n, SEASON);
        EXPECT_EQ(g.ranked->win, 70);
        EXPECT_EQ(g.ranked->res, 20);
        EXPECT_EQ(g.ranked->rank, 3);
        EXPECT_EQ(g.ranked->against, "hard");
        EXPECT_DOUBLE_EQ(g.ranked->skill, 0.96) << "the ranked opponent's skill and effort";
        EXPECT_EQ(g.ranked->effort, 22);
        EXPECT_DOUBLE_EQ(g._skill(), 0.96);
        ASSERT_EQ(g.record.rj.size(), 1u);
        EXPECT_EQ(g.record.rj[0].x, Save::RankJournalEntry::OPEN);
        EXPECT_EQ(rp(g), 580) << "the stake counts as lost from the start";

        end_match(g, c.won);
        // The game's ranked terms are dropped when it ends, while the journal keeps its one entry,
        // now with a result.
        EXPECT_FALSE(g.ranked);
        ASSERT_EQ(g.record.rj.size(), 1u);
        EXPECT_EQ(g.record.rj[0].x, c.x) << c.name;
        EXPECT_EQ(rp(g), c.points) << c.name;
        EXPECT_EQ(g.over_info.score.rp_delta, c.delta) << c.name;
    }
}

// Starting again without finishing closes the first entry as CLOSED, not LOST, and opens a second.
// Both stakes are then out: 600 - 20 - 20 = 560.
TEST(Ranked, AnotherGameVoidsTheOneInHandAndAPracticeSeasonOffersNone) {
    DataFolder folder(SEASON);
    Rig rig(in_folder(folder));
    Game& g = rig.g();
    start_ranked(g);
    g._start_game();
    ASSERT_EQ(g.record.rj.size(), 2u);
    EXPECT_EQ(g.record.rj[0].x, Save::RankJournalEntry::CLOSED);
    EXPECT_EQ(g.record.rj[1].x, Save::RankJournalEntry::OPEN);
    EXPECT_EQ(rp(g), 600 - 20 - 20) << "the voided game's stake stays lost";

    // The same start in season 2 makes no ranked terms and writes no journal entry, although the
    // points were set.
    DataFolder points_season(2);
    Rig unranked(in_folder(points_season));
    start_ranked(unranked.g());
    EXPECT_FALSE(unranked.g().ranked);
    EXPECT_TRUE(unranked.g().record.rj.empty());
}

TEST(Ranked, AMatchCutOffByClosingTheAppKeepsItsStakeLost) {
    DataFolder folder(SEASON);
    {
        // The rig is destroyed at the end of this block with the match still running, which stands
        // for closing the app. Only what was saved to the folder reaches the next rig.
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        start_ranked(g);
        g._start_shot(500.0, {0.0, -1.0}, 0.5);
        ASSERT_TRUE(g.record.active && g.record.active->shot);
    }
    Rig again(in_folder(folder));
    again.g().start();
    const Game& g = again.g();
    ASSERT_EQ(g.record.rj.size(), 1u);
    EXPECT_EQ(g.record.rj[0].x, Save::RankJournalEntry::CLOSED);
    EXPECT_EQ(rp(g), 580);
    // The cut-off match counts among all games as played, but not among the finished ranked ones.
    EXPECT_EQ(g.progress.get(Score::rk("rg", SEASON)), 0) << "no finished ranked game";
    EXPECT_EQ(g.progress.get("games"), 1) << "and a lost game";
}

// Both seasons get the same two balances, 1900 season points and 600 ranked points, so only the
// season number decides which one ranks the player: season 2 scores 1900 and gives rank 5, season
// 3 scores 600 and gives rank 3.
TEST(Standing, ThePursesAndTheSeasonComeFromTheCombinedCountersAndTheSavesClock) {
    for (const int season : {2, SEASON}) {
        DataFolder folder(season);
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        g.start();
        g.data.others.set(Score::season_key(season), 1900);
        g.data.others.set(Score::rk("rw", season), 600);
        g.data.mine.set("g:won", 300);
        Save::combine(g.data);
        // The standing is read after combine, since its purses are compared with the combined
        // counters in g.progress.
        const Standing& st = g.standing();
        EXPECT_EQ(st.season(), season);
        EXPECT_EQ(st.rp_now(), season >= 3) << season;
        EXPECT_EQ(st.season_points(), 1900);
        EXPECT_EQ(st.season_rank(), season >= 3 ? 3 : 5) << "by ranked points, or by season points";
        EXPECT_EQ(st.season_score(), season >= 3 ? 600 : 1900);
        EXPECT_EQ(st.gold(), Score::gold(g.progress));
        EXPECT_EQ(st.orbels(), Score::orbels(g.progress, season));
        EXPECT_EQ(st.rank_offer("hard").offered(), season >= 3);
    }
}

// The chosen venue stays "tea" throughout; once a stake is set, its venue takes precedence. No
// live table is involved, so the live stake stays 0.
TEST(Standing, TheVenueOfTheGameAtHandIsTheStakesWhilePlayedForGold) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g.venue_id = "tea";
    EXPECT_EQ(g.play_venue(), "tea");
    g.stake = Bazaar::stake("kl");
    g.stake_venue = "kl";
    EXPECT_EQ(g.play_venue(), "kl");
    EXPECT_EQ(g.live_stake(), 0) << "no live table offline";
}

}  // namespace
}  // namespace game::testing
