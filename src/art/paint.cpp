/*
 * Turns catalogue text and tiers into canvas colours, and strokes circles and arcs.
 */
#include "art/paint.h"

#include "content/pieces/unlocks.h"

namespace art {

Color hex(std::string_view text) {
    return Color::from_hex(text).value_or(render::BLACK);
}

Color tier(int tier, double t) {
    const Pieces::Rgb c = Pieces::tier_color(tier, t);
    return rgb(c.r, c.g, c.b);
}

void circle(render::CanvasItem& ci, Vec2 c, double r, Color colour, double width, int points) {
    // Written as !(r > 0.0) so that a NaN radius is refused too.
    if (colour.a <= 0.0f || !(r > 0.0)) return;
    ci.draw_arc(c, f(r), 0.0f, f(TAU), std::max(points, 3), colour, f(width));
}

void arc(render::CanvasItem& ci, Vec2 c, double r, double a0, double a1, int points, Color colour,
         double width) {
    if (colour.a <= 0.0f || !(r > 0.0)) return;
    // An open arc has one segment fewer than points: 9 points make 8.
    ci.draw_arc(c, f(r), f(a0), f(a1), std::max(points - 1, 1), colour, f(width));
}

}  // namespace art
