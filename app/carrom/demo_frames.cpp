// The twenty frame looks around plain avatars, four to a row; the six that exist only as pictures
// show their bare avatar until their art is installed.
#include "art/win_scenes.h"
#include "carrom/demo_art.h"
#include "content/score/looks.h"

namespace app::demo_art {

namespace {
constexpr float CELL_W = 270, CELL_H = 400, TOP = 170, R = 62;
}  // namespace

void frames(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0x1E, 0x1A, 0x2E));
    int i = 0;
    for (const Bazaar::LookRow& row : Bazaar::of_kind("frame")) {
        if (row.id == "plain") continue;
        const render::Vec2 c{CELL_W * (float(i % 4) + 0.5f), TOP + CELL_H * float(i / 4) + 150};
        const render::Rect2 box{{c.x - R, c.y - R}, {2 * R, 2 * R}};
        render::StyleBox face;
        face.bg = render::Color::rgb8(0x6A, 0x5E, 0x8A);
        face.corner_radius = 0.34f * R;
        ci.draw_style_box(face, box);
        Bazaar::draw_frame(ci, row.id, box, 0.34 * R, t);
        label(ci, font, c.x, c.y + 175, row.name);
        ++i;
    }
}

}  // namespace app::demo_art
