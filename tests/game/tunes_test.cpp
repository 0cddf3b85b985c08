// A striker's saved tune reaches the table: the gear of the player's turns and of the best-shot
// replay, and so the shot the simulation plays; the computer's striker stays untuned.
#include <gtest/gtest.h>

#include "content/pieces/kit_physics.h"
#include "content/pieces/mastery.h"
#include "fakes.h"
#include "game_save/counters.h"
#include "physics/rules/rules.h"

namespace game::testing {
namespace {

// The striker's launch speed in a fresh simulation of the shot, with the gear's force.
double launch_vy(const Game& g, double force) {
    CarromEngine::ShotOptions opts;
    opts.force = force;
    auto sim = CarromEngine::begin_shot(*g.s, 500.0, {0.0, -1.0}, 0.8, opts);
    for (int i = 0; sim && i < sim->size(); ++i)
        if (sim->ids[i] == CarromEngine::STRIKER_ID) return sim->vy[i];
    return 0.0;
}

TEST(Tunes, TheSavedTuneSetsThePlayersGearInTheNextMatchAndItsReplay) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g.striker_id = "ivory";
    // Enough mastery for the tune in any build, not only where development unlocks everything.
    g.data.mine.set(Pieces::mastery_key("ivory"), 100000);
    Save::combine(g.data);
    const Pieces::StrikerTune tune{1.0, -1.0, 0.0};
    g.data.kit.tunes["ivory"] = tune;
    ASSERT_EQ(g.tune_of("ivory"), tune);
    const CarromEngine::StrikerGear tuned = Pieces::gear("ivory", tune);
    const CarromEngine::StrikerGear plain = Pieces::gear("ivory");
    ASSERT_NE(tuned.force, plain.force);

    g._pick_bot();
    g._start_game();
    EXPECT_EQ(g.gear.force, tuned.force);
    EXPECT_EQ(g.gear.time, tuned.time);
    g._start_shot(500.0, {0.0, -1.0}, 0.8);
    ASSERT_TRUE(g.sim);
    const double vy = [&] {
        for (int i = 0; i < g.sim->size(); ++i)
            if (g.sim->ids[i] == CarromEngine::STRIKER_ID) return g.sim->vy[i];
        return 0.0;
    }();
    g.sim.reset();
    g.ear.reset();
    EXPECT_EQ(vy, launch_vy(g, tuned.force)) << "the shot flies with the tuned force";
    EXPECT_NE(vy, launch_vy(g, plain.force));

    // The computer's turn plays its own striker untuned; the replay goes back to the player's tune.
    g.set_mode(Mode::OVER);
    ASSERT_TRUE(CarromEngine::pass_turn(*g.s));
    g._striker_for_turn();
    EXPECT_EQ(g.gear.force, Pieces::gear(g.their_striker()).force);
    Save::BestShot best;
    best.before = CarromEngine::copy_state(*g.s);
    best.before.turn = g.seat;
    best.x = 500.0;
    best.aim = {0.0, -1.0};
    best.power = 0.8;
    g.best = best;
    g._start_replay();
    EXPECT_EQ(g.gear.force, tuned.force);
    EXPECT_TRUE(g.replaying);
}

}  // namespace
}  // namespace game::testing
