// Main-thread CPU of the painters as a frame pays it: recording the commands and tessellating them
// into triangles. BM_aura draws one turn ring of each procedural style at tier 4 (the richest: celestial,
// peacock, stitch and fireflies); BM_drops eight pocket-drop looks running at once in the effects layer.
#include <benchmark/benchmark.h>

#include "art/aura.h"
#include "art/fx_layer.h"
#include "content/pieces/auras.h"
#include "platform/render/tessellate.h"

namespace {

// Records the canvas anew and tessellates it, as a frame of the renderer does for an item that redraws
// (the window's half-size view: 0.5 pixel a point).
template <class Draw>
void frame(benchmark::State& state, Draw draw) {
    render::GlyphTextures glyphs;
    render::Mesh mesh;
    render::CanvasItem ci;
    ci.set_draw(draw);
    std::size_t commands = 0, vertices = 0;
    for (auto _ : state) {
        ci.queue_redraw();
        ci.update();
        render::tessellate(ci.commands(), 0.5f, glyphs, mesh);
        commands = ci.commands().size();
        vertices = 0;
        for (const auto& part : mesh.parts) vertices += part.vertices.size();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["commands"] = double(commands);
    state.counters["vertices"] = double(vertices);
}

void BM_aura(benchmark::State& state, const char* id) {
    Pieces::AuraRecord aura = Pieces::aura(id);
    aura.tier = 4;
    double t = 1.0;
    frame(state, [&](render::CanvasItem& ci) {
        Aura::draw(ci, {540, 1500}, 1.3 * 25 * 1.04, 4.6 * 1.04, t, 1.0, aura);
        t += 1.0 / 60;
    });
}

// One aura of each style word.
BENCHMARK_CAPTURE(BM_aura, ring, "ring")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, arcs, "lagoon")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, petals, "shapla")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, painted, "rickshaw")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, henna, "henna")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, ripples, "tide")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, rain, "monsoon")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, diya, "diya")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, fireflies, "fireflies")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, stripes, "tiger")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, phoenix, "phoenix")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, stitch, "nakshi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, celestial, "celestial")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_aura, peacock, "peacock")->Unit(benchmark::kMicrosecond);

void BM_drops(benchmark::State& state) {
    art::FxLayer fx;
    const char* looks[] = {"thunder",  "nacrebloom", "petals",  "sparks",
                           "goldrain", "supernova",  "inferno", "fireflies"};
    for (int i = 0; i < 8; ++i) fx.drop(looks[i], {100.0 + 120 * i, 900}, 45);
    fx.step(0.3);
    frame(state, [&](render::CanvasItem& ci) { fx.draw(ci); });
    state.counters["drops"] = double(fx.drops().size());
}
BENCHMARK(BM_drops)->Unit(benchmark::kMicrosecond);

}  // namespace
