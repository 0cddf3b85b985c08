// web_replay [--draw]: reads the page's lines from standard input ("canvas W H", then one "down",
// "move" or "up" line per pointer event) and plays them on the scripted table, then prints
// "board hash H". With --draw each frame is also drawn in a headless window, and the mean and
// longest time of the shot's frames on this thread (the step and the drawing's GL calls, as the
// page's main thread makes them; the rasteriser's own threads not counted) are printed as
// "frame ms MEAN MAX FRAMES".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "carrom/scenes.h"
#include "carrom/scripted_shot.h"
#include "platform/render/gl_renderer.h"
#include "platform/text/font_collection.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::string(argv[1]) == "--draw";
    int w = 0, h = 0;
    std::string line;
    if (!std::getline(std::cin, line) || std::sscanf(line.c_str(), "canvas %d %d", &w, &h) != 2 || w <= 0 ||
        h <= 0) {
        std::fprintf(stderr, "web_replay: the first line must be \"canvas W H\"\n");
        return 2;
    }
    std::unique_ptr<window::Window> win;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<text::FontCollection> fonts;
    std::string error;
    if (draw) {
        window::WindowOptions wo;
        wo.headless = true;
        wo.width = w;
        wo.height = h;
        win = window::Window::open(wo, &error);
        if (win) renderer = render::GlRenderer::create(CARROM_SHADER_DIR, &error);
        fonts = text::FontCollection::create();
        if (!renderer || !fonts) {
            std::fprintf(stderr, "web_replay: %s\n", error.c_str());
            return 1;
        }
    }
    platform::ManualClock clock;
    render::Scene scene;
    app::SessionSetup setup = app::scripted_setup({float(w), float(h)}, CARROM_SHADER_DIR);
    setup.fonts = fonts.get();
    app::MatchSession session(clock, scene, setup);
    session.start();
    if (!app::play_scene(session, clock, "rack")) {
        std::fprintf(stderr, "web_replay: the rack scene did not come about\n");
        return 1;
    }
    app::ScriptedShot shot(session, clock);
    auto render = [&] {
        if (renderer) renderer->render(scene, w, h, win->layout().view());
    };
    while (std::getline(std::cin, line)) {
        const auto e = app::ScriptedShot::parse(line);
        if (!e) continue;
        shot.touch(e->kind, e->at);
        render();
    }
    double total_ms = 0, longest_ms = 0;
    int frames = 0;
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!shot.step()) break;
        render();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total_ms += ms;
        longest_ms = std::max(longest_ms, ms);
        ++frames;
    }
    if (!shot.resolved()) {
        std::fprintf(stderr, "web_replay: the events shot nothing that resolved\n");
        return 1;
    }
    std::printf("board hash %s\n", shot.board_hash().c_str());
    if (draw && frames > 0) std::printf("frame ms %.3f %.3f %d\n", total_ms / frames, longest_ms, frames);
    return 0;
}
