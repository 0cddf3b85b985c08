// The saved records behind the game: a finished match earns and saves once, a new start reads it
// back, a match cut off counts as a loss at the next start, and the best shot replays without
// counting anything.
#include <gtest/gtest.h>

#include "data_folder.h"
#include "fakes.h"

namespace game::testing {
namespace {

// The folder is held by pointer and must outlive the rigs that use it.
RigOptions in_folder(DataFolder& folder) {
    RigOptions o;
    o.save_env = &folder.env;
    return o;
}

// Starts an easy match (no adaptive memory to save) with the computer in both seats.
void begin_match(Rig& rig) {
    // The level is set after start(), because start() reads the saved settings and would replace a
    // level chosen earlier. With autoplay on, the match runs to its end without input.
    Game& g = rig.g();
    g.start();
    g.level = "easy";
    g.autoplay = true;
    g._pick_bot();
    g._start_game();
}

// Plays a whole match, notes its totals outside the block, destroys the rig and starts a second
// one on the same folder. Equal totals there show that they came from the saved files and that the
// finished match was not counted again.
TEST(SavedProgress, AFinishedMatchEarnsAndSavesOnceAndANewStartReadsItBack) {
    DataFolder folder;
    std::int64_t pocketed = 0;
    std::int64_t points = 0;
    std::int64_t form_len = 0;
    {
        Rig rig(in_folder(folder));
        begin_match(rig);
        Game& g = rig.g();
        std::int64_t saves_before_over = -1;
        // Each resolved shot overwrites the number, so at the end it holds the saves as of the
        // last shot. The one save after it is the match's accounting; a replay in between adds
        // none.
        g.on_resolved = [&](const ShotRecord&, const std::optional<CarromEngine::ShotOutcome>&) {
            saves_before_over = g.saves();
        };
        ASSERT_TRUE(rig.run(1200.0, 1.0 / 30.0, [&] { return g.screen_name == "over"; }));
        EXPECT_EQ(g.saves() - saves_before_over, 1) << "the accounting is one held save";
        EXPECT_EQ(g.progress.get("games"), 1);
        EXPECT_EQ(g.progress.get("cg"), 1);
        EXPECT_FALSE(g.record.active);
        EXPECT_FALSE(g.over_info.line.empty());
        EXPECT_EQ(rig.hud.screens.back(), "over");
        EXPECT_EQ(rig.hud.last_info["line"], g.over_info.line);
        pocketed = g.progress.get("pocketed");
        points = g.progress.get("points");
        form_len = static_cast<std::int64_t>(g.record.form.size());
        // Without points the comparison after the restart would hold for an empty save as well.
        EXPECT_GT(points, 0);
    }
    Rig again(in_folder(folder));
    again.g().start();
    const Game& g = again.g();
    EXPECT_EQ(g.progress.get("games"), 1);
    EXPECT_EQ(g.progress.get("pocketed"), pocketed);
    EXPECT_EQ(g.progress.get("points"), points);
    EXPECT_EQ(static_cast<std::int64_t>(g.record.form.size()), form_len);
    EXPECT_EQ(g.level, "easy") << "a switched setting is kept";
    // A finished match leaves no active record, so the next start has nothing to count as cut off.
    EXPECT_EQ(std::count(g.startup_log.begin(), g.startup_log.end(), "cut_off_counted"), 0);
}

TEST(SavedProgress, AMatchLeftRunningAfterAShotCountsAsALossAtTheNextStart) {
    DataFolder folder;
    {
        Rig rig(in_folder(folder));
        begin_match(rig);
        Game& g = rig.g();
        // Stops at the first shot taken; from then on the active record is marked and leaving the
        // match costs a loss.
        ASSERT_TRUE(rig.run(60.0, 1.0 / 30.0, [&] { return g.shots_taken > 0; }));
        ASSERT_TRUE(g.record.active && g.record.active->shot);
    }
    Rig again(in_folder(folder));
    again.g().start();
    const Game& g = again.g();
    EXPECT_EQ(g.progress.get("games"), 1);
    EXPECT_EQ(g.progress.get("wins"), 0);
    EXPECT_EQ(g.record.form, "L");
    EXPECT_FALSE(g.record.active);
    EXPECT_EQ(std::count(g.startup_log.begin(), g.startup_log.end(), "cut_off_counted"), 1);

    // The second start must also have saved that the match is settled. If it had only cleared the
    // record in memory, this third start would count the loss again and find 2 games.
    Rig third(in_folder(folder));
    third.g().start();
    EXPECT_EQ(third.g().progress.get("games"), 1) << "it is counted once";
}

TEST(SavedProgress, ASwitchedLevelIsSavedAndReadBack) {
    DataFolder folder;
    Rig rig(in_folder(folder));
    rig.g().start();
    Game& g = rig.g();
    // Taken after start(), so that saves made while starting are not mistaken for the one the
    // switch makes.
    const std::int64_t saves = g.saves();
    g._on_action("practice:hard");
    EXPECT_GT(g.saves(), saves) << "switching the level saves";
    // The first rig is still alive here, so the level must have reached the folder at the switch
    // itself and not at shutdown.
    Rig reread(in_folder(folder));
    reread.g().start();
    EXPECT_EQ(reread.g().level, "hard");
}

// Snapshots everything that counts while the replay is on, lets it run out, and compares. The
// replay moves the live board g.s, so the final board is kept aside in final_s and must come back
// coin for coin.
TEST(BestShotReplay, TheKeptShotReplaysAtHalfSpeedAndChangesNoCounter) {
    DataFolder folder;
    Rig rig(in_folder(folder));
    begin_match(rig);
    Game& g = rig.g();
    ASSERT_TRUE(rig.run(1200.0, 1.0 / 30.0, [&] { return g.screen_name == "replay"; }));
    ASSERT_TRUE(g.best);
    ASSERT_TRUE(g.final_s);
    EXPECT_TRUE(g.replaying);
    EXPECT_EQ(rig.hud.screens.back(), "replay");
    EXPECT_EQ(g.striker_now, g.striker_id);
    // These are copies, not references; a reference would change along with the game and the later
    // comparisons would prove nothing.
    const Save::DeviceCounters mine = g.data.mine;
    const Pieces::ProgressCounters progress = g.progress;
    const PlayerRecord record = g.record;
    const std::int64_t saves = g.saves();
    const std::int64_t shots = g.shots_taken;
    const std::vector<CarromEngine::BoardCoin> final_coins = g.final_s->coins;
    EXPECT_NE(g.s->coins, final_coins) << "the replay starts from the table before the shot";
    const double shot_t = g.shot_t;
    // A single frame of 0.1 s, which at half speed moves the shot's clock by 0.05.
    rig.run(0.1, 0.1);
    EXPECT_NEAR(g.shot_t - shot_t, 0.05, 1e-9) << "the shot runs on a halved clock";

    ASSERT_TRUE(rig.run(120.0, 1.0 / 30.0, [&] { return g.screen_name == "over"; }));
    EXPECT_FALSE(g.replaying);
    EXPECT_EQ(g.mode(), Mode::OVER);
    EXPECT_EQ(rig.hud.screens.back(), "over");
    EXPECT_EQ(g.data.mine, mine);
    EXPECT_EQ(g.progress, progress);
    EXPECT_EQ(g.record, record);
    EXPECT_EQ(g.saves(), saves);
    EXPECT_EQ(g.shots_taken, shots);
    EXPECT_EQ(g.s->coins, final_coins) << "the final board is put back whole";
    // The replay can be ended by running out or by a skip, so ending it again must not show the
    // card twice.
    g._end_replay();
    EXPECT_EQ(std::count(rig.hud.screens.begin(), rig.hud.screens.end(), "over"), 1)
        << "a second end does nothing";
}

TEST(BestShotReplay, ASkipEndsItAtOnceWithTheFinalBoard) {
    DataFolder folder;
    Rig rig(in_folder(folder));
    begin_match(rig);
    Game& g = rig.g();
    ASSERT_TRUE(rig.run(1200.0, 1.0 / 30.0, [&] { return g.screen_name == "replay"; }));
    // Copied before the skip, as the board to find in g.s afterwards.
    const std::vector<CarromEngine::BoardCoin> final_coins = g.final_s->coins;
    rig.hud.action("skip");
    EXPECT_EQ(g.screen_name, "over");
    // The replayed shot's simulation must be gone too, or it would go on moving the restored
    // board.
    EXPECT_FALSE(g.sim);
    EXPECT_EQ(g.s->coins, final_coins);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Leaving before a shot and without a stake costs nothing. Either one alone makes leaving a loss:
// one game, the form "L" and a streak back at 0.
TEST(LeavingAMatch, CountsALossOnlyOnceThePlayerHasShotOrAStakeIsOn) {
    struct Case {
        bool shot;
        bool staked;
        std::int64_t games;
        std::string form;
    };
    const Case cases[] = {
        {false, false, 0, ""},
        {true, false, 1, "L"},
        {false, true, 1, "L"},
    };
    for (const Case& c : cases) {
        DataFolder folder;
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        g.start();
        // A streak of 2 makes both results visible: it stays 2 when leaving is free and drops to 0
        // when it counts.
        g.record.streak = 2;
        g.autoplay = true;
        g._pick_bot();
        g._start_game(c.staked);
        if (c.shot) {
            ASSERT_TRUE(rig.run(60.0, 1.0 / 30.0, [&] { return g.shots_taken > 0; }));
        }
        rig.hud.action("home");
        EXPECT_EQ(g.progress.get("games"), c.games) << c.shot << c.staked;
        EXPECT_EQ(g.record.form, c.form) << c.shot << c.staked;
        EXPECT_EQ(g.record.streak, c.games ? 0 : 2) << c.shot << c.staked;
        EXPECT_FALSE(g.record.active);
        // Starting again checks both sides at once: the loss was saved on leaving, and no active
        // record was left behind to count it a second time.
        Rig again(in_folder(folder));
        again.g().start();
        EXPECT_EQ(again.g().progress.get("games"), c.games) << "saved, and not counted again";
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(BestShotReplay, ARematchFromTheReplayStartsAFreshMatch) {
    DataFolder folder;
    Rig rig(in_folder(folder));
    begin_match(rig);
    Game& g = rig.g();
    ASSERT_TRUE(rig.run(1200.0, 1.0 / 30.0, [&] { return g.screen_name == "replay"; }));
    // The finished match is already counted when its replay begins, so the rematch must add
    // exactly one, and leaving the replay none.
    const std::int64_t games = g.progress.get("games");
    rig.hud.action("rematch");
    EXPECT_FALSE(g.replaying);
    // The kept shot belongs to the old match; left in place, it could be replayed after the new
    // one.
    EXPECT_FALSE(g.best);
    EXPECT_EQ(g.screen_name, "play");
    EXPECT_EQ(g.shots_taken, 0);
    // Either screen will do, because the accounting is finished by the time the replay or the card
    // appears.
    ASSERT_TRUE(
        rig.run(1200.0, 1.0 / 30.0, [&] { return g.screen_name == "over" || g.screen_name == "replay"; }));
    EXPECT_EQ(g.progress.get("games"), games + 1);
}

}  // namespace
}  // namespace game::testing
