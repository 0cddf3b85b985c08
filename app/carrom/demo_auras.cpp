// All nineteen auras around small strikers, four to a row, at one moment.
#include "art/aura.h"
#include "art/disc.h"
#include "carrom/demo_art.h"
#include "content/pieces/auras.h"

namespace app::demo_art {

namespace {
constexpr float CELL_W = 270, CELL_H = 440, TOP = 150;
constexpr double RR = 80, W = 6;
}  // namespace

void auras(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0x0E, 0x2A, 0x26));
    for (std::size_t i = 0; i < Pieces::AURAS.size(); ++i) {
        const Pieces::AuraRecord& a = Pieces::AURAS[i];
        // Column i % 4 and row i / 4: for i = 5 the centre is x = 270 * 1.5 = 405 and y = 150 +
        // 440 + 150 = 740.
        const render::Vec2 c{CELL_W * (float(i % 4) + 0.5f), TOP + CELL_H * float(i / 4) + 150};
        // The striker is drawn at 80 / 1.3, about 61.5, while Aura::draw gets the full 80. The
        // four discs build it up from below: shadow, rim, face, then highlight, so their order
        // matters.
        const float rs = float(RR / 1.3);
        Disc::draw(ci, c + render::Vec2{4, 7}, rs, {0, 0, 0, 0.35f});
        Disc::draw(ci, c, rs, render::Color::rgb8(0xC9, 0xBD, 0x9E));
        Disc::draw(ci, c, 0.86f * rs, render::Color::rgb8(0xF2, 0xEA, 0xD6));
        Disc::draw(ci, c + render::Vec2{-0.2f * rs, -0.24f * rs}, 0.4f * rs, {1, 1, 1, 0.6f});
        Aura::draw(ci, c, RR, W, t, 1.0, a);
        label(ci, font, c.x, c.y + 190, a.name);
    }
}

}  // namespace app::demo_art
