#pragma once
// The ornaments' one light, from the upper left, and the kit's scatter: every painter lights its
// surfaces with lit() and draws its pseudo-random placement from h(), so equal arguments always draw
// an equal picture.
#include "art/paint.h"

namespace Shine {

using art::Color;
using art::Vec2;

// A unit vector pointing up and to the left on the screen; a surface whose outward normal n has
// n . LIGHT > 0 faces the light.
inline constexpr Vec2 LIGHT{-0.6f, -0.8f};

// f >= 0 moves r, g and b toward white by min(f, 1); f < 0 toward the colour's own warm dark
// (0.18 r, 0.14 g, 0.12 b) by min(-f, 1). Alpha is kept.
Color lit(Color c, double f);
// A short bright flash once a cycle, at a period and phase of each index's own; 0 for more than half
// of every cycle.
double twinkle(double t, int i, double rate = 1.0);
// In [0, 1): the fractional part of sin(12.9898 i + 78.233 salt) x 43758.5453, in double precision.
double h(double i, double salt);

}  // namespace Shine
