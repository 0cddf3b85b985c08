/*
 * Checks how the best shot of a match is chosen, kept and replayed. Each finished shot is offered
 * to keep_best with its outcome; if it qualifies and scores at least as much as the kept one, it
 * replaces it, together with the table from before the shot. replay_state later hands out a copy
 * of that table for a fresh simulation. The tests hold on to one rule throughout: neither the live
 * match nor the kept shot may change through the other.
 */
#include "game_save/best_shot.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "game_save/game_over.h"
#include "physics/rules/rules.h"

namespace {

using CarromEngine::MatchState;
using CarromEngine::ShotOutcome;

// Builds the outcome of a shot from what keep_best weighs: the shooter's own coins by id, the
// queen and a foul.
ShotOutcome pocketed(std::vector<int> own, bool queen = false, bool foul = false) {
    ShotOutcome res;
    res.own = std::move(own);
    res.queen = queen;
    res.foul = foul;
    return res;
}

struct Best : ::testing::Test {
    Best() : table(CarromEngine::create(0, "classic")) {}

    // The shot points at the fixture's table and does not copy it, so the table must outlive the
    // call, and keep_best has to make its own copy.
    Save::ShotTaken shot(double x, bool precise = false, std::int64_t clean = 0, int who = 0) {
        return {who, &table, x, {0.0, -1.0}, 0.6, precise, clean};
    }

    MatchState table;
    std::optional<Save::BestShot> best;
};

// The rows fit 100 a coin, 80 for the queen, 40 for precision and 30 for each dead centre. Two
// precise coins with two dead centres give 200 + 40 + 60 = 300; the last row gives 400 + 80 + 40 +
// 30 = 550.
TEST(ReplayScore, CoinsQueenPrecisionAndDeadCentres) {
    struct Case {
        std::int64_t own;
        bool queen, precise;
        std::int64_t clean, score;
    };
    const Case cases[] = {
        {1, false, false, 0, 100}, {2, false, true, 2, 300}, {3, false, false, 0, 300},
        {1, true, false, 0, 180},  {4, true, true, 1, 550},
    };
    for (const Case& c : cases) EXPECT_EQ(Save::replay_score(c.own, c.queen, c.precise, c.clean), c.score);
}

TEST_F(Best, TheHigherScoreIsKeptAndATieGoesToTheLaterShot) {
    EXPECT_TRUE(Save::keep_best(best, shot(300.0, true, 2), pocketed({1, 2}), 0));  // 300
    EXPECT_FALSE(Save::keep_best(best, shot(400.0), pocketed({3}), 0));             // 100
    ASSERT_TRUE(best);
    EXPECT_EQ(best->x, 300.0);
    EXPECT_TRUE(Save::keep_best(best, shot(500.0), pocketed({3, 4, 5}), 0));  // 300 again, later
    EXPECT_EQ(best->x, 500.0);
    EXPECT_EQ(best->score, 300);
    EXPECT_FALSE(best->precise);
}

// Each call breaks one condition, and none may leave anything in the empty slot. Two coins would
// otherwise be plenty to be kept. A missing table must be refused because there would be nothing
// to replay.
TEST_F(Best, ShotsThatDoNotQualify) {
    Save::ShotTaken no_copy = shot(300.0);
    no_copy.before = nullptr;
    EXPECT_FALSE(Save::keep_best(best, shot(300.0), pocketed({1, 2}, false, true), 0));  // a foul
    EXPECT_FALSE(Save::keep_best(best, shot(300.0, false, 0, 1), pocketed({1, 2}), 0));  // the opponent's
    EXPECT_FALSE(Save::keep_best(best, no_copy, pocketed({1, 2}), 0));
    EXPECT_FALSE(Save::keep_best(best, shot(300.0), pocketed({}, true), 0));  // the queen alone
    EXPECT_FALSE(best);
}

TEST_F(Best, TheKeptTableIsADeepCopy) {
    ASSERT_TRUE(Save::keep_best(best, shot(300.0), pocketed({1}), 0));
    const MatchState kept = best->before;
    // Both the flat coin data and the nested list of sunk coins are changed, since a shallow copy
    // could still share the list.
    table.coins[1].in = true;
    table.sunk[0].push_back(1);
    EXPECT_EQ(best->before, kept);
    MatchState replay = Save::replay_state(*best);
    replay.coins[2].x += 10.0;
    EXPECT_EQ(best->before, kept);
}

// The replay plays the kept shot on a copy and never resolves it: neither the final table nor the
// player's progress moves.
TEST_F(Best, ReplayingChangesNeitherTheMatchNorTheCounters) {
    Folder f;
    Save::SaveData data;
    std::vector<std::string> fresh;
    ASSERT_TRUE(Save::keep_best(best, shot(500.0), pocketed({1}), 0));

    Save::GameOverInput in;
    in.state = table;
    in.state.phase = "over";
    in.state.winner = 0;
    in.way = "classic";
    in.level = "adaptive";
    in.venue_id = "lagoon";
    in.striker_id = "ivory";
    in.shots = 5;
    in.secs = 120;
    Save::game_over(data, fresh, in, f.env);
    // The snapshots are taken after the accounting, so any difference found below can come only
    // from the replay.
    const Pieces::ProgressCounters progress = data.progress;
    const Save::PlayerRecord record = data.record;
    const MatchState final_s = in.state;

    MatchState replay = Save::replay_state(*best);
    std::optional<CarromEngine::Sim> sim = CarromEngine::begin_shot(replay, best->x, best->aim, best->power);
    ASSERT_TRUE(sim);
    // advance returns true once the shot is done. The limit of 100 rounds keeps a shot that never
    // settles from hanging the test.
    for (int i = 0; i < 100 && !sim->advance(240); ++i) {
    }
    EXPECT_TRUE(sim->done);
    // The simulation moves its own bodies and does not write to the state it began from, so the
    // copy still equals the kept table.
    EXPECT_EQ(replay, best->before);
    EXPECT_EQ(in.state, final_s);
    EXPECT_EQ(data.progress, progress);
    EXPECT_EQ(data.record, record);
    EXPECT_TRUE(fresh.empty());
}

}  // namespace
