// Shot playback and resolution: steps and blending, drops holding the resolution, a foul's coins
// coming back, the floating points and the banners that tell each outcome.
#include <gtest/gtest.h>

#include <cmath>

#include "fakes.h"
#include "physics/constants.h"
#include "physics/seats.h"
#include "shots.h"

namespace game::testing {
namespace {

using CarromEngine::ShotOutcome;
using CarromEngine::SimEvent;

// Starts a classic match but lets no time pass, so tests begin with the first frame still to come
// and set up their own state on the board.
struct Table {
    Table() {
        rig.g().way = "classic";
        rig.g().start();
        rig.g()._pick_bot();
        rig.g()._start_game();
    }
    Game& g() { return rig.g(); }
    Rig rig;
};

// A frame of 1/480 s is half a simulation step of 1/240 s, so the step count rises on every second
// frame only. Eight frames make 4 steps. The striker must still move up the board on the frames
// between, which it can do only if drawn between two steps.
TEST(Playback, FramesFasterThanTheStepsAreDrawnByTheBlend) {
    Table t;
    Game& g = t.g();
    g._start_shot(500.0, {0.0, -1.0}, 0.9);
    ASSERT_EQ(g.mode(), Mode::SHOT);
    ASSERT_TRUE(g.sim);
    std::vector<std::int64_t> steps;
    std::vector<double> ys;
    for (int i = 0; i < 8; ++i) {
        t.rig.run(1.0 / 480.0, 1.0 / 480.0);
        steps.push_back(g.sim->steps);
        ys.push_back(g.nodes[CarromEngine::STRIKER_ID].at.y);
    }
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0, 1, 1, 2, 2, 3, 3, 4}));
    // Compared from the third frame on, when the simulation has taken its first step.
    for (std::size_t i = 2; i < ys.size(); ++i)
        EXPECT_LT(ys[i], ys[i - 1]) << "frame " << i << " moves by the blend";
}

// A sinking piece's t is a fraction of the whole drop, so dividing by DROP_T turns seconds into
// it. At 0.44 s the coin still holds the resolution and at 0.46 s it no longer does, though it is
// still sinking.
TEST(Playback, DropsHoldTheResolution) {
    Table t;
    Game& g = t.g();
    EXPECT_TRUE(g._sinking_settled());
    SinkingPiece coin;
    coin.kind = 'w';
    coin.t = 0.44 / DROP_T;
    g.sinking[3] = coin;
    EXPECT_FALSE(g._sinking_settled());
    g.sinking[3].t = 0.46 / DROP_T;
    EXPECT_TRUE(g._sinking_settled()) << "a coin holds only its first 0.45 s";
    SinkingPiece striker;
    striker.kind = 's';
    striker.t = 0.99;
    g.sinking[CarromEngine::STRIKER_ID] = striker;
    EXPECT_FALSE(g._sinking_settled()) << "the striker holds for its whole drop";
    // This takes the striker from 0.99 past the end of its drop: the entry is removed and the
    // sprite hidden, and with that the hold is gone.
    g._animate_sinking(0.01);
    EXPECT_FALSE(g.sinking.count(CarromEngine::STRIKER_ID));
    EXPECT_TRUE(g._sinking_settled());
    EXPECT_FALSE(g.nodes[CarromEngine::STRIKER_ID].visible);
}

TEST(Playback, ADropFlysItsCoinToTheTrayOfItsColour) {
    Table t;
    Game& g = t.g();
    // All three are a thousandth short of the end, so one call finishes them together. White goes
    // to tray 0 and black to tray 1; the queen belongs to neither colour and flies nowhere.
    for (const auto& [kind, id] : std::vector<std::pair<char, int>>{{'w', 1}, {'b', 2}, {'q', 0}}) {
        SinkingPiece p;
        p.kind = kind;
        p.t = 0.999;
        g.sinking[id] = p;
    }
    g._animate_sinking(0.1);
    EXPECT_TRUE(g.sinking.empty());
    EXPECT_EQ(t.rig.hud.flies, (std::vector<std::pair<char, int>>{{'w', 0}, {'b', 1}}));
}

TEST(Resolution, AFoulWithSunkCoinsSendsThePenaltyBackFromTheShootersCard) {
    Table t;
    Game& g = t.g();
    // Two coins are sunk beforehand so that the size of the penalty shows: just one of them may
    // come back.
    std::vector<int> whites;
    for (auto& c : g.s->coins)
        if (c.k == 'w' && whites.size() < 2) {
            c.in = true;
            g.nodes[c.id].visible = false;
            whites.push_back(c.id);
        }
    g.s->sunk[0] = whites;
    std::optional<ShotOutcome> outcome;
    // The callback copies the outcome, which both ends the run and keeps it for the checks after
    // the shot is resolved.
    g.on_resolved = [&](const ShotRecord&, const std::optional<ShotOutcome>& r) { outcome = r; };
    shoot_into_pocket(g);
    ASSERT_TRUE(t.rig.run(20.0, 1.0 / 60.0, [&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->foul);
    EXPECT_EQ(t.rig.hud.banners.back().title, "Foul");
    EXPECT_EQ(t.rig.hud.banners.back().sub, "The striker went in: a coin comes back to the middle");
    EXPECT_EQ(t.rig.hud.banners.back().tone, "bad");
    EXPECT_EQ(t.rig.sfx.count("foul"), 1);
    ASSERT_EQ(g.returning.size(), 1u);
    // The clock starts below 0 to leave time before the hop; the coin's sprite appears only when
    // it passes 0.
    EXPECT_DOUBLE_EQ(g.returning.begin()->second.t, -1.9);
    EXPECT_FALSE(g.nodes[g.returning.begin()->first].visible) << "hidden until its clock passes 0";
    ASSERT_FALSE(t.rig.hud.floats.empty());
    // The text has a true minus sign, U+2212, so a plain hyphen would not match.
    EXPECT_EQ(t.rig.hud.floats.back().text, "\u221210");
    EXPECT_EQ(t.rig.hud.floats.back().label, "Foul");
    EXPECT_EQ(g.game_fouls, 1);
    // The foul ends the player's turn, and by the time the run stops the game has already handed
    // over to the computer.
    EXPECT_EQ(g.mode(), Mode::CPU_TURN);
    EXPECT_EQ(g.tally.fouls, 1);
    ASSERT_TRUE(g.record.active);
    EXPECT_TRUE(g.record.active->shot) << "a game cut off after a shot counts as lost";
}

// Each row gives _tell a made-up outcome and the banner and sound it must produce. The notes
// outrank the pots, and with several notes the most telling one wins: a foul that also sends the
// queen back is told as a foul.
TEST(Resolution, OutcomesAreToldByTheirFirstMatchingNote) {
    struct Case {
        std::vector<std::string> notes;
        std::vector<int> own;
        bool again;
        bool yours;
        std::int64_t clean;
        std::string title;
        std::string sub;
        std::string tone;
        std::string sound;
    };
    // In the second row the number is a sum: 2 own coins, 1 penalty coin and the queen make 4.
    // Without notes the count of own pots decides: one is silent, two sound "good", three "great".
    // A clean count of 2 for two pots adds "Dead centre". A computer's single pot, in the last
    // row, gets no banner.
    const std::vector<Case> cases = {
        {{"foul"}, {}, false, true, 0, "Foul", "The striker went in", "bad", "foul"},
        {{"foul", "penalty", "queen-back"},
         {4, 5},
         false,
         true,
         0,
         "Foul",
         "The striker went in: 4 coins come back to the middle",
         "bad",
         "foul"},
        {{"queen-last"}, {}, false, false, 0, "Queen last!", "Rafi takes it", "great", "great"},
        {{"queen-covered"}, {}, true, true, 0, "Queen covered", "She's yours", "great", "great"},
        {{"queen-pending"}, {}, true, false, 0, "The queen!", "Rafi must cover her", "queen", "queen"},
        {{"last-back"},
         {},
         false,
         true,
         0,
         "Not yet",
         "The queen first: that coin comes back",
         "info",
         "info"},
        {{"queen-early"},
         {},
         false,
         true,
         0,
         "Too early",
         "The queen goes last: she's back in the middle",
         "info",
         "info"},
        {{"queen-back"}, {}, false, true, 0, "The queen goes back", "She wasn't covered", "info", "info"},
        {{}, {3}, true, true, 0, "Shoot again", "", "good", ""},
        {{}, {3, 4}, true, true, 2, "2 in! Shoot again", "Dead centre", "good", "good"},
        {{}, {3, 4, 5}, true, true, 0, "3 in! Shoot again", "", "good", "great"},
        {{}, {3}, true, false, 0, "", "", "", ""},
    };
    for (const auto& c : cases) {
        // A new table for each row, so that the banners and sounds counted below come from this
        // one call.
        Table t;
        Game& g = t.g();
        g.bot.name = "Rafi";
        g.clean = c.clean;
        ShotOutcome res;
        res.notes = c.notes;
        res.own = c.own;
        res.again = c.again;
        g._tell(res, c.yours ? g.seat : g.rival);
        const std::string label = c.notes.empty() ? "pots" : c.notes.front();
        // A row without a title expects silence on the screen, and there is then no banner to look
        // into.
        if (c.title.empty()) {
            EXPECT_TRUE(t.rig.hud.banners.empty()) << label;
            continue;
        }
        ASSERT_EQ(t.rig.hud.banners.size(), 1u) << label;
        EXPECT_EQ(t.rig.hud.banners[0].title, c.title) << label;
        EXPECT_EQ(t.rig.hud.banners[0].sub, c.sub) << label;
        EXPECT_EQ(t.rig.hud.banners[0].tone, c.tone) << label;
        EXPECT_EQ(t.rig.sfx.count(c.sound), c.sound.empty() ? 0 : 1) << label;
    }
}

// The points are worked out from the shot's events together with its outcome: the events tell how
// coins fell, the outcome which of them are the shooter's own.
TEST(Resolution, FloatingPointsAddTheCombinationAndCentres) {
    Table t;
    Game& g = t.g();
    SimEvent pocket_a;
    pocket_a.e = SimEvent::Kind::POCKET;
    pocket_a.a = 3;
    pocket_a.p = 1;
    SimEvent pocket_b = pocket_a;
    pocket_b.a = 4;
    g.events = {pocket_a, pocket_b};
    g.clean = 2;
    ShotOutcome res;
    res.own = {3, 4};
    // Two own pots and two clean ones are told as one sum in one float, labelled by the
    // combination.
    g._flick_points(res);
    ASSERT_EQ(t.rig.hud.floats.size(), 1u);
    EXPECT_EQ(t.rig.hud.floats[0].text, "+45");
    EXPECT_EQ(t.rig.hud.floats[0].label, "Double");
    EXPECT_TRUE(t.rig.hud.floats[0].good);

    // The same coin now has a wall event before it falls, and the outcome has a note for the
    // queen. The queen's label is the one shown. Floats pile up in the list, so this one is at
    // index 1.
    SimEvent wall;
    wall.e = SimEvent::Kind::WALL;
    wall.a = 3;
    g.events = {wall, pocket_a};
    g.clean = 0;
    res.own = {3};
    res.notes = {"queen-covered"};
    g._flick_points(res);
    EXPECT_EQ(t.rig.hud.floats[1].text, "+38");
    EXPECT_EQ(t.rig.hud.floats[1].label, "Queen");

    // The outcome still lists an own coin and the covered queen, but without a pocket event there
    // is no place to float from.
    g.events.clear();
    g._flick_points(res);
    EXPECT_EQ(t.rig.hud.floats.size(), 2u) << "no pocket event, no float";
}

TEST(Resolution, DeadCentreNeedsALineThroughThePocketsMiddle) {
    Table t;
    Game& g = t.g();
    SimEvent e;
    e.e = SimEvent::Kind::POCKET;
    // The coin is put 20 units from the pocket's middle on both axes and moves by equal amounts
    // back along both, so its line runs exactly through the middle.
    e.x = g.geo.POCKETS[0][0];
    e.y = g.geo.POCKETS[0][1];
    e.cx = e.x + 20.0;
    e.cy = e.y + 20.0;
    e.vx = -300.0;
    e.vy = -300.0;
    EXPECT_TRUE(g._dead_centre(e));
    // Shifting it by 0.4 of the radius on one axis moves a diagonal line aside by 0.4 / sqrt(2),
    // about 0.28 of the radius, which is already too far.
    e.cx += 0.4 * g.geo.PR;
    EXPECT_FALSE(g._dead_centre(e));
    e.vx = e.vy = 0.5;
    EXPECT_FALSE(g._dead_centre(e)) << "too slow to have a line";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(Playback, ASecondCoinInOnePocketStopsShortOfTheFirst) {
    Table t;
    Game& g = t.g();
    // The shot is started only to have a simulation; the fall itself is then written into it by
    // hand.
    g._start_shot(500.0, {0.0, -1.0}, 0.5);
    ASSERT_TRUE(g.sim);
    CarromEngine::Sim& sim = *g.sim;
    // Two coins fallen from the same point toward the same pocket, with the same entry speed.
    const double px = g.geo.POCKETS[0][0];
    const double py = g.geo.POCKETS[0][1];
    // Both entries name pocket 0, and they keep the order of falling: the second drop finds its
    // place by the one before it.
    sim.fell = {{sim.ids[0], sim.ks[0], 0}, {sim.ids[1], sim.ks[1], 0}};
    for (int i : {0, 1}) {
        sim.x[i] = px + 10.0;
        sim.y[i] = py + 10.0;
        // The entry speed has to be there before _start_drop, which takes the direction of the
        // fall from it.
        g.drop_v[sim.ids[i]] = {-200.0, -200.0};
    }
    g._start_drop(0, sim.ids[0], sim.ks[0]);
    g._start_drop(1, sim.ids[1], sim.ks[1]);
    const SinkingPiece& first = g.sinking.at(sim.ids[0]);
    const SinkingPiece& second = g.sinking.at(sim.ids[1]);
    EXPECT_GT(first.room, 0.0);
    // Each piece has a length of its own to travel. With all else equal, the second gets 1.1 coin
    // radii less and so comes to rest behind the first instead of inside it.
    EXPECT_NEAR(first.room - second.room, 1.1 * g.geo.R, 1e-9);
    // The speed (-200, -200) has length 282.8, so each part of the unit direction is -200 / 282.8
    // = -0.7071.
    EXPECT_NEAR(first.dir.x, -std::sqrt(0.5), 1e-12);
}

// Sounds are handed over before the drawn shot reaches them. The flick must come first, a frame
// may pass on at most 8 events, and none may lie further ahead than EAR_AHEAD.
TEST(Playback, TheLookAheadIsHeardFirstAndAFewAtATime) {
    Table t;
    Game& g = t.g();
    g._start_shot(500.0, {0.0, -1.0}, 1.0);
    ASSERT_EQ(t.rig.sfx.shots, 1);
    t.rig.run(1.0 / 60.0, 1.0 / 60.0);
    ASSERT_FALSE(t.rig.sfx.heard.empty());
    EXPECT_EQ(t.rig.sfx.heard.front().first, SimEvent::Kind::FLICK);
    // Marks where the next frame's sounds begin, so the loop checks the limit frame by frame and
    // looks only at new entries.
    std::size_t before = t.rig.sfx.heard.size();
    for (int frame = 0; frame < 120; ++frame) {
        t.rig.run(1.0 / 60.0, 1.0 / 60.0);
        EXPECT_LE(t.rig.sfx.heard.size() - before, 8u);
        for (std::size_t i = before; i < t.rig.sfx.heard.size(); ++i)
            EXPECT_LE(t.rig.sfx.heard[i].second, EAR_AHEAD + 1e-9)
                << "heard no further ahead than the look-ahead";
        before = t.rig.sfx.heard.size();
    }
}

}  // namespace
}  // namespace game::testing
