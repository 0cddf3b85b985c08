#pragma once
// Radial plates around an avatar box: a ring-shaped mesh from the rounded box's edge out to an outline
// that a callable gives by angle, and the glow, rim and anchor points along that outline.
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "art/mesh.h"

namespace Shine {

// The plate's outer contour and the unit outward normals of its points, index for index.
struct PlateOutline {
    std::vector<art::Vec2> points;
    std::vector<art::Vec2> normals;
};

// Distance of the outer edge from the box centre at an angle.
using PlateOuter = std::function<double(double angle)>;
// Colour of a vertex from its row's u (0 inner, 1 outer), its outer normal, its angle and row index.
using PlateColour = std::function<art::Color(double u, art::Vec2 normal, double angle, int row)>;
// A factor per outline point i of m.
using OutlineFactor = std::function<double(int i, int m)>;

// n angles evenly around plus the extra ones (exact corners of a polygonal edge); the inner edge is
// the box offset by d_in, the outer edge out(angle) but never nearer than 4% of the box width outside
// the inner one. One triangle list, and a one-pixel anti-aliased line along the last row.
PlateOutline plate(render::CanvasItem& ci, Rect2 box, double rad, double d_in, const PlateOuter& out,
                   std::span<const double> us, const PlateColour& fn, std::span<const double> extra = {},
                   int n = 120);
// A soft glow g wide outward from the outline; k scales it per point.
void outline_glow(render::CanvasItem& ci, const PlateOutline& outline, double g, art::Color colour,
                  const OutlineFactor& k = {});
// A rim line w wide along the outline, moved inward by inset, bright where it faces the light.
void outline_rim(render::CanvasItem& ci, const PlateOutline& outline, double w, art::Color colour,
                 double inset = 0);
// The outline point whose direction from c is nearest in angle to ang, with its normal; the first of
// equal candidates wins. Both zero for an empty outline.
std::pair<art::Vec2, art::Vec2> on_outline(const PlateOutline& outline, art::Vec2 c, double ang);

}  // namespace Shine
