#pragma once
// Lit bands around a rounded rectangle: rows of the outline at offsets between two distances, each
// vertex coloured by its normal's facing to the light, for the metal rims of frames and plates.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "art/mesh.h"

namespace Shine {

// u (0..1) places the row between the band's two offsets; its vertices take the colour lit by the
// normal's facing times the strength.
struct BandRow {
    double u = 0.0;
    art::Color colour;
    double strength = 0.0;
};

// Colour of a vertex from its outward normal, its angle about the box centre and its row index.
using BandColour = std::function<art::Color(art::Vec2 normal, double angle, int row)>;

// A band with one row of rrect points per u, at offset lerp(d0, d1, u), two triangles a segment
// between rows; with aa, one-pixel anti-aliased lines along the first and last rows smooth its edges.
void band_fn(render::CanvasItem& ci, Rect2 box, double rad, double d0, double d1, std::span<const double> us,
             const BandColour& fn, int n = 6, bool aa = true);
// band_fn over the rows' u with lit colours. A sheen angle with a visible sheen colour adds a highlight
// there that falls to half 0.26 radian to either side.
void band(render::CanvasItem& ci, Rect2 box, double rad, double d0, double d1, std::span<const BandRow> rows,
          std::optional<double> sheen = std::nullopt, art::Color sheen_col = art::CLEAR, int n = 6);
// The five rows of a bevelled metal band, inside out.
std::vector<BandRow> metal_rows(art::Color base);

}  // namespace Shine
