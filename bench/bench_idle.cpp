// The process's CPU time while a finished match's end screen sits idle in the program's own window
// loop, against the same screen stepped and drawn at the idle cap of 30 frames a second. The CPU
// time is the whole process's, Mesa's rendering threads included. On a virtual X display (DISPLAY
// set) the window is a real one; without a display SDL's offscreen driver stands in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "carrom/match_loop.h"
#include "carrom/match_session.h"
#include "physics/seats.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"

namespace {

constexpr double MEASURE_S = 10.0;

// The system's clock a minute on: the last input is long past, so the game is still at once.
class LongAfter final : public platform::Clock {
  public:
    std::int64_t ticks_ms() const override { return _clock.ticks_ms() + 60'000; }
    std::int64_t unix_ms() const override { return _clock.unix_ms(); }
    int utc_offset_minutes() const override { return _clock.utc_offset_minutes(); }

  private:
    platform::SystemClock _clock;
};

double process_cpu_s() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct EndScreen {
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> gl;
    render::Scene scene;
    LongAfter clock;
    std::unique_ptr<app::MatchSession> session;
    std::unique_ptr<app::MatchLoop> loop;

    bool open() {
        window::WindowOptions wo;
        wo.headless = std::getenv("DISPLAY") == nullptr;
        win = window::Window::open(wo);
        if (win) gl = render::GlRenderer::create(CARROM_SHADER_DIR);
        if (!gl) return false;
        app::SessionSetup setup;
        setup.way = "quick";
        setup.level = "easy";
        setup.args = {"--script"};
        setup.table.shader_dir = CARROM_SHADER_DIR;
        setup.table.win = {float(win->pixel_width()), float(win->pixel_height())};
        session = std::make_unique<app::MatchSession>(clock, scene, setup);
        session->start();
        // A lost match: the over screen with no timer left to fire.
        game::Game& g = session->game();
        g.s->phase = "over";
        g.s->winner = CarromEngine::team_of(*g.s, g.rival);
        g._turn();
        loop = std::make_unique<app::MatchLoop>(*session, [this] { draw(); });
        return g.screen_name == "over";
    }
    void draw() {
        gl->render(scene, win->pixel_width(), win->pixel_height(), win->layout().view());
        win->present();
    }
};

void report(benchmark::State& state, double cpu_s, double wall_s, int frames) {
    state.counters["cpu_share_pct"] = 100.0 * cpu_s / wall_s;
    state.counters["frames_drawn"] = frames;
    state.SetIterationTime(wall_s);
}

// The program's loop: the idle rule lets it neither step nor draw.
void BM_IdleEndScreen(benchmark::State& state) {
    EndScreen e;
    if (!e.open()) {
        state.SkipWithError("no GL ES window");
        return;
    }
    // The end screen's own animations (the HUD's toasts, the backdrop's calm) play out first.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!app::resting(*e.session) && std::chrono::steady_clock::now() < settle) e.loop->pass(*e.win);
    for (auto _ : state) {
        const int draws = e.loop->draws();
        const double cpu0 = process_cpu_s();
        const auto t0 = std::chrono::steady_clock::now();
        double wall = 0.0;
        while (wall < MEASURE_S) {
            e.loop->pass(*e.win);
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        report(state, process_cpu_s() - cpu0, wall, e.loop->draws() - draws);
    }
}
BENCHMARK(BM_IdleEndScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// For comparison: every frame stepped and drawn at the idle cap, as the loop did without the rule.
void BM_EndScreenDrawnAtTheIdleCap(benchmark::State& state) {
    EndScreen e;
    if (!e.open()) {
        state.SkipWithError("no GL ES window");
        return;
    }
    e.win->set_max_fps(30);
    for (auto _ : state) {
        int frames = 0;
        const double cpu0 = process_cpu_s();
        const auto t0 = std::chrono::steady_clock::now();
        double wall = 0.0;
        while (wall < MEASURE_S) {
            (void)e.win->poll();
            e.session->frame(1.0 / 30.0);
            e.draw();
            ++frames;
            e.win->wait_frame();
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        report(state, process_cpu_s() - cpu0, wall, frames);
    }
}
BENCHMARK(BM_EndScreenDrawnAtTheIdleCap)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
