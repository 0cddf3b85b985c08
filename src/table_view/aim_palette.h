#pragma once
// The guide's colours for the board in play, made to read well on its surface.
#include <string_view>

#include "platform/render/geometry.h"

namespace table_view {

struct AimPalette {
    render::Color ink;    // lines and dots
    render::Color edge;   // the thin contrasting outline under them
    render::Color gold;   // a pocket a coin is headed for
    render::Color foul;   // a pocket the striker would fall into
    render::Color shade;  // the pull circle
    double veil = 1;      // a factor on the pull circle's opacity
};

// WCAG 2 relative luminance and contrast ratio.
double lum(render::Color c);
double contrast(render::Color a, render::Color b);
// c moved toward `to` by 0.12, up to 24 times, until its contrast against `on` reaches `ratio`.
render::Color toward(render::Color c, render::Color on, double ratio, render::Color to);
// Each channel moved f of the way (lighten), multiplied by 1 - f (darken), or blended.
render::Color lighten(render::Color c, double f);
render::Color darken(render::Color c, double f);
render::Color mix(render::Color a, render::Color b, double f);

AimPalette aim_palette(std::string_view board_id);

}  // namespace table_view
