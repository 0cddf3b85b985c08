// Main-thread CPU time of one frame of a scene of about 3,000 commands: with every recording
// kept, and with every item redrawn. BM_frame_* draw through the GL ES back end headless (on
// llvmpipe, whose vertex work also runs on the main thread); BM_scene_* stop before the GPU:
// walking the tree, recording, tessellating and batching, which is the same on any device.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <memory>

#include "platform/render/batcher.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"

namespace {

// 150 items of 2 panels with 10 commands each make the 3,000 commands.
constexpr int ITEMS = 150;
constexpr int PANELS_PER_ITEM = 2;  // each panel records 10 commands

// The window, renderer and scene that all four benchmarks share through bench(). If no window
// opens, the constructor returns early and renderer stays null, which each benchmark tests before
// it touches the scene.
struct Bench {
    // Declared before renderer because members are destroyed in reverse order: the window is still
    // there while the renderer is torn down.
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<text::FontCollection> fonts;
    render::Scene scene;
    // Counted once by the constructor; redrawing records the same calls again, so the figure holds
    // for every frame.
    int commands = 0;

    Bench() {
        window::WindowOptions o;
        o.headless = true;
        win = window::Window::open(o);
        if (!win) return;
        renderer = render::GlRenderer::create(CARROM_SHADER_DIR);
        fonts = text::FontCollection::create();
        // An opaque white 32 by 32 image, four bytes a pixel.
        std::vector<uint8_t> px(32 * 32 * 4, 255);
        const render::Texture tex = render::Texture::from_pixels(32, 32, px);
        const text::Font font = fonts->font({"Noto Sans", 400});
        for (int i = 0; i < ITEMS; ++i) {
            render::CanvasItem& it = scene.root().add_child();
            // Ten columns 105 apart and fifteen rows 150 apart: item 149 lands at column 9, row
            // 14, which is (945, 2100).
            it.transform = render::Transform2D::translation({float(i % 10) * 105, float(i / 10) * 150});
            // Captures by value, because the callback runs again on later redraws, after the
            // constructor's locals are gone.
            it.set_draw([tex, font, i](render::CanvasItem& ci) {
                for (int p = 0; p < PANELS_PER_ITEM; ++p) {
                    // The second panel starts at 70, leaving 6 units below the first one's 64-high
                    // box.
                    const float y = float(p) * 70;
                    render::StyleBox box;
                    box.bg = {0.1f, 0.4f, 0.35f, 0.9f};
                    box.border = {0.9f, 0.8f, 0.5f, 1};
                    box.border_width = 2;
                    box.corner_radius = 12;
                    box.shadow = {0, 0, 0, 0.4f};
                    box.shadow_size = 6;
                    ci.draw_style_box(box, {{0, y}, {100, 64}});
                    ci.draw_texture_rect(tex, {{6, y + 6}, {20, 20}}, {1, 0.8f, 0.4f, 1});
                    ci.draw_line({0, y + 30}, {100, y + 30}, {1, 1, 1, 0.5f}, 1.5f);
                    ci.draw_arc({80, y + 16}, 10, 0, 5, 24, {1, 1, 1, 1}, 2);
                    ci.draw_polyline({{30, y + 40}, {50, y + 55}, {70, y + 40}, {90, y + 55}},
                                     {1, 0.9f, 0.2f, 1}, 3);
                    ci.draw_colored_polygon({{6, y + 40}, {26, y + 40}, {16, y + 60}}, {0.9f, 0.3f, 0.2f, 1});
                    ci.draw_texture_quad(tex, {50, y + 16}, {16, 16}, float(i) * 0.1f);
                    ci.draw_triangles({{30, y + 8}, {40, y + 8}, {35, y + 20}}, {{1.5f, 1.2f, 0.5f, 1}}, {},
                                      {});
                    // The label carries the item's number, so text differs between items while an
                    // item's two panels share it.
                    std::string label = "P";
                    label += std::to_string(i);
                    ci.draw_text(font, {30, y + 28}, label, 18, {1, 1, 1, 1});
                    ci.draw_rect({{0, y + 62}, {100, 2}}, {1, 1, 1, 0.2f});
                }
            });
        }
        // Drawing once runs the callbacks, so the command lists are filled before the next line
        // counts them. It also keeps this first recording out of the timed loops.
        frame();
        for (const auto& c : scene.root().children()) commands += int(c->commands().size());
    }
    void frame() {
        const window::ScreenLayout l = win->layout();
        renderer->render(scene, win->pixel_width(), win->pixel_height(), l.view());
        // Waits until GL has finished the frame, so its work cannot spill into the next iteration.
        glFinish();
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so the set-up is
// not measured.
Bench& bench() {
    static Bench b;
    return b;
}

void report(benchmark::State& state, Bench& b) {
    state.counters["commands"] = b.commands;
    state.counters["draw_calls"] = b.renderer->stats().draw_calls;
    state.counters["vertices"] = b.renderer->stats().vertices;
    state.counters["meshes_built"] = b.renderer->stats().meshes_built;
}

// Nothing queues a redraw here, so each frame reuses the recordings made by the constructor or by
// an earlier benchmark.
void BM_frame_unchanged(benchmark::State& state) {
    Bench& b = bench();
    if (!b.renderer) return state.SkipWithError("no headless GL ES context");
    for (auto _ : state) b.frame();
    report(state, b);
}
BENCHMARK(BM_frame_unchanged)->Unit(benchmark::kMillisecond);

void BM_frame_all_redrawn(benchmark::State& state) {
    Bench& b = bench();
    if (!b.renderer) return state.SkipWithError("no headless GL ES context");
    for (auto _ : state) {
        // Marks all the items, so the frame that follows runs every draw callback again.
        for (const auto& c : b.scene.root().children()) c->queue_redraw();
        b.frame();
    }
    report(state, b);
}
BENCHMARK(BM_frame_all_redrawn)->Unit(benchmark::kMillisecond);

// Follows the path of a frame without the renderer: collect walks the tree and brings the
// recordings up to date, then build turns them into batches. The renderer is only tested, as the
// sign that the scene was set up.
void scene_frame(benchmark::State& state, bool redraw) {
    Bench& b = bench();
    if (!b.renderer) return state.SkipWithError("no headless GL ES context");
    // Lives across the iterations, so meshes built for one frame can be reused in the next; a new
    // one per iteration would hide the gain of an unchanged scene.
    render::Batcher batcher;
    // Both hooks answer true without calling GL, which keeps the GPU out of the timing.
    const render::Batcher::Hooks hooks{[](const render::Material*) { return true; },
                                       [](const render::Texture&) { return true; }};
    // Taken once before the loop, whereas frame() asks for the layout every time.
    const render::Transform2D view = b.win->layout().view();
    for (auto _ : state) {
        if (redraw)
            for (const auto& c : b.scene.root().children()) c->queue_redraw();
        batcher.build(render::collect(b.scene.root(), view), hooks);
        batcher.end_frame();
        // Keeps the compiler from dropping batching work whose result is otherwise unread.
        benchmark::DoNotOptimize(batcher.indices().data());
    }
    state.counters["commands"] = b.commands;
    state.counters["batches"] = double(batcher.batches().size());
    state.counters["meshes_built"] = batcher.meshes_built();
}

void BM_scene_unchanged(benchmark::State& state) {
    scene_frame(state, false);
}
BENCHMARK(BM_scene_unchanged)->Unit(benchmark::kMillisecond);

// Read against BM_scene_unchanged, the difference is the cost of recording all the items anew and
// batching the new recordings.
void BM_scene_all_redrawn(benchmark::State& state) {
    scene_frame(state, true);
}
BENCHMARK(BM_scene_all_redrawn)->Unit(benchmark::kMillisecond);

}  // namespace
