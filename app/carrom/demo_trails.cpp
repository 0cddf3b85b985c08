// The fifteen trail looks, three to a row, each a wake along one curve that bounces off a wall, with a
// plain striker at its head.
#include <cmath>
#include <vector>

#include "art/trails.h"
#include "carrom/demo_art.h"
#include "content/score/looks.h"

namespace app::demo_art {

namespace {
constexpr float CELL_W = 360, CELL_H = 440, TOP = 120;
constexpr double W0 = 16;
constexpr int SAMPLES = 72;

// Along a gentle arc up to a wall at the cell's right, then back up and to the left.
render::Vec2 along(double s) {
    if (s < 0.6) return {float(-120 + 380 * s), float(150 - 260 * s + 60 * std::sin(4 * s))};
    const double b = s - 0.6;
    return {float(108 - 330 * b), float(150 - 156 + 60 * std::sin(2.4) - 300 * b)};
}
}  // namespace

void trails(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0xC9, 0x9A, 0x66));
    for (std::size_t i = 0; i < Trails::SPEC.size(); ++i) {
        const std::string_view look = Trails::SPEC[i].id;
        const render::Vec2 c{CELL_W * (float(i % 3) + 0.5f), TOP + CELL_H * float(i / 3) + 200};
        ci.draw_line(c + render::Vec2{112, -170}, c + render::Vec2{112, 170},
                     render::Color::rgb8(0x5A, 0x34, 0x1C), 4);
        // The wake of a striker that has just covered the curve, sampled as the table samples it.
        const double life = Trails::life(look);
        std::vector<Trails::WakePoint> wake;
        double arc = 0;
        for (int k = 0; k <= SAMPLES; ++k) {
            const render::Vec2 p = c + along(double(k) / SAMPLES);
            if (!wake.empty()) arc += (p - wake.back().p).length();
            wake.push_back({t - life * (1 - double(k) / SAMPLES), p, false, double(k), arc, 1.0});
        }
        Trails::draw(ci, look, wake, t, W0);
        Trails::striker_at(ci, wake.back().p, W0);
        label(ci, font, c.x, c.y + 200, Bazaar::item(look).name, render::Color::rgb8(0x3A, 0x22, 0x12, 0.9f));
    }
}

}  // namespace app::demo_art
