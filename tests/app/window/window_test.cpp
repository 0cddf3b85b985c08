// The game in a real window on a virtual X display, through the same loop the program runs: a
// window minimised on the player's turn keeps the match as it was, the computer's winning pot leaves
// its striker on its baseline, an idle end screen neither steps nor draws, and Escape is the back key.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "carrom/match_loop.h"
#include "carrom/match_session.h"
#include "platform/loop/clock.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/png_file.h"
#include "platform/window/window.h"
#include "support/last_pot.h"

namespace {

using app::MatchLoop;

// Builds a real window, a GL renderer, a session and the program's loop, and hands each test a
// match on the player's turn. The order of the members matters: they are destroyed in reverse, so
// the loop goes before the session it runs, and the renderer before the window that holds its GL
// context.
struct OnScreen : ::testing::Test {
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> gl;
    render::Scene scene;
    platform::ManualClock clock;
    std::unique_ptr<app::MatchSession> session;
    std::unique_ptr<MatchLoop> loop;
    std::vector<game::ShotRecord> resolved;
    std::optional<game::CpuPlan> plan;  // what the computer shoots; absent: its own plans

    void SetUp() override {
        window::WindowOptions wo;
        wo.width = 270;
        wo.height = 585;
        std::string error;
        // The window must be open before the renderer is created, since GL calls need a current
        // context.
        win = window::Window::open(wo, &error);
        ASSERT_TRUE(win) << error;
        gl = render::GlRenderer::create(CARROM_SHADER_DIR, &error);
        ASSERT_TRUE(gl) << error;
        app::SessionSetup setup;
        setup.way = "quick";
        setup.level = "easy";
        setup.seed = 7;
        setup.args = {"--script"};
        setup.table.shader_dir = CARROM_SHADER_DIR;
        // Lays the table out for the pixels the window really got, which need not be the size
        // asked for.
        setup.table.win = {float(win->pixel_width()), float(win->pixel_height())};
        session = std::make_unique<app::MatchSession>(clock, scene, setup);
        session->game().on_resolved = [this](const game::ShotRecord& r, const auto&) {
            resolved.push_back(r);
        };
        session->start();
        // The loop decides when to call this. Each call draws the scene and swaps it onto the
        // screen.
        loop = std::make_unique<MatchLoop>(*session, [this] {
            gl->render(scene, win->pixel_width(), win->pixel_height(), win->layout().view());
            win->present();
        });
        // 40 passes move the clock by 640 ms, enough to reach the player's aim, which the next
        // line insists on.
        for (int i = 0; i < 40; ++i) pass();
        ASSERT_TRUE(game().your_aim());
    }
    game::Game& game() { return session->game(); }

    // One pass of the program's loop, dt seconds of the manual clock after the last.
    MatchLoop::Frame pass(double dt = 1.0 / 60.0) {
        // Cut to whole milliseconds: 1/60 s moves the clock by 16, 1/20 s by 50.
        clock.advance(static_cast<std::int64_t>(dt * 1000.0));
        // Waits for the computer's plan here, so the result does not hang on how fast the planning
        // runs in real time.
        if (game().cpu_waits_for_plan()) game().wait_for_plan();
        loop->events(win->poll());
        return loop->frame(dt);
    }
    // Waits for the window manager without moving the match's clock, asking again now and then.
    bool settle(const std::function<bool()>& done, const std::function<void()>& ask) {
        // Up to 500 waits of 10 ms, about 5 real seconds, with the request repeated each half
        // second. Events are handled before done() is asked, as they are what changes the loop's
        // hidden state.
        for (int i = 0; i < 500; ++i) {
            if (i % 50 == 0) ask();
            SDL_Delay(10);
            loop->events(win->poll());
            if (done()) return true;
        }
        return false;
    }
    // Returns a copy, so a test can keep the board as it was and compare it later.
    std::vector<CarromEngine::BoardCoin> coins() { return game().s->coins; }
    void save_picture(const std::string& name) {
        const int w = win->pixel_width(), h = win->pixel_height();
        // Draws again before reading, because the back buffer's content is undefined after a swap.
        gl->render(scene, w, h, win->layout().view());
        window::write_png(CARROM_BINARY_DIR "/" + name, w, h, gl->read_pixels(w, h));
    }
};

TEST_F(OnScreen, MinimisedOnThePlayersTurnTheMatchStandsStill) {
    game::Game& g = game();
    const auto board = coins();
    const double left = g.clock_left();
    const int steps = loop->steps();
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(settle([&] { return loop->hidden(); }, [&] { SDL_MinimizeWindow(sdl); }))
        << "the window manager never minimised the window";
    // 1200 passes move the manual clock by 19.2 seconds, so a turn clock that ran on while hidden
    // would show it below.
    for (int i = 0; i < 20 * 60; ++i) ASSERT_EQ(pass(), MatchLoop::Frame::HIDDEN) << "pass " << i;
    EXPECT_EQ(loop->steps(), steps) << "nothing steps while hidden";
    ASSERT_TRUE(settle([&] { return !loop->hidden(); }, [&] { SDL_RestoreWindow(sdl); }));
    EXPECT_EQ(pass(), MatchLoop::Frame::RAN);
    EXPECT_TRUE(g.your_aim()) << "still the player's turn";
    EXPECT_TRUE(resolved.empty()) << "no shot was played";
    EXPECT_EQ(g.away_since, -1);
    EXPECT_NEAR(g.clock_left(), left, 0.01) << "the turn clock kept its time";
    const auto now = coins();
    // Asserted first, as the loop uses one index for both lists.
    ASSERT_EQ(now.size(), board.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].x, board[i].x);
        EXPECT_EQ(now[i].y, board[i].y);
        EXPECT_EQ(now[i].in, board[i].in);
    }
}

TEST_F(OnScreen, TheComputersWinningPotLeavesItsStrikerOnItsBaseline) {
    game::Game& g = game();
    const int last = last_pot::lay(*g.s, g.rival, 'b', CarromEngine::team_of(*g.s, g.rival));
    ASSERT_GE(last, 0);
    g.best = last_pot::kept_shot(*g.s);
    // The winning shot is the rival's to play, so the turn is passed before that shot is worked
    // out.
    ASSERT_TRUE(CarromEngine::pass_turn(*g.s));
    const auto pot = last_pot::winning_shot(*g.s, last);
    ASSERT_TRUE(pot);
    // The computer's planned place and aim are its own; the test only needs the shot that wins.
    g._turn();
    g._cpu_wait();
    // Replaces whatever the computer had planned with the winning shot and enters the turn at its
    // aim step. This comes after the turn has been started, so that starting it cannot overwrite
    // these fields.
    g.cpu_plan.reset();
    g.cpu_task = -1;
    g.cpu_step = "aim";
    g.cpu_plan = *pot;
    g.sx = pot->x;
    // At most 1200 passes of 1/20 s, 60 seconds of play.
    for (int i = 0; i < 60 * 20 && g.screen_name != "over"; ++i) pass(1.0 / 20.0);
    ASSERT_EQ(g.screen_name, "over");
    ASSERT_EQ(g.s->turn, g.rival);
    EXPECT_EQ(g.striker_mat, g.cpu_striker_mat) << "the computer's striker";
    const table_view::PieceNode* n = session->table().view().pieces().node(CarromEngine::STRIKER_ID);
    ASSERT_NE(n, nullptr);
    // Worked out from the shot's own x and not from g.sx, so a striker moved after the pot would
    // be noticed.
    const CarromEngine::Point st = CarromEngine::striker_at(g.rival, pot->x, *g.s);
    const render::Vec2 at = g.xf.bp(st.x, st.y);
    EXPECT_NEAR(n->disc->transform.tx, at.x, 0.01) << "on the computer's baseline, where it shot from";
    EXPECT_NEAR(n->disc->transform.ty, at.y, 0.01);
    EXPECT_TRUE(n->disc->visible);
    // Kept for looking at; no check compares it.
    save_picture("window_computer_won.png");
}

TEST_F(OnScreen, AnIdleEndScreenNeitherStepsNorDraws) {
    game::Game& g = game();
    // Ends the match by writing the result into the state; _turn() then finds it over and opens
    // the end card.
    g.s->phase = "over";
    g.s->winner = CarromEngine::team_of(*g.s, g.seat);
    g._turn();
    ASSERT_EQ(g.screen_name, "over");
    // 13 seconds in steps of 0.1, time for the card's animations to end before still() is
    // required.
    for (int i = 0; i < 13 * 10; ++i) pass(0.1);
    ASSERT_TRUE(g.still());
    const int steps = loop->steps(), draws = loop->draws();
    for (int i = 0; i < 10 * 60; ++i) ASSERT_EQ(pass(), MatchLoop::Frame::RESTED) << "pass " << i;
    EXPECT_EQ(loop->steps(), steps);
    EXPECT_EQ(loop->draws(), draws) << "ten idle seconds draw nothing";
    // Anything that happens wakes it at once.
    SDL_Event press{};
    // Pushed into SDL's own queue, the press comes back out of win->poll() like a real one. It
    // carries the window's ID, as a real one would.
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 200;
    SDL_PushEvent(&press);
    EXPECT_EQ(pass(), MatchLoop::Frame::RAN);
    // One more draw exactly: the press wakes the loop for this pass.
    EXPECT_EQ(loop->draws(), draws + 1);
}

TEST_F(OnScreen, EscapeIsTheGamesBackKeyAndClosingTheWindowQuits) {
    game::Game& g = game();
    g.s->phase = "over";
    g.s->winner = CarromEngine::team_of(*g.s, g.seat);
    g._turn();
    ASSERT_EQ(g.screen_name, "over");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // Calls events() directly because its result is the point: true keeps the program running,
    // false ends it. Escape must go back a screen without ending the loop.
    EXPECT_TRUE(loop->events(win->poll()));
    EXPECT_EQ(g.screen_name, "home") << "back from the game-over card goes home";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(loop->events(win->poll()));
}

TEST_F(OnScreen, TheAppsOwnQuitEndsTheLoop) {
    // Shows that the loop was running before, so the false below comes from quit().
    EXPECT_TRUE(loop->events(win->poll()));
    session->app_control().quit();
    EXPECT_FALSE(loop->events(win->poll()));
}

}  // namespace
