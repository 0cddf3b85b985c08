// What the drawn shot's events make the game do besides sound: pulses, pocket effects and the speed
// lesson; the precision stage's entry and spotlight; and the frame step's calls to the sound player.
#include <gtest/gtest.h>

#include <cmath>

#include "content/pieces/strikers.h"
#include "fakes.h"

namespace game::testing {
namespace {

using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

// The colour of the plain ring that a fall gets when it doesn't play the drop look.
const art::Rgba FAINT{1.0, 0.96, 0.88, 0.32};

// Puts a classic match at the player's aim, with pulses and pocket effects switched on. The second
// of running lets the striker glide in, and the taps and toasts of that time are cleared so that
// each test counts from zero.
struct Reactions : ::testing::Test {
    Reactions() {
        g().way = "classic";
        g().start();
        g()._pick_bot();
        g()._start_game();
        g().haptics = true;
        g().pocket_fx = true;
        rig.run(1.0);
        rig.vibrator.taps.clear();
        rig.hud.toasts.clear();
    }
    Game& g() { return rig.g(); }
    // The first coin of a colour, or -1 if the board has none. Tests use the result as an index,
    // so they ask only for kinds a fresh board holds.
    int coin_of(char kind) const {
        for (const auto& c : rig.game->s->coins)
            if (c.k == kind) return c.id;
        return -1;
    }
    // The events, handled as the drawn simulation's, at the clock's time.
    void see(std::vector<SimEvent> events) {
        // The list is replaced whole, so the count of events already seen must go back to 0;
        // otherwise the new events would be passed over as old ones.
        g().events = std::move(events);
        g().ev_seen = 0;
        g()._hear_and_see();
    }
    static SimEvent of(SimEvent::Kind kind, int a, double v = 700.0) {
        SimEvent e;
        e.e = kind;
        e.a = a;
        e.v = v;
        e.p = 1;
        return e;
    }
    Rig rig;
};

// The time is counted from the last pulse given, not from the last hit. The hit at 50 ms is
// swallowed and does not restart the wait, so the one at 100 ms pulses again.
TEST_F(Reactions, FastHitsPulseAtMostEvery90Ms) {
    const SimEvent hard = of(SimEvent::Kind::HIT, 1, 700.0), soft = of(SimEvent::Kind::HIT, 1, 600.0);
    see({hard, soft});
    rig.clock.advance(50);
    see({hard});
    rig.clock.advance(50);
    see({hard});
    EXPECT_EQ(rig.vibrator.taps, (std::vector<int>{6, 6})) << "the first and the one 100 ms after it";
}

TEST_F(Reactions, OnlyThePlayersOwnFallsPlayTheDropLook) {
    struct Case {
        const char* name;
        bool players_shot, replay, freestyle;
        char kind;  // 's' the striker
        bool look;
    } cases[] = {
        {"own coin", true, false, false, 'w', true},
        {"the queen", true, false, false, 'q', true},
        {"the other colour", true, false, false, 'b', false},
        {"the computer's shot", false, false, false, 'w', false},
        {"a replay", true, true, false, 'w', false},
        {"freestyle, the other colour", true, false, true, 'b', true},
        {"the striker", true, false, true, 's', false},
    };
    // Each fall gives either the look or one faint ring, never both. In a classic match the
    // player's own coins are the white ones and the queen; freestyle lets either colour count, but
    // still not the striker.
    for (const Case& c : cases) {
        g().shot.who = c.players_shot ? g().seat : g().rival;
        g().replaying = c.replay;
        g().way = c.freestyle ? "freestyle" : "classic";
        rig.fx.drops.clear();
        rig.fx.rings.clear();
        see({of(SimEvent::Kind::POCKET, c.kind == 's' ? STRIKER_ID : coin_of(c.kind))});
        EXPECT_EQ(rig.fx.drops.size(), c.look ? 1u : 0u) << c.name;
        ASSERT_EQ(rig.fx.rings.size(), c.look ? 0u : 1u) << c.name;
        if (!c.look) {
            EXPECT_EQ(rig.fx.rings[0], FAINT) << c.name;
        }
        rig.clock.advance(200);
    }
    g().replaying = false;
}

// Two limits work together: a mark in the shot stops a second toast within it, and taught_lip
// stops the lesson for good at 3.
TEST_F(Reactions, TheSpeedLessonShowsOnceAShotThreeTimesInAllAndSavesWithTheShot) {
    g().shot = {};
    g().shot.who = g().seat;
    const int coin = coin_of('w');
    const std::int64_t saves = g().saves();
    see({of(SimEvent::Kind::LIP, coin), of(SimEvent::Kind::LIP, coin)});
    EXPECT_EQ(rig.hud.toasts, std::vector<std::string>{"Too fast: it rode over the pocket"});
    EXPECT_EQ(g().taught_lip, 1);
    EXPECT_EQ(g().saves(), saves) << "not saved in the middle of the shot's playback";
    // The striker riding over a pocket teaches nothing; the coin did so already in this shot.
    see({of(SimEvent::Kind::LIP, STRIKER_ID)});
    // Four more shots would bring the lessons to 5. The first two bring them to 3, and the others
    // stay silent.
    for (int shot = 0; shot < 4; ++shot) {
        g().shot = {};
        g().shot.who = g().seat;
        see({of(SimEvent::Kind::LIP, coin)});
    }
    EXPECT_EQ(rig.hud.toasts.size(), 3u);
    EXPECT_EQ(g().taught_lip, 3);
}

TEST_F(Reactions, AShotThatGaveTheLessonSavesWhenItEnds) {
    rig.wait_for_plans = true;
    // Plays one shot from the player's aim to its end and returns how many saves it made. The
    // lesson's count is set back to 0 first, so that an earlier lesson can't keep this one from
    // showing.
    auto saves_of_a_shot = [&](bool lip) {
        EXPECT_TRUE(rig.run(30.0, 1.0 / 60.0, [&] { return g().your_aim(); }));
        g().taught_lip = 0;
        const std::int64_t before = g().saves();
        g()._start_shot(500.0, {0.0, -1.0}, 0.3);
        if (lip) {
            // The event is added to the running shot by hand, and handling it must not save yet;
            // the save waits for the end of the shot.
            g().events.push_back(of(SimEvent::Kind::LIP, coin_of('w')));
            g()._hear_and_see();
            EXPECT_EQ(g().saves(), before);
        }
        rig.run(10.0, 1.0 / 60.0, [&] { return g().mode() != Mode::SHOT; });
        return g().saves() - before;
    };
    saves_of_a_shot(false);  // the match's first shot saves for its own reasons
    const std::int64_t taught = saves_of_a_shot(true);
    const std::int64_t plain = saves_of_a_shot(false);
    // The plain shot measures what any shot saves here, so the difference of one is the lesson's
    // save alone.
    EXPECT_EQ(taught, plain + 1);
}

// The coin's own material is marked both on its sinking entry and on its sprite. The sprite's mark
// must be cleared with the entry, since afterwards nothing would be left to say that it needs
// undoing.
TEST_F(Reactions, ClearingTheSinkingGivesSwappedPiecesTheirMaterialBack) {
    const int coin = coin_of('w');
    SinkingPiece p;
    p.own_material = true;
    g().sinking[coin] = p;
    g().nodes[coin].own_material = true;
    g().sinking[STRIKER_ID] = SinkingPiece{};
    g()._clear_sinking();
    EXPECT_TRUE(g().sinking.empty());
    EXPECT_FALSE(g().nodes[coin].own_material);
    EXPECT_TRUE(g()._sinking_settled());
}

// Sound, pulse and ring come at each entry; only the toast is held back the second time.
TEST_F(Reactions, EnteringThePrecisionStageSoundsPulsesRingsAndToastsOnce) {
    g()._enter_focus();
    g()._enter_focus();
    EXPECT_EQ(rig.sfx.count("focus"), 2);
    EXPECT_EQ(rig.sfx.played.back().db, -14.0);
    EXPECT_EQ(rig.vibrator.taps, (std::vector<int>{14, 14}));
    ASSERT_EQ(rig.fx.rings.size(), 2u);
    EXPECT_NEAR(rig.fx.rings[0].a, 0.55, 1e-12);
    EXPECT_EQ(rig.hud.toasts, std::vector<std::string>{"Precision aim"});
}

TEST_F(Reactions, TheSpotlightFadesInLightsTheStrikersLineAndTheStruckCoin) {
    ASSERT_TRUE(g().your_aim());
    g().aim_x = 0.0;
    g().aim_y = -1.0;
    g().power = 0.6;
    g().precise_pull = true;
    g()._enter_focus();
    // 0.2 s of a 0.4 s fade is 0.5; the tolerance leaves room for whole frames.
    rig.run(0.2);
    EXPECT_NEAR(g().precision.focus_v, 0.5, 0.05) << "in over 0.4 s";
    const Spotlight& spot = g().precision.spot;
    EXPECT_TRUE(spot.visible);
    // Together 0.5 s, longer than the fade, so the dimming has reached its full 0.34.
    rig.run(0.3);
    EXPECT_NEAR(spot.dim, 0.34, 1e-6);
    EXPECT_EQ(spot.has_coin, 1) << "straight up the middle hits the rack";
    EXPECT_EQ(spot.has_path, 0) << "without the guided aim, no coin's path";
    EXPECT_EQ(spot.has_pocket, 0);
    // The light starts to run 0.3 s after the stage's light clock and covers 560 board units a
    // second: at 0.5 s it has come 0.2 * 560 = 112 units, times the screen scale.
    EXPECT_NEAR(spot.reveal, (g().precision.light_t - 0.3) * 560.0 * g().k, 1e-3);
    EXPECT_NEAR(spot.w_striker, CarromEngine::rs_of(*g().s) * 3.2 * g().k, 1e-3);
    EXPECT_LT(spot.s1.y, spot.s0.y) << "the striker's lane runs up the board";
    for (const auto& layer : g().layers)
        if (layer.name == "spotlight" || layer.name == "dimmer") {
            EXPECT_TRUE(layer.visible) << layer.name;
        }
    g().precision.guided = true;
    rig.run(0.05);
    EXPECT_EQ(spot.has_path, 1);
    // Letting go of the pull fades the spotlight out again, sooner than it came in: 0.35 s is
    // enough to reach exactly 0 and hide it.
    g().precise_pull = false;
    rig.run(0.35);
    EXPECT_EQ(g().precision.focus_v, 0.0);
    EXPECT_FALSE(spot.visible);
}

TEST_F(Reactions, TheFrameStepTellsTheSoundPlayerWhatTheGameDoes) {
    const int steps = rig.sfx.steps;
    for (int i = 0; i < 6; ++i) rig.run(1.0 / 60.0);
    EXPECT_EQ(rig.sfx.steps, steps + 6);
    g().precise_pull = true;
    rig.run(1.0 / 60.0);
    EXPECT_EQ(rig.sfx.drone_level, 1.0);
    g().precise_pull = false;
    rig.run(1.0 / 60.0);
    EXPECT_EQ(rig.sfx.drone_level, 0.0);

    // The striker dragged 10 units a frame: 600 units a second.
    rig.sfx.sliders.clear();
    for (int i = 0; i < 3; ++i) {
        // 10 units in 1/60 s is 600 units a second. The loudness is (600 / 700)^0.6, about 0.91,
        // times the striker's friction against 0.06, held between 0.6 and 1.2: a friction of 0.09
        // would give 1.5 and count as 1.2.
        g().sx += 10.0;
        rig.run(1.0 / 60.0);
    }
    ASSERT_FALSE(rig.sfx.sliders.empty());
    const double mu = Pieces::striker(g().striker_now).spec.mu;
    EXPECT_NEAR(rig.sfx.sliders.back(), std::pow(600.0 / 700.0, 0.6) * std::clamp(mu / 0.06, 0.6, 1.2), 1e-9);
    rig.sfx.sliders.clear();
    // The first still frame sounds once more, so a drag that skips a frame doesn't stutter; the
    // next 0.1 s adds nothing.
    rig.run(1.0 / 60.0);
    EXPECT_EQ(rig.sfx.sliders.size(), 1u) << "a pause of a frame keeps the speed";
    rig.run(0.1);
    EXPECT_EQ(rig.sfx.sliders.size(), 1u) << "then it is at rest";
}

// The clock runs from the card's appearance: nothing at 1.9 s, the start by 2.1 s. Leaving the
// card sends a single stop, and a lost game's card sends neither.
TEST_F(Reactions, VictoryMusicComesTwoSecondsIntoAWonGamesCardAndStopsWhenItGoes) {
    g().over_info.won = true;
    g().screen_name = "over";
    rig.run(1.9);
    EXPECT_TRUE(rig.sfx.victory_calls.empty());
    rig.run(0.2);
    EXPECT_EQ(rig.sfx.victory_calls, std::vector<bool>{true});
    rig.run(3.0);
    g().screen_name = "home";
    rig.run(1.0 / 60.0);
    EXPECT_EQ(rig.sfx.victory_calls, (std::vector<bool>{true, false}));
    g().over_info.won = false;
    g().screen_name = "over";
    rig.run(3.0);
    EXPECT_EQ(rig.sfx.victory_calls.size(), 2u) << "a lost game has no music";
}

TEST_F(Reactions, ThePageRestsOnlyWhenStillAwayFromARunningMatch) {
    g().screen_name = "home";
    // 13 s without input on the home screen are enough to rest, and a single input ends it by the
    // next frame.
    rig.run(13.0, 0.1);
    EXPECT_TRUE(rig.sfx.resting);
    g().note_input();
    rig.run(0.1);
    EXPECT_FALSE(rig.sfx.resting);
}

}  // namespace
}  // namespace game::testing
