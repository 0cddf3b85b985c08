// The main thread's CPU time per frame of a match against the computer, its HUD on: the
// scheduler's tasks, the game's step (the shot's simulation), the HUD's redraw and the whole scene
// drawn through the GL ES renderer on a headless context. llvmpipe rasterises on its own threads;
// the times are the main thread's, and include the vertex work Mesa does on it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "carrom/scenes.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/logical_screen.h"
#include "platform/window/window.h"

namespace {

constexpr int WIN_W = 540, WIN_H = 1170;
constexpr double DT = 1.0 / 60.0;
// The break is played over its first two seconds, while the pieces move, then dealt again.
constexpr int BREAK_FRAMES = 120;

struct Screen {
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> gl;
    std::unique_ptr<text::FontCollection> fonts;

    Screen() {
        window::WindowOptions o;
        o.headless = true;
        o.width = WIN_W;
        o.height = WIN_H;
        win = window::Window::open(o);
        if (win) gl = render::GlRenderer::create(CARROM_SHADER_DIR);
        fonts = text::FontCollection::create();
    }
    bool ok() const { return gl && fonts; }
};

Screen& screen() {
    static Screen s;
    return s;
}

// A match on the player's first aim, with its own scene, so the next deal starts clean.
struct Match {
    Screen& sc = screen();
    render::Scene scene;
    platform::ManualClock clock;
    std::unique_ptr<app::MatchSession> session;

    Match() {
        app::SessionSetup setup;
        setup.way = "classic";
        setup.level = "easy";
        setup.seed = 1;
        setup.fonts = sc.fonts.get();
        setup.table.shader_dir = CARROM_SHADER_DIR;
        setup.table.opening = false;
        setup.table.screen = render::Vec2{window::LOGICAL_W, window::LOGICAL_H};
        setup.table.win = {float(WIN_W), float(WIN_H)};
        session = std::make_unique<app::MatchSession>(clock, scene, setup);
        session->start();
        app::advance(*session, clock, 0.6);
        draw();  // the first frame builds the pictures and compiles the shaders
    }
    bool your_aim() { return session->game().your_aim(); }
    void frame() {
        clock.advance(16);
        session->frame(DT);
        draw();
    }
    void draw() { sc.gl->render(scene, WIN_W, WIN_H, sc.win->layout().view()); }
};

void counters(benchmark::State& state) {
    const auto& st = screen().gl->stats();
    state.counters["draw_calls"] = st.draw_calls;
    state.counters["vertices"] = st.vertices;
    state.counters["meshes_built"] = st.meshes_built;
}

void BM_BreakFrame(benchmark::State& state) {
    if (!screen().ok()) {
        state.SkipWithError("no headless GL ES context or no fonts");
        return;
    }
    std::unique_ptr<Match> m;
    int frames = BREAK_FRAMES;
    for (auto _ : state) {
        if (frames == BREAK_FRAMES) {
            state.PauseTiming();
            m = std::make_unique<Match>();
            if (!m->your_aim()) {
                state.SkipWithError("the match never reached the player's aim");
                break;
            }
            m->session->table().start_shot({500, {0, -1}, 1.0, false});
            frames = 0;
            state.ResumeTiming();
        }
        m->frame();
        ++frames;
    }
    counters(state);
}
BENCHMARK(BM_BreakFrame)->Unit(benchmark::kMillisecond);

// The finger holds a pull and sweeps it side to side: the guide, the overlay and the HUD's aim
// read-outs follow it every frame.
void BM_AimFrame(benchmark::State& state) {
    if (!screen().ok()) {
        state.SkipWithError("no headless GL ES context or no fonts");
        return;
    }
    Match m;
    if (!m.your_aim()) {
        state.SkipWithError("the match never reached the player's aim");
        return;
    }
    const render::Vec2 c = app::striker_on_screen(*m.session);
    app::mouse(*m.session, m.clock, window::InputEvent::TOUCH_DOWN, c);
    render::Vec2 held = c;
    for (render::Vec2 p : app::pull_path(c)) {
        app::mouse(*m.session, m.clock, window::InputEvent::TOUCH_MOVE, p, 0);
        m.frame();
        held = p;
    }
    if (!m.session->table().input().aim.aiming) {
        state.SkipWithError("the pull did not take aim");
        return;
    }
    double a = 0;
    for (auto _ : state) {
        a += 0.05;
        window::InputEvent e;
        e.kind = window::InputEvent::TOUCH_MOVE;
        e.pos = held + render::Vec2{float(std::sin(a) * 60), 0};
        m.session->route(e);
        m.frame();
    }
    counters(state);
}
BENCHMARK(BM_AimFrame)->Unit(benchmark::kMillisecond);

}  // namespace
