/*
 * Derives the guide's colours from a board's surface colour. The surface's luminance decides
 * whether the board counts as light, which picks the fixed colours and the direction in which ink
 * is pushed; toward() then blends ink, gold and foul until they stand out enough.
 */
#include "table_view/aim_palette.h"

#include <algorithm>
#include <cmath>

#include "content/pieces/boards.h"
#include "physics/aim/feel.h"

namespace table_view {

namespace {
constexpr double LIGHT_BOARD = 0.2325;
constexpr int BLENDS = 24;
constexpr double STEP = 0.12;

double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
render::Color hex(std::string_view h) {
    // A string that does not parse becomes black instead of failing.
    return render::Color::from_hex(h).value_or(render::BLACK);
}
render::Color rgb(const Feel::Rgb& c) {
    return {float(c.r), float(c.g), float(c.b), 1};
}
}  // namespace

double lum(render::Color c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(render::Color a, render::Color b) {
    const double la = lum(a), lb = lum(b);
    // The 0.05 terms keep the ratio finite against pure black; taking max and min makes the
    // argument order irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

render::Color mix(render::Color a, render::Color b, double f) {
    const float t = static_cast<float>(f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

render::Color lighten(render::Color c, double f) {
    const float t = static_cast<float>(f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

render::Color darken(render::Color c, double f) {
    const float t = static_cast<float>(1 - f);
    return {c.r * t, c.g * t, c.b * t, c.a};
}

render::Color toward(render::Color c, render::Color on, double ratio, render::Color to) {
    // Each blend closes 12% of the distance left, so 24 of them cover about 95% (1 - 0.88^24). The
    // ratio may still be missed; a colour that already meets it returns unchanged.
    for (int i = 0; i < BLENDS && contrast(c, on) < ratio; ++i) c = mix(c, to, STEP);
    return c;
}

AimPalette aim_palette(std::string_view board_id) {
    const Pieces::BoardRecord& b = Pieces::board(board_id);
    const render::Color surf = hex(b.colours.surf[1]);
    const bool light = lum(surf) > LIGHT_BOARD;
    const render::Color ink0 = b.colours.ink.empty() ? hex("#16302C") : hex(b.colours.ink);
    AimPalette p;
    p.ink = toward(ink0, surf, 5.5, light ? hex("#0B1A18") : hex("#FFFFFF"));
    p.edge = light ? render::Color{1.0f, 0.99f, 0.95f, 1} : render::Color{0.03f, 0.02f, 0.02f, 1};
    p.gold = toward(rgb(Feel::POCKET.gold), surf, 2.6, hex("#B87708"));
    p.foul = toward(rgb(Feel::POCKET.foul), surf, 2.6, hex("#B3261E"));
    // Reads p.ink, so it must come after the ink has been adjusted.
    p.shade = light ? p.ink : render::Color{1.0f, 0.98f, 0.92f, 1};
    p.veil = light ? 1.0 : 0.55;
    return p;
}

}  // namespace table_view
