// The pieces as the game places them: a foul's coins hop back from the shooter's card, a sinking
// piece is clipped by its pocket, and the computer's winning pot leaves its striker on its baseline.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes.h"
#include "physics/rules/rules.h"
#include "physics/seats.h"
#include "plan_spy.h"
#include "shots.h"
#include "support/last_pot.h"

namespace game::testing {
namespace {

using CarromEngine::STRIKER_ID;

// The constructor brings a rig to the player's first aim: start the game, pick the opponent, start
// the match, then run half a second so that tests find the striker at rest. The way is set first,
// before the match that is played under it begins. The options are moved into the rig, so a
// caller's copy is spent afterwards.
struct Table {
    explicit Table(RigOptions o = {}, std::string way = "classic") : rig(std::move(o)) {
        rig.g().way = std::move(way);
        rig.g().start();
        rig.g()._pick_bot();
        rig.g()._start_game();
        rig.run(0.5);  // the striker has glided in
    }
    Game& g() { return rig.g(); }
    Rig rig;
};

TEST(Placement, AFoulsCoinHopsBackFromTheShootersCard) {
    Table t;
    Game& g = t.g();
    int white = -1;
    // One white coin is put among the shooter's sunk ones, so the foul has something to give back.
    // Three places must agree: the coin's own flag, its hidden sprite and the list in sunk[0].
    for (auto& c : g.s->coins)
        if (c.k == 'w') {
            c.in = true;
            g.nodes[c.id].visible = false;
            g.s->sunk[0] = {c.id};
            white = c.id;
            break;
        }
    bool resolved = false;
    g.on_resolved = [&](const ShotRecord&, const std::optional<CarromEngine::ShotOutcome>&) {
        resolved = true;
    };
    shoot_into_pocket(g);
    ASSERT_TRUE(t.rig.run(20.0, 1.0 / 60.0, [&] { return resolved; }));
    ASSERT_EQ(g.returning.count(white), 1u);
    // Copied before the loop, because the entry in returning is gone once the hop ends.
    const Point from = g.returning[white].from;
    const Point to{g.s->coins[white].x, g.s->coins[white].y};
    double highest = 0.0;
    bool hidden_while_waiting = true;
    while (g.returning.count(white)) {
        const double t_now = g.returning[white].t;
        const PieceSprite& sprite = g.nodes[white];
        // Below 0 the clock is only counting down to the hop, and the coin must stay hidden until
        // then.
        if (t_now < 0.0) {
            hidden_while_waiting = hidden_while_waiting && !sprite.visible;
        } else {
            // The hop is eased: u = 0.25 gives e = 0.0625 * 2.5 = 0.156, a slow start. The lift
            // and the scale follow e too, so at e = 0.5 the coin is 120 units above the straight
            // line and 1.45 times its size. Up the board is a smaller y, hence line_y minus the
            // sprite's y.
            const double u = std::clamp(t_now, 0.0, 1.0), e = u * u * (3 - 2 * u);
            const double line_y = from.y + (to.y - from.y) * e;
            EXPECT_NEAR(sprite.at.x, from.x + (to.x - from.x) * e, 1e-6);
            EXPECT_NEAR(line_y - sprite.at.y, 120.0 * std::sin(std::numbers::pi * e), 1e-6);
            EXPECT_NEAR(sprite.scale, 1.0 + 0.45 * std::sin(std::numbers::pi * e), 1e-9);
            highest = std::max(highest, line_y - sprite.at.y);
        }
        t.rig.run(1.0 / 60.0);
    }
    EXPECT_TRUE(hidden_while_waiting);
    EXPECT_GT(highest, 119.0) << "it passes through the hop's height";
    // An exact comparison: the landed sprite stands on the coin's own coordinates, not merely near
    // them.
    EXPECT_EQ(g.nodes[white].at.x, to.x);
    EXPECT_EQ(g.nodes[white].at.y, to.y);
    EXPECT_TRUE(g.nodes[white].visible);
}

TEST(Placement, ASinkingPieceIsClippedByItsPocketsMouth) {
    Table t;
    Game& g = t.g();
    shoot_into_pocket(g);
    ASSERT_TRUE(t.rig.run(5.0, 1.0 / 60.0, [&] { return g.sinking.count(STRIKER_ID) > 0; }));
    ASSERT_TRUE(g.nodes[STRIKER_ID].clip);
    // The third clip value is a radius measured in widths of the drawn piece, so 4 is a circle far
    // wider than the piece itself.
    EXPECT_NEAR((*g.nodes[STRIKER_ID].clip)[2], 4.0, 0.5) << "no clip as it tips in";
    t.rig.run(0.4);
    ASSERT_TRUE(g.sinking.count(STRIKER_ID));
    const PieceSprite& s = g.nodes[STRIKER_ID];
    ASSERT_TRUE(s.clip);
    // The drawn width of the striker at its present, shrinking scale; the clip's three values are
    // fractions of it.
    const double d = 2.0 * CarromEngine::rs_of(*g.s) * s.scale * g.k;
    EXPECT_NEAR((*s.clip)[2], g.geo.PR * g.k / d, 1e-4) << "below the rim, the pocket's own circle";
    const render::Vec2 pocket = g.xf.bp(g.geo.POCKETS[3][0], g.geo.POCKETS[3][1]);
    const render::Vec2 at = g.xf.bp(s.at.x, s.at.y);
    // The clip's centre in the sprite's own coordinates, where 0.5 is its middle: a pocket a
    // quarter of the width to the right gives 0.75.
    EXPECT_NEAR((*s.clip)[0], (pocket.x - at.x) / d + 0.5, 1e-4);
    EXPECT_NEAR((*s.clip)[1], (pocket.y - at.y) / d + 0.5, 1e-4);
}

TEST(Placement, TheComputersWinningPotLeavesItsStrikerOnItsBaseline) {
    // Declared before the table, since the planner it hands out points back to it and must not
    // outlive it.
    PlanSpy spy;
    RigOptions o;
    o.planner = spy.planner();
    Table t(std::move(o), "quick");
    Game& g = t.g();
    // One black coin left for the computer, by the top-left pocket.
    const int last = last_pot::lay(*g.s, g.rival, 'b', CarromEngine::team_of(*g.s, g.rival));
    ASSERT_GE(last, 0);
    // The player has a shot of the game to replay.
    g.best = last_pot::kept_shot(*g.s);
    // The turn goes to the computer before the winning shot is looked for, as the shot is worked
    // out from the state as it stands.
    ASSERT_TRUE(CarromEngine::pass_turn(*g.s));
    const auto pot = last_pot::winning_shot(*g.s, last);
    ASSERT_TRUE(pot) << "no winning pot from the computer's baseline";
    // With use_answer set, the spy returns this pot instead of asking the engine, so the
    // computer's turn ends the match.
    spy.use_answer = true;
    spy.answer = *pot;
    g._turn();
    t.rig.wait_for_plans = true;
    ASSERT_TRUE(t.rig.run(60.0, 1.0 / 60.0, [&] { return g.screen_name == "over"; }));
    ASSERT_EQ(g.s->turn, g.rival) << "the winner keeps the turn";
    EXPECT_EQ(g.s->winner, CarromEngine::team_of(*g.s, g.rival));
    // The kept shot belongs to the player and is replayed before the card, so place, material and
    // striker must all be the computer's again afterwards.
    EXPECT_EQ(g.sx, g.sx_of[g.rival]) << "the computer's last place, not the replayed shot's";
    EXPECT_EQ(g.striker_mat, g.cpu_striker_mat) << "the computer's striker, not the player's";
    EXPECT_EQ(g.striker_now, g.their_striker());
    const Point st = CarromEngine::striker_at(g.rival, g.sx, *g.s);
    EXPECT_EQ(g.nodes[STRIKER_ID].at.x, st.x);
    EXPECT_EQ(g.nodes[STRIKER_ID].at.y, st.y);
}

}  // namespace
}  // namespace game::testing
