#pragma once
// Ray casts from a centre to an outline: how far a plate's edge or an ornament stands along a
// direction.
#include <span>

#include "art/mesh.h"

namespace Shine {

// The distance from the box centre along the unit direction to the outline of the box offset by d
// (corner radius max(rad + d, 0)).
double ray_rrect(Rect2 box, double rad, double d, art::Vec2 dir);
// The nearest positive distance from c along dir to an edge of the closed polygon; 0 when the ray
// meets none.
double ray_poly(std::span<const art::Vec2> poly, art::Vec2 c, art::Vec2 dir);

}  // namespace Shine
