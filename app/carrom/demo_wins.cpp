// The five win scenes one above the other, each behind a winner's pin.
#include "art/disc.h"
#include "art/win_scenes.h"
#include "carrom/demo_art.h"
#include "content/score/looks.h"

namespace app::demo_art {

namespace {
constexpr float CELL_H = 440, TOP = 140;
constexpr double REACH = 180;
}  // namespace

void wins(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0x10, 0x14, 0x2A));
    int i = 0;
    for (const Bazaar::LookRow& row : Bazaar::of_kind("win")) {
        const render::Vec2 c{540, TOP + CELL_H * float(i) + 200};
        Bazaar::draw_win(ci, row.id, c, REACH, t, 0.8);
        Disc::draw(ci, c, 46, render::Color::rgb8(0xF3, 0xD5, 0x8A));
        Disc::draw(ci, c, 38, render::Color::rgb8(0x8A, 0x5A, 0x18));
        label(ci, font, c.x, c.y + 100, row.name);
        ++i;
    }
}

}  // namespace app::demo_art
