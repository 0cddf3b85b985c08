#pragma once
// The small drawing helpers that the pocket-drop and win painters share.
#include <limits>
#include <string_view>

#include "art/paint.h"

namespace Bazaar {

// A preview cell's room without limit: on the table nothing shrinks.
inline constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

// The kit's hash (Shine::h), a pseudo-random 0..1 per index and salt.
double _h(double i, double salt);
// The texture's height over its width (the width taken as at least 1); 1 for none.
double _ar(const render::Texture* texture);
// A soft dot: discs of 2.6 r at 12% of the colour's alpha, 1.6 r at 25% and r at the full colour.
void _dot(render::CanvasItem& ci, art::Vec2 p, double r, art::Color colour);
// An axis-aligned ellipse, 14 points.
void _ellipse(render::CanvasItem& ci, art::Vec2 p, double rx, double ry, art::Color colour);
// The cycling Mythic colour at t.
art::Color _nacre(double t);
// assets/pockets/<name>.webp, or assets/<name>.webp for a name starting "trails/"; null when missing.
const render::Texture* _pic(std::string_view name);

}  // namespace Bazaar
