// Staked and gauntlet games: the opponent's strength follows the venue and the current win run, its
// level word prices the game, and a gauntlet still running is paid for its wins so far.
#include <gtest/gtest.h>

#include "content/score/stakes.h"
#include "data_folder.h"
#include "fakes.h"
#include "game_save/counters.h"
#include "game_save/day_limits.h"
#include "game_save/settings_file.h"
#include "physics/rules/rules.h"
#include "plan_spy.h"

namespace game::testing {
namespace {

RigOptions in_folder(DataFolder& folder, CpuPlanner planner = engine_plan) {
    RigOptions o;
    o.save_env = &folder.env;
    o.planner = std::move(planner);
    return o;
}

// A player past the first games, whose counters sit on this device's side.
void veteran(Game& g) {
    g.data.mine.set("games", 12);
    Save::combine(g.data);
}

TEST(Staked, TheOpponentReadsTheCurrentWinRunNotTheWinsAtTheVenue) {
    struct Case {
        std::int64_t run;
        double skill;
        int effort;
        const char* level;
    };
    const std::vector<Case> cases = {
        {0, 0.76, 17, "adaptive"}, {3, 0.805, 18, "hard"}, {4, 0.82, 19, "hard"}, {9, 0.82, 19, "hard"}};
    for (const Case& c : cases) {
        DataFolder folder;
        PlanSpy spy;
        Rig rig(in_folder(folder, spy.planner()));
        Game& g = rig.g();
        g.start();
        veteran(g);
        g.data.mine.set("fw:hongkong", 30);
        Save::set_run(g.data.runs, c.run);
        g.venue_id = "hongkong";
        g.level = "easy";
        g._pick_bot();
        g._start_game(true);
        ASSERT_EQ(g.stake, Bazaar::stake("hongkong"));
        EXPECT_NEAR(g._skill(), c.skill, 1e-12) << "run " << c.run;
        EXPECT_EQ(g.opp_level(), c.level) << "run " << c.run;
        ASSERT_TRUE(g.record.active);
        EXPECT_EQ(g.record.active->hard, std::string(c.level) == "hard") << "run " << c.run;
        ASSERT_TRUE(CarromEngine::pass_turn(*g.s));
        g._turn();
        g._cpu_wait();
        EXPECT_EQ(spy.last().effort, c.effort) << "run " << c.run;
        EXPECT_NEAR(spy.last().skill, c.skill, 1e-12) << "run " << c.run;
    }
}

TEST(Staked, AWinIsPricedByTheOpponentsStrengthNotTheChosenLevel) {
    for (const auto& [venue, level] :
         std::vector<std::pair<std::string, std::string>>{{"sundarbans", "hard"}, {"lagoon", "adaptive"}}) {
        DataFolder folder;
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        g.start();
        veteran(g);
        g.level = "easy";
        g.venue_id = venue;
        g._pick_bot();
        g._start_game(true);
        g.s->phase = "over";
        g.s->winner = CarromEngine::team_of(*g.s, g.seat);
        g._turn();
        EXPECT_EQ(g.over_info.score.against, level) << venue;
        EXPECT_EQ(g.progress.get("hard_wins"), level == "hard" ? 1 : 0) << venue;
    }
}

TEST(Gauntlet, ARunLeftRunningIsPaidForItsWinsSoFar) {
    const Save::GauntletRun run{"tea", 250, 3, 2};
    // Closing the app after two wins pays 2.5 x the fee after the first frame of the next start.
    DataFolder folder;
    {
        Rig rig(in_folder(folder));
        rig.g().start();
        rig.g().record.gauntlet = run;
        Save::save_settings(rig.g().data, folder.env);
    }
    Rig again(in_folder(folder));
    Game& g = again.g();
    g.start();
    EXPECT_EQ(g.gauntlet, run) << "restored, and paid once start-up is through";
    again.run(1.0 / 60.0);
    EXPECT_FALSE(g.gauntlet);
    EXPECT_FALSE(g.record.gauntlet);
    EXPECT_EQ(g.progress.get("g:gwon"), 625);
    EXPECT_EQ(g.progress.get("g:earn"), 375);
    again.run(1.0 / 60.0);
    EXPECT_EQ(g.progress.get("g:gwon"), 625) << "paid once";

    // Another kind of game ends the run the same way before it starts.
    DataFolder other;
    Rig rig(in_folder(other));
    Game& h = rig.g();
    h.start();
    h.gauntlet = Save::GauntletRun{"lagoon", 50, 2, 1};
    h.record.gauntlet = h.gauntlet;
    h._pick_bot();
    h._start_game();
    EXPECT_FALSE(h.gauntlet);
    EXPECT_EQ(h.progress.get("g:gwon"), 50);
}

}  // namespace
}  // namespace game::testing
