// The main thread's CPU time per frame while a shot plays on the drawn table: the simulation
// advanced by one 60 Hz frame, every piece placed from it, and the scene drawn through the GL ES
// renderer on a headless context. llvmpipe rasterises on its own threads; the times are the main
// thread's. While aiming, the overlay repaints and the guide is rebuilt every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/score/piece_material.h"
#include "physics/seats.h"
#include "physics/sim/sim.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"
#include "table_view/overlays.h"
#include "table_view/place_pieces.h"
#include "table_view/table_view.h"

namespace {

using namespace table_view;

constexpr int WIN_W = 540, WIN_H = 1170;
constexpr int STEPS_PER_FRAME = 4;  // 240 steps a second at 60 frames
// The break is replayed over its first two seconds, while the pieces move.
constexpr int64_t BUSY_STEPS = 2 * 240;

struct Bench {
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> gl;
    render::Scene scene;
    ShaderLib lib{CARROM_SHADER_DIR};
    std::unique_ptr<TableView> view;
    TableOverlays overlays;
    CarromEngine::MatchState s;
    TableLayout lay;
    CarromEngine::Sim sim;

    bool open() {
        window::WindowOptions o;
        o.headless = true;
        o.width = WIN_W;
        o.height = WIN_H;
        win = window::Window::open(o);
        if (win) gl = render::GlRenderer::create(CARROM_SHADER_DIR);
        if (!gl) return false;
        CarromEngine::MatchOptions mo;
        mo.size = "club4";
        mo.exact = mo.real = mo.air = true;
        s = CarromEngine::create(0, "classic", mo);
        view = std::make_unique<TableView>(scene, scene.root(), lib);
        LayoutInput in;
        in.win = {float(WIN_W), float(WIN_H)};
        lay = layout_table(in);
        view->apply_board("club", false);
        view->layout(lay, CarromEngine::geo_of(s), CarromEngine::rs_of(s));
        auto& ps = view->pieces();
        ps.set_material('w', lib.convert(Pieces::coin_material("classic", "w")));
        ps.set_material('b', lib.convert(Pieces::coin_material("black", "w")));
        ps.set_material('q', lib.convert(Pieces::coin_material("classic", "q")));
        ps.set_material('s', lib.convert(Pieces::striker_material("ivory")));
        ps.build(s);
        overlays.st.s = &s;
        overlays.st.xf = lay.xf;
        view->set_draw_bg([this](render::CanvasItem& ci) { overlays.draw_bg(ci); });
        view->set_draw_under([this](render::CanvasItem& ci) { overlays.draw_under(ci); });
        view->set_draw_over([this](render::CanvasItem& ci) { overlays.draw_over(ci); });
        restart();
        draw();  // the first frame builds the pictures and compiles the shaders
        return true;
    }
    void restart() {
        sim = CarromEngine::start_sim(s.coins, CarromEngine::striker_at(0, 500, s), {0, -1}, 1.0,
                                      CarromEngine::_sim_opts(s));
    }
    void shot_frame() {
        if (sim.done || sim.steps >= BUSY_STEPS) restart();
        sim.advance(STEPS_PER_FRAME);
        PieceFrame f;
        f.s = &s;
        f.xf = lay.xf;
        f.lamp_k = lay.lamp_k;
        f.sim = true;
        PlaceArgs a;
        a.from_sim = true;
        for (int i = 0; i < sim.size(); ++i) {
            a.alpha = sim.gone[i] ? 0.0 : 1.0;
            view->pieces().set_piece(f, sim.ids[i], sim.x[i], sim.y[i], a);
        }
        view->redraw();
    }
    void draw() { gl->render(scene, WIN_W, WIN_H, win->layout().view()); }
};

Bench& bench() {
    static Bench b;
    // A failed open leaves no renderer, which each benchmark reports.
    [[maybe_unused]] static const bool opened = b.open();
    return b;
}

void BM_ShotFrame(benchmark::State& state) {
    Bench& b = bench();
    if (!b.gl) {
        state.SkipWithError("no headless GL ES context");
        return;
    }
    for (auto _ : state) {
        b.shot_frame();
        b.draw();
    }
    state.counters["draw_calls"] = b.gl->stats().draw_calls;
}
BENCHMARK(BM_ShotFrame)->Unit(benchmark::kMillisecond);

void BM_ShotPlacingOnly(benchmark::State& state) {
    Bench& b = bench();
    if (!b.gl) {
        state.SkipWithError("no headless GL ES context");
        return;
    }
    for (auto _ : state) b.shot_frame();
}
BENCHMARK(BM_ShotPlacingOnly)->Unit(benchmark::kMicrosecond);

void BM_AimFrame(benchmark::State& state) {
    Bench& b = bench();
    if (!b.gl) {
        state.SkipWithError("no headless GL ES context");
        return;
    }
    auto& st = b.overlays.st;
    st.own_aim = true;
    st.aim_help = "guided";
    st.show_ring = true;
    st.aim.aiming = true;
    st.aim.sx = 430;
    st.aim.power = 0.7;
    st.aim.pull_l = Feel::pull_of_power(0.7, CarromEngine::rs_of(b.s));
    st.anim.drag_in = 1;
    double a = 0;
    for (auto _ : state) {
        a += 0.002;
        st.aim.aim_x = std::sin(a) * 0.3;
        st.aim.aim_y = -std::sqrt(1 - st.aim.aim_x * st.aim.aim_x);
        st.anim.flow_t += 1 / 60.0;
        b.view->redraw();
        b.draw();
    }
    st.aim.aiming = false;
}
BENCHMARK(BM_AimFrame)->Unit(benchmark::kMillisecond);

}  // namespace
