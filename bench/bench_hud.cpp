// Main-thread CPU of the HUD's drawing: 400 fitted strings in one frame (fitting, the size rules and
// recording), and the toolkit's gallery sheet four times over, about 1,300 commands, recorded anew
// and batched as a frame that redraws it would. All stop before the GPU, so the figures are the same
// on any device.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "carrom/demo_toolkit.h"
#include "hud/kit/palette.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "platform/render/batcher.h"
#include "platform/render/frame.h"

namespace {

constexpr int STRINGS = 400;
constexpr int SHEETS = 4;  // copies of the gallery on the sheet

struct Stage {
    std::unique_ptr<text::FontCollection> fonts = text::FontCollection::create();
    render::Scene scene;
    render::CanvasItem& item = scene.root().add_child("hud");
    hud::Ui ui;
    Stage() {
        ui.fonts = hud::Fonts(*fonts);
        ui.scene = &scene;
        ui.cv = &item;
        ui.main = &item;
        ui.screen_t = 9;
    }
};

std::vector<std::string> labels() {
    const char* words[] = {"Rafi",     "Shoot again",    "Your turn", "Queen covered", "3 to go",
                           "Adaptive", "Leave the game", "মোহাম্মদ",   "محمد",          "Patron of Dhaka"};
    std::vector<std::string> out;
    for (int i = 0; i < STRINGS; ++i)
        out.push_back(std::string(words[i % 10]) + " " + std::to_string(i % 37));
    return out;
}

void BM_fitted_strings(benchmark::State& state) {
    Stage s;
    const std::vector<std::string> texts = labels();
    s.item.set_draw([&](render::CanvasItem& ci) {
        s.ui.cv = &ci;
        for (int i = 0; i < STRINGS; ++i) {
            const float x = float(i % 4) * 270, y = 40.0f + float(i / 4) * 23;
            const std::string& t = texts[std::size_t(i)];
            hud::text(s.ui, hud::Face::SANS_BOLD, {x, y}, t, hud::fit(s.ui, hud::Face::SANS_BOLD, t, 30, 250),
                      hud::CREAM);
        }
    });
    for (auto _ : state) {
        s.item.queue_redraw();
        s.item.update();
        benchmark::DoNotOptimize(s.item.commands().data());
    }
    state.counters["strings"] = STRINGS;
    state.counters["commands"] = double(s.item.commands().size());
}
BENCHMARK(BM_fitted_strings)->Unit(benchmark::kMillisecond);

void BM_toolkit_sheet(benchmark::State& state) {
    Stage s;
    s.item.texture_repeat = true;
    s.item.set_draw([&](render::CanvasItem& ci) {
        s.ui.cv = &ci;
        for (int k = 0; k < SHEETS; ++k) {
            hud::xreset(s.ui);
            app::draw_toolkit_sheet(s.ui);
        }
    });
    render::Batcher batcher;
    const render::Batcher::Hooks hooks{[](const render::Material*) { return true; },
                                       [](const render::Texture&) { return true; }};
    const render::Transform2D view = render::Transform2D::scaling({0.5f, 0.5f});
    for (auto _ : state) {
        s.item.queue_redraw();
        batcher.build(render::collect(s.scene.root(), view), hooks);
        batcher.end_frame();
        ++s.ui.frame;
        benchmark::DoNotOptimize(batcher.batches().data());
    }
    state.counters["commands"] = double(s.item.commands().size());
    state.counters["batches"] = double(batcher.batches().size());
    state.counters["vertices"] = double(batcher.vertices().size());
}
BENCHMARK(BM_toolkit_sheet)->Unit(benchmark::kMillisecond);

// The same with nothing to reuse: two batchers take turns, so neither built the list before the
// new one, as in a frame where every command changed.
void BM_toolkit_sheet_nothing_repeated(benchmark::State& state) {
    Stage s;
    s.item.texture_repeat = true;
    s.item.set_draw([&](render::CanvasItem& ci) {
        s.ui.cv = &ci;
        for (int k = 0; k < SHEETS; ++k) {
            hud::xreset(s.ui);
            app::draw_toolkit_sheet(s.ui);
        }
    });
    render::Batcher batchers[2];
    const render::Batcher::Hooks hooks{[](const render::Material*) { return true; },
                                       [](const render::Texture&) { return true; }};
    const render::Transform2D view = render::Transform2D::scaling({0.5f, 0.5f});
    for (auto _ : state) {
        render::Batcher& batcher = batchers[s.ui.frame % 2];
        s.item.queue_redraw();
        batcher.build(render::collect(s.scene.root(), view), hooks);
        batcher.end_frame();
        ++s.ui.frame;
        benchmark::DoNotOptimize(batcher.batches().data());
    }
    state.counters["commands"] = double(s.item.commands().size());
}
BENCHMARK(BM_toolkit_sheet_nothing_repeated)->Unit(benchmark::kMillisecond);

// The recording alone, without tessellating and batching.
void BM_toolkit_sheet_record(benchmark::State& state) {
    Stage s;
    s.item.set_draw([&](render::CanvasItem& ci) {
        s.ui.cv = &ci;
        for (int k = 0; k < SHEETS; ++k) {
            hud::xreset(s.ui);
            app::draw_toolkit_sheet(s.ui);
        }
    });
    for (auto _ : state) {
        s.item.queue_redraw();
        s.item.update();
        ++s.ui.frame;
        benchmark::DoNotOptimize(s.item.commands().data());
    }
    state.counters["commands"] = double(s.item.commands().size());
}
BENCHMARK(BM_toolkit_sheet_record)->Unit(benchmark::kMillisecond);

}  // namespace
