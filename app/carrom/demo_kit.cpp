// The ornament kit laid out: light and colour, glows and sparkles, bands and plates, the jewels and
// the nature shapes, and the hallmarks of the four tiers.
#include <array>

#include "art/aura.h"
#include "art/disc.h"
#include "art/shine.h"
#include "carrom/demo_art.h"

namespace app::demo_art {

namespace {

using art::Color;
using art::Vec2;

const Color GOLD = art::hex("#E8B84A");
const Color JADE = art::hex("#2FA37A");
const Color RUBY = art::hex("#C8243A");
const Color SAPPHIRE = art::hex("#2F6FD8");

constexpr float ROW = 360, TOP = 120;

// Centre of a cell, counted from zero. Columns 0 to 3 fall at x = 135, 405, 675 and 945; row 5
// falls at y = 120 + 150 + 1800 = 2070, and its label, 150 lower, at 2220, still above the
// background's lower edge at 2340.
Vec2 cell(int col, int row) {
    return {135.0f + 270.0f * float(col), TOP + 150 + ROW * float(row)};
}

void lights(render::CanvasItem& ci, const text::Font& font) {
    const Vec2 c = cell(0, 0);
    // Five steps of the same colour, at -1, -0.5, 0, 0.5 and 1. Centres are 44 apart and the
    // radius is 20, so a gap of 4 separates the discs.
    for (int i = 0; i < 5; ++i)
        Disc::draw(ci, c + Vec2{float(i - 2) * 44, 0}, 20, Shine::lit(JADE, -1 + 0.5 * i));
    label(ci, font, c.x, c.y + 150, "lit -1 to 1");
}

void glows(render::CanvasItem& ci, const text::Font& font, double t) {
    Shine::glow(ci, cell(1, 0), 100, art::alpha(GOLD, 0.9));
    label(ci, font, cell(1, 0).x, cell(1, 0).y + 150, "glow");
    Shine::spark(ci, cell(2, 0), 90, art::WHITE);
    label(ci, font, cell(2, 0).x, cell(2, 0).y + 150, "spark");
    for (int i = 0; i < 6; ++i) {
        // Each dot runs 0.7 ahead of the one before and passes its own index, so the six do not
        // pulse together. The value drives both size and opacity: 0 gives radius 8 and alpha 0.3,
        // 1 gives radius 22 and alpha 1.
        const double tw = Shine::twinkle(t * 3 + 0.7 * i, i);
        Disc::draw(ci, cell(3, 0) + Vec2{float((i % 3) - 1) * 60, float(i / 3) * 60 - 30}, float(8 + 14 * tw),
                   art::alpha(art::WHITE, 0.3 + 0.7 * tw));
    }
    label(ci, font, cell(3, 0).x, cell(3, 0).y + 150, "twinkle");
}

void bands_and_plates(render::CanvasItem& ci, const text::Font& font, double t) {
    // Half a column to the right of column 0, at x = 270, because this sample takes up two cells;
    // the plate below does the same from column 2.
    const Vec2 a = cell(0, 1) + Vec2{135, 0};
    const render::Rect2 box{a - Vec2{110, 80}, {220, 160}};
    const auto rows = Shine::metal_rows(GOLD);
    // The angle swings between -2.8 and -1.8 as t runs, so the band changes with the clock.
    Shine::band(ci, box, 26, 0, 22, rows, -2.3 + 0.5 * std::sin(t), {1, 1, 1, 0.8f});
    label(ci, font, a.x, a.y + 150, "metal band");

    const Vec2 b = cell(2, 1) + Vec2{135, 0};
    const render::Rect2 avatar{b - Vec2{80, 80}, {160, 160}};
    const std::array<double, 3> us = {0, 0.5, 1};
    // The radius function makes eight lobes, between 112 - 14 = 98 and 112 + 14 = 126. The colour
    // function lights each point by how far its normal faces Shine::LIGHT, and adds up to 0.3 as u
    // goes from 0 to 1.
    const Shine::PlateOutline outline = Shine::plate(
        ci, avatar, 30, 2, [](double ang) { return 112 + 14 * std::cos(8 * ang); }, us,
        [](double u, Vec2 n, double, int) {
            return Shine::lit(SAPPHIRE, 0.5 * render::dot(n, Shine::LIGHT) + 0.3 * u);
        });
    // The glow and the rim take the outline that plate returned, so they follow the same lobes; a
    // change to the radius function carries over to both.
    Shine::outline_glow(ci, outline, 26, art::alpha(SAPPHIRE, 0.6));
    Shine::outline_rim(ci, outline, 3, GOLD);
    // Goes last, over the middle of the plate, where an avatar would sit.
    Disc::draw(ci, b, 62, art::hex("#0E2A26"));
    label(ci, font, b.x, b.y + 150, "plate, glow and rim");
}

void jewels(render::CanvasItem& ci, const text::Font& font, double t) {
    // Negative halves of the sine are cut to 0, so the glint rises and fades for half of each
    // cycle and rests for the other half. The gem and the crown share the value and flash
    // together.
    const double glint = std::max(std::sin(2 * t), 0.0);
    Shine::gem(ci, cell(0, 2), 46, RUBY, glint);
    label(ci, font, cell(0, 2).x, cell(0, 2).y + 150, "gem");
    Shine::cabochon(ci, cell(1, 2), 44, JADE);
    label(ci, font, cell(1, 2).x, cell(1, 2).y + 150, "cabochon");
    Shine::orbel(ci, cell(2, 2), 44);
    label(ci, font, cell(2, 2).x, cell(2, 2).y + 150, "orbel");
    const std::array<Color, 2> stones = {SAPPHIRE, RUBY};
    Shine::crown(ci, cell(3, 2) + Vec2{0, 50}, 80, GOLD, stones, t, glint);
    label(ci, font, cell(3, 2).x, cell(3, 2).y + 150, "crown");
}

void figures(render::CanvasItem& ci, const text::Font& font, double t) {
    Shine::star(ci, cell(0, 3) + Vec2{-40, 0}, 50, 20, 5, 0, GOLD, art::alpha(art::hex("#6B4A10"), 0.8));
    Shine::star(ci, cell(0, 3) + Vec2{60, 0}, 36, 10, 4, 0.3, art::WHITE);
    label(ci, font, cell(0, 3).x, cell(0, 3).y + 150, "stars");
    for (int i = 0; i < 3; ++i) {
        // Fans the three leaves about straight up, at -0.5, 0 and 0.5 from -PI / 2; y grows
        // downwards, so the negative angle points up.
        const Vec2 d = art::dir(-art::PI / 2 + 0.5 * (i - 1));
        Shine::leaf(ci, cell(1, 3) + d * 50, d, 90, 46, JADE, art::alpha(art::WHITE, 0.5));
    }
    label(ci, font, cell(1, 3).x, cell(1, 3).y + 150, "leaves");
    Shine::flame(ci, cell(2, 3) + Vec2{0, 80}, {0, -1}, 170, 70, art::rgb(1.0, 0.5, 0.12, 0.95),
                 art::rgb(1.0, 0.95, 0.65), 0.5 * std::sin(6 * t));
    label(ci, font, cell(2, 3).x, cell(2, 3).y + 150, "flame");
    // The anchor is 100 below the centre and the length 200 upwards, which centres the feather in
    // its cell.
    Shine::feather(ci, cell(3, 3) + Vec2{0, 100}, {0, -1}, 200, 60, art::alpha(art::hex("#1F7A55"), 0.95),
                   art::hex("#E8C25A"), 1.0, t);
    label(ci, font, cell(3, 3).x, cell(3, 3).y + 150, "feather");
}

void hallmarks(render::CanvasItem& ci, const text::Font& font, double t) {
    // Tiers count from 1 and columns from 0, hence tier - 1.
    for (int tier = 1; tier <= 4; ++tier) {
        const Vec2 c = cell(tier - 1, 4);
        Disc::draw(ci, c, 60, art::hex("#C9BD9E"));
        Aura::hallmark(ci, c, 80, 8, t, 1, tier);
        label(ci, font, c.x, c.y + 150, "hallmark " + std::to_string(tier));
    }
}

}  // namespace

// The opaque background has to come first, as it covers the whole screen. The helpers fill rows 0
// to 4, and the rings and the sprite drawn here take the two middle cells of row 5.
void kit(render::CanvasItem& ci, const text::Font& font, double t) {
    ci.draw_rect({{0, 0}, {1080, 2340}}, render::Color::rgb8(0x0E, 0x2A, 0x26));
    lights(ci, font);
    glows(ci, font, t);
    bands_and_plates(ci, font, t);
    jewels(ci, font, t);
    figures(ci, font, t);
    hallmarks(ci, font, t);
    std::array<Disc::Span, 3> rings = {{{0.5, 0.0}, {0.8, 0.9}, {1.0, 0.4}}};
    Disc::draw_rings(ci, "demo_kit", rings, cell(1, 5), 70, GOLD);
    label(ci, font, cell(1, 5).x, cell(1, 5).y + 150, "rings");
    Shine::sprite(ci, &Shine::glow_tex(), cell(2, 5), 0.4, 200, 60, art::alpha(SAPPHIRE, 0.9));
    label(ci, font, cell(2, 5).x, cell(2, 5).y + 150, "sprite");
}

}  // namespace app::demo_art
