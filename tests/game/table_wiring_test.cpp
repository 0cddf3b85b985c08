// The drawn table under a game with recorded services: the venue's life laid out around the board
// shown, the turn ring painted with the aura of the seat to move, a sinking piece's clip reaching its
// material, the title card ending and letting the idle cap fall to 30, the aim overlays getting the
// charge and the settings, the touch input's feedback, coaching count and back request reaching the
// game, and the board following the venue and its golden rim.
#include <gtest/gtest.h>

#include <cmath>

#include "content/pieces/venues.h"
#include "content/score/stakes.h"
#include "data_folder.h"
#include "fakes.h"
#include "game/table_wiring.h"
#include "game_save/counters.h"
#include "hud/hud_frame.h"
#include "physics/seats.h"
#include "shots.h"

namespace game::testing {
namespace {

using window::InputEvent;

// The wiring is declared last, so it is destroyed first, while the rig, scene and HUD it was built
// on still exist. The game is not started here; each test does that when it needs to.
struct Table {
    Rig rig;
    render::Scene scene;
    hud::HudFrame hud{scene, scene.root(), nullptr, nullptr};
    std::unique_ptr<TableWiring> wiring;

    Table() {
        WiringSetup setup;
        setup.shader_dir = std::string(CARROM_SOURCE_DIR) + "/shaders";
        wiring = std::make_unique<TableWiring>(rig.g(), hud, rig.clock, scene, setup);
    }
};

TEST(TableWiring, TheVenueLifeIsSetUpAtEveryLayoutAndWhenTheTableShows) {
    Table t;
    auto& setups = t.rig.venue_life.setups;
    // No frame has run yet: building the wiring has already laid the table out once.
    ASSERT_EQ(setups.size(), 1u) << "the first layout";
    EXPECT_TRUE(setups[0].board.empty()) << "no table shows yet";
    EXPECT_EQ(setups[0].screen.x, 1080);

    Game& g = t.rig.g();
    g.start();
    g._start_game();
    t.wiring->frame(1.0 / 60);
    ASSERT_EQ(setups.size(), 2u) << "the table came into view";
    const render::Rect2 b = t.wiring->view().lay().board;
    EXPECT_EQ(setups[1].board, (art::ScreenRect{b.pos.x, b.pos.y, b.size.x, b.size.y}));
    EXPECT_EQ(setups[1].scene, Pieces::venue(g.venue_id).scene);
    // A frame in which nothing changed must not set the venue's life up again, so the count stays
    // at 2.
    t.wiring->frame(1.0 / 60);
    EXPECT_EQ(setups.size(), 2u) << "nothing changed";

    // The third setup comes from layout() itself, without a frame in between.
    t.wiring->layout({1080, 2340}, {1080, 2340});
    EXPECT_EQ(setups.size(), 3u) << "every layout";
}

TEST(TableWiring, TheTurnRingPaintsTheAuraOfTheSeatToMove) {
    Table t;
    Game& g = t.rig.g();
    g.start();
    g.aura_id = "ring";
    g._start_game();
    auto& st = t.wiring->overlays().st;
    ASSERT_TRUE(st.draw_ring);
    EXPECT_TRUE(st.spark.valid()) << "the arrow's tip takes the shared sparkle";
    // Each call draws into a fresh canvas item, so the count covers that drawing alone. No frame
    // runs between the changes below, so draw_ring has to read the turn and the aura when it is
    // called.
    auto painted = [&] {
        render::CanvasItem ci;
        st.draw_ring(ci, {500, 500}, 60, 4.6, 1.0, 1.0);
        return ci.commands().size();
    };
    g.s->turn = g.seat;
    const std::size_t mine = painted();
    EXPECT_GT(mine, 0u);
    g.aura_id = "none";
    EXPECT_EQ(painted(), 0u) << "no aura, no ring";
    // aura_id is still "none" here: the player's choice must not take away the rival's ring.
    g.s->turn = g.rival;
    EXPECT_GT(painted(), 0u) << "the computer's lagoon";
}

// Reports 60 Hz and ignores the cap it is given; the test reads the applied cap from the game's
// frame rate instead.
struct CapDisplay final : Display {
    double refresh_hz() const override { return 60.0; }
    void set_frame_cap(int) override {}
    void run_page_script(std::string_view) override {}
    void log(std::string_view) override {}
};

// A started game with its table, driven by hand-fed time and touches. The wiring is built before
// start(), so it is in place for all of start-up. The log callback captures this, so a Wired must
// stay where it was built.
struct Wired {
    explicit Wired(RigOptions o = {}, bool opening = false) : rig(std::move(o)) {
        WiringSetup setup;
        setup.shader_dir = CARROM_SOURCE_DIR "/shaders";
        setup.opening = opening;
        setup.log = [this](std::string_view line) { logged.emplace_back(line); };
        wiring = std::make_unique<TableWiring>(rig.g(), hud, rig.clock, scene, setup);
        Game& g = rig.g();
        g.start();
        g._pick_bot();
        g._start_game();
        // The game's own HUD is the rig's recording one; the table's frame shows the match as well.
        hud.open_screen("play", {});
        wiring->sync();
    }
    Game& g() { return rig.g(); }
    void frames(double secs, double dt = 1.0 / 60.0) {
        // The small margin keeps summed rounding errors from adding a frame: 0.5 s at 1/60 s gives
        // 30 frames.
        for (double t = 0.0; t < secs - 1e-9; t += dt) {
            // Waiting here keeps the number of frames a computer's turn takes independent of how
            // long its planning runs.
            if (g().cpu_waits_for_plan()) g().wait_for_plan();
            ms += dt * 1000.0;
            // The clock takes whole milliseconds while ms keeps the fraction, so no time is lost:
            // at 1/60 s the clock is brought to 16, 33, then 50 ms.
            rig.clock.advance(static_cast<std::int64_t>(ms) - rig.clock.ticks_ms());
            rig.scheduler.run_frame([&] { wiring->frame(dt); });
        }
    }
    // Every event costs 16 ms and one frame, and is routed before that frame so the frame already
    // shows its effect. Input that depends on time therefore sees time pass during a drag.
    void mouse(InputEvent::Kind kind, render::Vec2 at) {
        ms += 16.0;
        rig.clock.advance(static_cast<std::int64_t>(ms) - rig.clock.ticks_ms());
        InputEvent e;
        e.kind = kind;
        e.pos = at;
        wiring->route(e);
        rig.scheduler.run_frame([&] { wiring->frame(0.016); });
    }
    render::Vec2 striker() {
        const CarromEngine::Point st = wiring->input().striker_xy();
        return g().xf.bp(st.x, st.y);
    }
    // Presses the striker and pulls down and a little left, past the dead zone.
    void pull() {
        // Read once, so every move is measured from the press. The last of the 16 moves lies 48
        // left and 192 down, and the touch stays down: the caller must release or cancel it.
        const render::Vec2 c = striker();
        mouse(InputEvent::TOUCH_DOWN, c);
        for (int i = 1; i <= 16; ++i) mouse(InputEvent::TOUCH_MOVE, {c.x - 3.0f * i, c.y + 12.0f * i});
    }
    // The arcs the overlay above the pieces draws now.
    std::vector<render::ArcCmd> over_arcs() {
        render::CanvasItem& over = wiring->view().over();
        // Forces a redraw now; otherwise the commands could be those of an earlier state.
        over.queue_redraw();
        over.update();
        std::vector<render::ArcCmd> arcs;
        for (const auto& c : over.commands())
            if (const auto* a = std::get_if<render::ArcCmd>(&c)) arcs.push_back(*a);
        return arcs;
    }

    Rig rig;
    render::Scene scene;
    hud::HudFrame hud{scene, scene.root(), nullptr, nullptr};
    std::unique_ptr<TableWiring> wiring;
    std::vector<std::string> logged;
    double ms = 0.0;
};

TEST(Wiring, ASinkingPieceDrawsThroughItsOwnMaterialClippedToThePocket) {
    Wired w;
    Game& g = w.g();
    w.frames(0.5);
    shoot_into_pocket(g);
    // Waits at most 600 frames, 10 s of play, so a striker that misses the pocket fails the
    // assertion below instead of looping forever.
    for (int i = 0; i < 600 && !g.sinking.count(CarromEngine::STRIKER_ID); ++i) w.frames(1.0 / 60.0);
    w.frames(0.3);
    ASSERT_TRUE(g.sinking.count(CarromEngine::STRIKER_ID));
    const table_view::PieceNode* n = w.wiring->view().pieces().node(CarromEngine::STRIKER_ID);
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(n->own) << "the drop draws a copy of the striker's material";
    const auto clip = n->disc->material->uniforms.find("fall_clip");
    ASSERT_NE(clip, n->disc->material->uniforms.end());
    const auto& want = *g.nodes[CarromEngine::STRIKER_ID].clip;
    EXPECT_EQ(std::get<render::Vec3>(clip->second), (render::Vec3{want[0], want[1], want[2]}));
    EXPECT_LT(want[2], 1.0f) << "well down, the pocket's mouth clips it";
    // The shared striker material must stay without the clip, which belongs to the sinking piece's
    // own copy only.
    EXPECT_EQ(w.wiring->view().pieces().material('s')->uniforms.count("fall_clip"), 0u);
}

TEST(Wiring, TheTitleCardEndsAndTheIdleCapFallsToThirty) {
    CapDisplay display;
    RigOptions o;
    o.args = {};
    o.display = &display;
    Wired w(std::move(o), true);
    Game& g = w.g();
    ASSERT_TRUE(g.opening_on);
    w.frames(0.2);
    EXPECT_GE(g.frame_rate().applied(), 60) << "while the card shows";
    w.frames(3.5);
    EXPECT_FALSE(g.opening_on);
    EXPECT_EQ(w.wiring->opening(), nullptr) << "the card is freed";
    ASSERT_EQ(w.logged.size(), 1u);
    // Tests only the start of the line, since the rest is not fixed here.
    EXPECT_EQ(w.logged[0].rfind("opening: held ", 0), 0u) << w.logged[0];
    EXPECT_EQ(g.frame_rate().applied(), 30);
}

TEST(Wiring, TheChargeRingDrawsAsAPullIsHeldUnlessThePrecisionStageIsOff) {
    for (const bool precise : {true, false}) {
        Wired w;
        Game& g = w.g();
        g.data.settings.precise_stage = precise;
        w.frames(0.5);
        w.pull();
        // Long enough to charge past half but still in stage 1; the feedback test holds for 1.7 s
        // to reach stage 2.
        w.frames(0.9);
        const table_view::TableInput& in = w.wiring->input();
        ASSERT_TRUE(in.aim.aiming);
        EXPECT_EQ(in.aimer.precise, precise);
        const double rr = 1.32 * CarromEngine::rs_of(*g.s) * g.k;
        int charge_arcs = 0;
        // Colour, radius and opacity together pick the charge ring out from the other arcs of the
        // overlay. The radius is 1.32 striker radii, scaled to the screen by k.
        for (const auto& a : w.over_arcs()) {
            const bool brass = std::abs(a.color.r - table_view::BRASS.r) < 1e-3 &&
                               std::abs(a.color.g - table_view::BRASS.g) < 1e-3;
            if (brass && std::abs(a.radius - rr) < 1e-3 && a.color.a > 0.5f) ++charge_arcs;
        }
        if (precise) {
            EXPECT_EQ(in.aimer.stage, 1);
            EXPECT_GT(in.aimer.charge, 0.5);
            EXPECT_EQ(charge_arcs, 1) << "the charge ring";
        } else {
            EXPECT_EQ(in.aimer.charge, 0.0);
            EXPECT_EQ(charge_arcs, 0);
        }
    }
}

TEST(Wiring, CoachedShotsAreCountedAndSurviveARestart) {
    DataFolder folder;
    RigOptions o;
    o.save_env = &folder.env;
    {
        Wired w(o);
        w.frames(0.5);
        w.pull();
        w.mouse(InputEvent::TOUCH_UP, {0, 0});
        ASSERT_EQ(w.g().mode(), Mode::SHOT);
        EXPECT_EQ(w.g().data.settings.coached, 1);
    }
    Wired again(o);
    EXPECT_EQ(again.g().data.settings.coached, 1);
}

TEST(Wiring, TheInputsFeedbackAndBackRequestReachTheGame) {
    Wired w;
    Game& g = w.g();
    w.frames(0.5);
    // A press far from the striker shows where to touch.
    const render::Vec2 c = w.striker();
    w.mouse(InputEvent::TOUCH_DOWN, {c.x + 300.0f, c.y - 600.0f});
    w.mouse(InputEvent::TOUCH_UP, {c.x + 300.0f, c.y - 600.0f});
    ASSERT_EQ(w.rig.fx.rings.size(), 1u);
    EXPECT_NEAR(w.rig.fx.rings[0].r, 0xF3 / 255.0, 1e-6);
    // In the precision stage each whole degree of turn clicks.
    w.pull();
    w.frames(1.7);
    ASSERT_EQ(w.wiring->input().aimer.stage, 2);
    // The point where pull() ended. The 12 moves bring the finger level with the striker's x,
    // swinging its direction by about 14 degrees (atan of 48/192).
    const render::Vec2 end{c.x - 48.0f, c.y + 192.0f};
    for (int i = 1; i <= 12; ++i) w.mouse(InputEvent::TOUCH_MOVE, {end.x + 4.0f * i, end.y});
    EXPECT_GE(w.rig.sfx.count("detent"), 2);
    // Back on the over screen goes home.
    w.mouse(InputEvent::TOUCH_CANCEL, end);
    g.s->phase = "over";
    g.s->winner = 0;
    g._turn();
    ASSERT_EQ(g.screen_name, "over");
    w.wiring->route({InputEvent::BACK, {}, {}});
    EXPECT_EQ(g.screen_name, "home");
}

TEST(Wiring, TheBoardFollowsTheVenueAndItsGoldenRim) {
    Wired w;
    Game& g = w.g();
    // Reads the uniform afresh at each call; at() throws if the board material has none, so it
    // must exist even without a rim.
    const auto gild = [&] { return std::get<float>(w.wiring->view().board_material()->uniforms.at("gild")); };
    EXPECT_EQ(gild(), 0.0f);
    // The rim is owned per venue. The counter is written and combined before the board is applied,
    // and the material is looked at only after a frame.
    g.data.mine.set(Bazaar::rim_key(g.venue_id), 1);
    Save::combine(g.data);
    g._apply_board();
    w.frames(1.0 / 60.0);
    EXPECT_EQ(gild(), 1.0f) << "the owned rim of the venue in play";
    g.venue_id = "kl";
    g._apply_venue();
    w.frames(1.0 / 60.0);
    EXPECT_EQ(g.board_id, Pieces::venue_board("kl"));
    EXPECT_EQ(g.play_board, g.board_id);
    EXPECT_EQ(gild(), 0.0f) << "that rim belongs to the other venue";
}

TEST(Wiring, ABlockedSpotDimsTheStrikerAndTheSlideLeavesAWake) {
    Wired w;
    Game& g = w.g();
    w.frames(0.5);
    const CarromEngine::Point spot = CarromEngine::striker_at(g.seat, 300.0, *g.s);
    // A coin is laid exactly where the striker would stand for 300, which blocks that spot. The
    // slide below goes there from 500 in ten steps of 20.
    g.s->coins[5].x = spot.x;
    g.s->coins[5].y = spot.y;
    const render::Rect2 rail = w.wiring->view().lay().slider_rect;
    const float y = rail.pos.y + rail.size.y / 2;
    const float a = static_cast<float>(g.xf.bx(500.0)), b = static_cast<float>(g.xf.bx(300.0));
    w.mouse(InputEvent::TOUCH_DOWN, {a, y});
    for (int i = 1; i <= 10; ++i) w.mouse(InputEvent::TOUCH_MOVE, {a + (b - a) * i / 10.0f, y});
    const auto dim = [&] {
        return std::get<float>(w.wiring->view().pieces().material('s')->uniforms.at("dim"));
    };
    // The finger still holds the striker on the blocked spot. After the release it has 0.4 s to
    // reach a legal one, with the coin left where it is.
    EXPECT_EQ(dim(), 1.0f);
    EXPECT_GE(g.poses().wake.wake.size(), 2u) << "the slide is recorded";
    render::CanvasItem under;
    w.wiring->overlays().draw_under(under);
    EXPECT_FALSE(under.commands().empty()) << "and drawn under the pieces";
    w.mouse(InputEvent::TOUCH_UP, {b, y});
    w.frames(0.4);
    EXPECT_EQ(dim(), 0.0f) << "at the legal spot";
    w.frames(1.0);
    EXPECT_FALSE(g.poses().wake_shown()) << "points older than the trail's life are gone";
}

}  // namespace
}  // namespace game::testing
