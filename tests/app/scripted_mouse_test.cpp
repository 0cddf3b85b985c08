/*
 * Plays a match session by scripted mouse and back-key events on a manual clock, with no real
 * window, and checks that game, HUD and drawn table agree. The fixture starts a match, runs it to
 * the player's aim and collects the shots that resolve. Gestures sent through both() also go to a
 * second touch handler whose host merely records shots, and that record is the expected result.
 * Tap areas exist once the scene has been drawn, so the tests that tap the HUD render into a
 * recording renderer first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "carrom/scenes.h"
#include "hud/kit/controls.h"
#include "physics/seats.h"
#include "platform/render/recording_renderer.h"

namespace {

using window::InputEvent;

// The touch handling on its own, over the same layout and board, to say what a gesture should shoot.
struct Reference final : table_view::TableHost {
    // Borrowed from the real game in SetUp, so both touch handlers judge a gesture by the same
    // board.
    const CarromEngine::MatchState* s = nullptr;
    double now = 0;
    std::vector<table_view::ShotInput> shots;

    const CarromEngine::MatchState* state() const override { return s; }
    // These two answers do not follow the real game. The handlers can be compared only while the
    // real game is in the player's aim, which SetUp waits for.
    bool aim_mode() const override { return true; }
    bool your_aim() const override { return true; }
    double now_ms() const override { return now; }
    // Records the shot and plays nothing, so the shared state is left to the real game.
    void start_shot(const table_view::ShotInput& shot) override { shots.push_back(shot); }
};

struct ScriptedMatch : ::testing::Test {
    // The clock and the scene come before the session that works on them, and ref before
    // ref_input, which is built from it. Members are destroyed in reverse, so what is used
    // outlives its user.
    platform::ManualClock clock;
    render::Scene scene;
    std::unique_ptr<app::MatchSession> session;
    std::vector<game::ShotRecord> resolved;
    Reference ref;
    table_view::TableInput ref_input{ref};

    void SetUp() override {
        app::SessionSetup setup;
        setup.way = "classic";
        setup.level = "easy";
        setup.seed = 7;
        setup.args = {"--script"};
        setup.table.shader_dir = CARROM_SOURCE_DIR "/shaders";
        session = std::make_unique<app::MatchSession>(clock, scene, setup);
        // Hooked up before start(), so no shot can resolve unseen.
        session->game().on_resolved = [this](const game::ShotRecord& r, const auto&) {
            resolved.push_back(r);
        };
        session->start();
        app::advance(*session, clock, 0.6);
        // A fatal failure in SetUp makes gtest skip the test body, so each test may count on the
        // player's turn.
        ASSERT_TRUE(session->game().your_aim());
        const table_view::TableLayout& l = session->table().view().lay();
        // Handed over once. A test that lays the table out again would have to repeat this before
        // using both().
        ref_input.set_layout({l.xf, l.slider_rect, l.dp});
        ref.s = session->game().state();
    }
    // The event goes to the real window path and to the reference at the same moment.
    void both(InputEvent::Kind kind, render::Vec2 at) {
        app::mouse(*session, clock, kind, at);
        // The reference has no clock of its own, so its time is copied for each event.
        ref.now = static_cast<double>(clock.ticks_ms());
        InputEvent e;
        e.kind = kind;
        e.pos = at;
        ref_input.route(e);
        // A frame after each event lets the session act on it before the next one arrives.
        session->frame(0.016);
    }
};

TEST_F(ScriptedMatch, MouseGestureShootsExactlyWhatTheTouchHandlingDerives) {
    game::Game& g = session->game();
    const render::Rect2 rail = session->table().view().lay().slider_rect;
    const float y = rail.pos.y + rail.size.y / 2;
    // Board x 500 turned into screen pixels, the place where the rail drag begins.
    const float from = static_cast<float>(g.xf.bx(500));
    both(InputEvent::TOUCH_DOWN, {from, y});
    // Six moves of 15 pixels end 90 to the left, and the release comes at that same point, so
    // letting go adds no movement.
    for (int i = 1; i <= 6; ++i) both(InputEvent::TOUCH_MOVE, {from - 15.0f * i, y});
    both(InputEvent::TOUCH_UP, {from - 90.0f, y});
    // Without this the equality below would also hold if neither handler had moved the striker.
    ASSERT_LT(ref_input.aim.sx, 500.0) << "dragged left along the rail";
    // Exact equality is meant here and for the shot below: both sides are given the same input, so
    // a difference would show that the window path changes a gesture on its way.
    EXPECT_EQ(g.sx, ref_input.aim.sx) << "the game's striker follows the rail";
    const CarromEngine::Point st = CarromEngine::striker_at(g.seat, g.sx, *g.s);
    EXPECT_EQ(g.nodes[CarromEngine::STRIKER_ID].at.x, st.x);

    // Asked for after the rail drag, because the pull has to start on the striker where it now
    // stands.
    const render::Vec2 c = app::striker_on_screen(*session);
    both(InputEvent::TOUCH_DOWN, c);
    const std::vector<render::Vec2> path = app::pull_path(c);
    for (render::Vec2 p : path) both(InputEvent::TOUCH_MOVE, p);
    both(InputEvent::TOUCH_UP, path.back());

    // Exactly one: the rail drag must not have counted as a shot. The size is asserted before the
    // first element is read.
    ASSERT_EQ(ref.shots.size(), 1u);
    const table_view::ShotInput& want = ref.shots[0];
    ASSERT_EQ(g.mode(), hud::Mode::SHOT);
    EXPECT_EQ(g.shot.who, g.seat);
    EXPECT_EQ(g.shot.x, want.x);
    EXPECT_EQ(g.shot.aim.x, want.aim.x);
    EXPECT_EQ(g.shot.aim.y, want.aim.y);
    EXPECT_EQ(g.shot.power, want.power);
    EXPECT_EQ(g.shot.precise, want.precise);
    EXPECT_GT(want.power, table_view::SHOT_MIN);
    EXPECT_LT(want.aim.y, 0.0) << "pulled down, shot up the board";
}

// A bigger window lays the table out again: the game's transform, the drawn pieces and the touch
// input all move with it.
TEST_F(ScriptedMatch, ResizeMovesTheBoardForDrawingAndTouch) {
    game::Game& g = session->game();
    const render::Vec2 before = app::striker_on_screen(*session);
    session->table().layout({1080, 2340}, {1080, 2340});
    const table_view::BoardXform& xf = session->table().view().lay().xf;
    // The game keeps its own copy of the transform, and the scale a second time in k, so each copy
    // is checked.
    EXPECT_EQ(g.xf.origin.x, xf.origin.x);
    EXPECT_EQ(g.xf.k, xf.k);
    EXPECT_EQ(g.k, xf.k);
    const game::PieceSprite& striker = g.nodes[CarromEngine::STRIKER_ID];
    // The sprite is in board units. Mapping it through the new transform gives the pixel where the
    // disc must be drawn.
    const render::Vec2 at = xf.bp(striker.at.x, striker.at.y);
    const table_view::PieceNode* n = session->table().view().pieces().node(CarromEngine::STRIKER_ID);
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->disc->transform.tx, at.x, 0.01);
    EXPECT_NEAR(n->disc->transform.ty, at.y, 0.01);
    const render::Vec2 now = app::striker_on_screen(*session);
    EXPECT_NEAR(now.x, before.x, 1.0) << "the same logical screen, the same place";
    app::mouse(*session, clock, InputEvent::TOUCH_DOWN, now);
    // A press on the striker's new place is taken as the start of a drag, which shows that the
    // touch input has the new layout too.
    EXPECT_EQ(session->table().input().drag(), table_view::TableInput::Drag::PENDING);
}

TEST_F(ScriptedMatch, TheComputerAnswersAndThePiecesFollowTheGame) {
    game::Game& g = session->game();
    // Skips the gesture and shoots straight up the board from x 500 at power 0.7.
    session->table().start_shot({500.0, {0.0, -1.0}, 0.7, false});
    ASSERT_EQ(g.mode(), hud::Mode::SHOT);
    app::advance(*session, clock, 0.2);
    // Mid-shot every drawn disc sits where the game's interpolated sprite is.
    auto& ps = session->table().view().pieces();
    // Counts the discs really compared, since hidden ones are passed over and a board of hidden
    // pieces would otherwise pass.
    int checked = 0;
    for (const auto& [id, sprite] : g.nodes) {
        const table_view::PieceNode* n = ps.node(id);
        ASSERT_NE(n, nullptr) << id;
        EXPECT_EQ(n->disc->visible, sprite.visible) << id;
        if (!sprite.visible) continue;
        const render::Vec2 at = g.xf.bp(sprite.at.x, sprite.at.y);
        EXPECT_NEAR(n->disc->transform.tx, at.x, 0.01) << id;
        EXPECT_NEAR(n->disc->transform.ty, at.y, 0.01) << id;
        ++checked;
    }
    EXPECT_GT(checked, 10);

    // True once a shot by the rival has resolved. The loop below needs this and the player's aim
    // together, as the aim alone could be a second turn earned by the first shot. It gives up
    // after 7200 frames, 120 seconds of play.
    auto computer_shot = [&] {
        for (const auto& r : resolved)
            if (r.who == g.rival) return true;
        return false;
    };
    // The player's turn clock runs out if the first shot earned another; then the computer plays.
    for (int i = 0; i < 60 * 120 && !(computer_shot() && g.your_aim()); ++i)
        app::advance(*session, clock, 1.0 / 60);
    ASSERT_FALSE(resolved.empty());
    EXPECT_EQ(resolved[0].who, g.seat);
    EXPECT_TRUE(computer_shot());
    EXPECT_TRUE(g.your_aim()) << "the turn came back to the player";
    EXPECT_EQ(session->table().input().aim.sx, g.sx) << "the rail starts where the game put the striker";
}

}  // namespace

namespace {

TEST_F(ScriptedMatch, EscapeIsTheGamesBackKey) {
    game::Game& g = session->game();
    // A time stamp in milliseconds. Giving paused time back means moving it later, so 2 seconds on
    // the pause card must add at least 2000.
    const std::int64_t turn_start = g.turn_start;
    app::mouse(*session, clock, InputEvent::BACK, {0, 0});
    EXPECT_EQ(session->hud().screen_name(), "pause") << "back during the aim pauses the match";
    EXPECT_EQ(g.screen_name, "pause");
    app::mouse(*session, clock, InputEvent::BACK, {0, 0}, 100);
    EXPECT_EQ(g.screen_name, "pause") << "a key repeat 100 ms later is the same press";
    app::advance(*session, clock, 2.0);
    app::mouse(*session, clock, InputEvent::BACK, {0, 0}, 300);
    EXPECT_EQ(g.screen_name, "play") << "back on the pause card resumes";
    EXPECT_GE(g.turn_start - turn_start, 2000) << "the paused time is given back to the turn";
    EXPECT_EQ(g.record.active.has_value(), true) << "nothing counted the match as left";
    // Opens the card without finishing the match, as only the back key's effect on it matters
    // here.
    session->hud().open_screen("over");
    app::mouse(*session, clock, InputEvent::BACK, {0, 0}, 300);
    EXPECT_EQ(session->hud().screen_name(), "home") << "the game-over card's back goes home";
    EXPECT_EQ(g.screen_name, "home");
}

TEST_F(ScriptedMatch, TheHudTakesTouchesOnItsControlsBeforeTheTable) {
    bool tapped = false;
    session->hud().match.foot = [&] {
        // Covers x 0 to 200 and y 2200 to 2300, so the touch at 100, 2250 lands in its centre.
        hud::add_area(session->hud().ui, {{0, 2200}, {200, 100}}, "x", false);
    };
    session->hud().on_action([&](const std::string& n) { tapped = n == "x"; });
    session->hud().redraw();
    render::RecordingRenderer r;
    // The drawing runs the foot callback, which registers the area; a touch sent earlier would
    // find nothing to hit.
    r.render(scene);
    both(InputEvent::TOUCH_DOWN, {100, 2250});
    both(InputEvent::TOUCH_UP, {100, 2250});
    EXPECT_TRUE(tapped);
    EXPECT_TRUE(resolved.empty()) << "no shot";
}

}  // namespace

namespace {

// The centre of the named tap area as the HUD last drew it; the scene is drawn first so that the
// card on screen has registered its areas.
std::optional<render::Vec2> area_centre(app::MatchSession& session, render::Scene& scene,
                                        const std::string& name) {
    render::RecordingRenderer r;
    r.render(scene);
    for (const hud::TapArea& a : session.hud().areas())
        if (a.name == name) return a.r.pos + a.r.size * 0.5f;
    return std::nullopt;
}

// The player's session through the cards, by mouse and keyboard only, on the real game.
TEST_F(ScriptedMatch, TheCardsTakeThePlayerFromThePauseHomeIntoAMatchAndToTheNext) {
    game::Game& g = session->game();
    // Lets the card settle for half a second, then looks up the area, so the point is where the
    // button now is. False means no area of that name was drawn, and the ASSERT around the call
    // stops the test there.
    auto click = [&](const std::string& name) {
        app::advance(*session, clock, 0.5);
        const std::optional<render::Vec2> at = area_centre(*session, scene, name);
        if (!at) return false;
        app::mouse(*session, clock, InputEvent::TOUCH_DOWN, *at);
        app::mouse(*session, clock, InputEvent::TOUCH_UP, *at, 60);
        app::advance(*session, clock, 0.1);
        return true;
    };

    app::mouse(*session, clock, InputEvent::BACK, {0, 0});
    ASSERT_EQ(session->hud().screen_name(), "pause") << "Escape during the aim opens the pause card";

    ASSERT_TRUE(click("home"));
    EXPECT_EQ(session->hud().screen_name(), "howto") << "a new player's first visit home shows how to play";
    app::mouse(*session, clock, InputEvent::BACK, {0, 0});
    EXPECT_EQ(session->hud().screen_name(), "home") << "Escape closes it onto the home card";
    EXPECT_EQ(g.screen_name, "home");
    EXPECT_FALSE(g.record.active) << "the match is given up";
    app::advance(*session, clock, 0.3);
    EXPECT_FALSE(session->table().view().layer(table_view::TableLayer::BOARD).visible)
        << "the table faded out behind the lobby";

    ASSERT_TRUE(click("play"));
    ASSERT_EQ(g.screen_name, "play") << "Play starts a match";
    EXPECT_EQ(session->hud().screen_name(), "play");
    EXPECT_GT(g.stake, 0) << "for the venue's pot";
    app::advance(*session, clock, 0.4);
    const render::CanvasItem& board = session->table().view().layer(table_view::TableLayer::BOARD);
    EXPECT_TRUE(board.visible);
    // Exactly 1 means the fade has finished within the 0.4 seconds, not merely begun.
    EXPECT_EQ(board.modulate.a, 1.0f) << "and faded back in";

    // The computer plays both seats to the end; the best shot's replay, if any, plays first.
    g.autoplay = true;
    // Read before the match ends, to show that it adds one. The loop allows 2400 rounds of 0.25
    // seconds, 600 seconds of play.
    const std::int64_t games = g.progress.get("games");
    for (int i = 0; i < 2400 && session->hud().screen_name() != "over"; ++i)
        app::advance(*session, clock, 0.25, 1.0 / 30.0);
    ASSERT_EQ(session->hud().screen_name(), "over") << "the match ended on the game-over card";
    EXPECT_EQ(g.progress.get("games"), games + 1);
    // Switched off before the rematch, so that the next match waits for the player.
    g.autoplay = false;

    // The finished match's start time; a later one proves that Rematch began a new match.
    const std::int64_t t0 = g.game_t0;
    ASSERT_TRUE(click("rematch"));
    EXPECT_EQ(g.screen_name, "play") << "Rematch starts the next match";
    EXPECT_EQ(session->hud().screen_name(), "play");
    EXPECT_GT(g.game_t0, t0);
    EXPECT_EQ(g.progress.get("games"), games + 1) << "the finished match is not counted again";
}

}  // namespace
