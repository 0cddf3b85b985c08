// The fifteen pocket-drop looks over painted pockets, three to a row, each a moment after its drop.
#include "art/disc.h"
#include "art/drop_looks.h"
#include "carrom/demo_art.h"
#include "content/score/looks.h"
#include "platform/numeric/wrap.h"

namespace app::demo_art {

namespace {
constexpr float CELL_W = 360, CELL_H = 440, TOP = 130;
constexpr double POCKET = 40;
// Seconds after the drop at the gallery's start: early enough that every layer still runs.
constexpr double AT = 0.28;
}  // namespace

void drops(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0xD9, 0xAE, 0x7A));
    for (std::size_t i = 0; i < Bazaar::DROP_TIMING.size(); ++i) {
        const std::string_view look = Bazaar::DROP_TIMING[i].id;
        const render::Vec2 c{CELL_W * (float(i % 3) + 0.5f), TOP + CELL_H * float(i / 3) + 190};
        Disc::draw(ci, c, float(POCKET + 6), render::Color::rgb8(0x5A, 0x34, 0x1C));
        Disc::draw(ci, c, float(POCKET), render::Color::rgb8(0x12, 0x0C, 0x08));
        // Each cell loops its look, so a window shows them running.
        const double len = Bazaar::drop_length(look) + 0.4;
        Bazaar::draw_drop(ci, look, c, POCKET, len * platform::wrap01((AT + t) / len),
                          static_cast<int>(37 * i + 11));
        label(ci, font, c.x, c.y + 200, Bazaar::item(look).name, render::Color::rgb8(0x3A, 0x22, 0x12, 0.9f));
    }
}

}  // namespace app::demo_art
