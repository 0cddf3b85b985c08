// Main-thread CPU of the painters as a frame pays it: recording the commands and tessellating them
// into triangles. BM_aura draws one turn ring of each procedural style at tier 4 (the richest: celestial,
// peacock, stitch and fireflies); BM_drops eight pocket-drop looks running at once in the effects layer;
// BM_trail the costliest trail looks over a 200-point wake; BM_relief one lit frame-picture mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "art/aura.h"
#include "art/frame_light.h"
#include "art/fx_layer.h"
#include "art/trails.h"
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

// A fast wake of 200 points that bounces twice, its newest point now: the trail at its richest.
std::vector<Trails::WakePoint> long_wake(double now) {
    std::vector<Trails::WakePoint> out;
    double arc = 0;
    for (int i = 0; i < 200; ++i) {
        const double x = std::fmod(9.0 * i, 1600.0);
        const render::Vec2 p{float(100 + (x < 800 ? x : 1600 - x)), float(1800 - 6.0 * i)};
        if (!out.empty()) arc += (p - out.back().p).length();
        out.push_back({now - (199 - i) / 240.0, p, false, double(i + 1), arc, 1.0});
    }
    return out;
}

void BM_trail(benchmark::State& state, const char* id) {
    double t = 1.0;
    frame(state, [&](render::CanvasItem& ci) {
        Trails::draw(ci, id, long_wake(t), t, 26);
        t += 1.0 / 60;
    });
}
BENCHMARK_CAPTURE(BM_trail, phoenixfire, "phoenixfire")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_trail, nacrecomet, "nacrecomet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_trail, sparkler, "sparkler")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_trail, flame, "flame")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_trail, stardust, "stardust")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_trail, lightning, "lightning")->Unit(benchmark::kMicrosecond);

// The relief alone: the vertex colours of its 625 vertices, recorded without tessellation.
void BM_relief(benchmark::State& state) {
    const render::Texture picture = render::Texture::from_pixels(4, 4, std::vector<std::uint8_t>(64, 200));
    const render::Rect2 at{{400, 400}, {300, 300}};
    const Frames::Highlight hl = Frames::anim("nacrecrown")->hl;
    render::CanvasItem ci;
    double t = 0;
    ci.set_draw([&](render::CanvasItem& c) { Frames::_relief(c, picture, at, {550, 550}, 100, hl, t, 0.8); });
    for (auto _ : state) {
        ci.queue_redraw();
        ci.update();
        t += 1.0 / 60;
        benchmark::DoNotOptimize(ci.commands());
    }
}
BENCHMARK(BM_relief)->Unit(benchmark::kMicrosecond);

}  // namespace
