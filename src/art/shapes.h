#pragma once
// The kit's jewel and nature shapes, placed by the dozen by auras, frames, trails and drops. Each draws
// at once, lit from the upper left; sizes are in the caller's units, and every layer's alpha is
// multiplied by the alpha of the colour it is drawn from (the orbel takes its own opacity a; the
// feather's eye and the crown's orbels are opaque).
#include <span>

#include "art/paint.h"

namespace Shine {

using art::Color;
using art::Vec2;

// A round brilliant-cut gem of radius r; glint (0..1) adds a spark.
void gem(render::CanvasItem& ci, Vec2 p, double r, Color colour, double glint = 0.0);
// A smooth domed stone.
void cabochon(render::CanvasItem& ci, Vec2 p, double r, Color colour);
inline constexpr Color ORBEL_TINT{1.0f, 0.97f, 0.93f, 1.0f};
// The orbel bead, a lustrous white bead tinted by tint, at opacity a.
void orbel(render::CanvasItem& ci, Vec2 p, double r, Color tint = ORBEL_TINT, double a = 1.0);
// An n-pointed star of tip radius ro and notch radius ri turned by rot (0: the first tip points up).
void star(render::CanvasItem& ci, Vec2 c, double ro, double ri, int n, double rot, Color colour,
          Color edge = art::CLEAR);
// A pointed leaf centred on p along the unit direction d, l long and w wide, with an optional midrib.
void leaf(render::CanvasItem& ci, Vec2 p, Vec2 d, double l, double w, Color colour, Color rib = art::CLEAR);
// A two-layer flame rising from base along d; wob bends it sideways. Nothing when l < 0.6, w < 0.3 or
// d is nearly zero.
void flame(render::CanvasItem& ci, Vec2 base, Vec2 d, double l, double w, Color outer, Color inner,
           double wob = 0.0);
// A feather from root along d; eye > 0 adds a peacock eye of that scale that shimmers with t.
void feather(render::CanvasItem& ci, Vec2 root, Vec2 d, double l, double w, Color vane, Color shaft,
             double eye = 0.0, double t = 0.0);
// A filled ellipse of semi-axis a along the unit direction d and b across it, 14 points.
void _oval(render::CanvasItem& ci, Vec2 c, Vec2 d, double a, double b, Color colour);
// A five-pointed jewelled crown standing on bm (bottom middle), half-width s. Only the glint moves.
void crown(render::CanvasItem& ci, Vec2 bm, double s, Color gold, std::span<const Color> stones,
           double t = 0.0, double glint = 0.0);

}  // namespace Shine
