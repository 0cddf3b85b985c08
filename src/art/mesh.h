#pragma once
// Raw triangle meshes and the rounded-rectangle outline the bands and plates are built on. Every mesh
// goes to the canvas as one indexed triangle list with a colour per vertex.
#include <cstdint>
#include <vector>

#include "art/paint.h"

namespace Shine {

using render::Rect2;

// One indexed triangle list with per-vertex colours and no texture; nothing for no indices.
void tris(render::CanvasItem& ci, std::vector<art::Vec2> points, std::vector<art::Color> colours,
          std::vector<std::int32_t> indices);

// A convex polygon as one triangle fan from its first point, which spares the canvas the general
// triangulation of a polygon; colours hold one colour or one per point. Nothing for fewer than three.
void fill_convex(render::CanvasItem& ci, std::vector<art::Vec2> points, std::vector<art::Color> colours);
// A band between two sides of equal point count (one side, then the other in the same direction),
// for shapes that bend too much to be filled as a fan.
void fill_strip(render::CanvasItem& ci, std::vector<art::Vec2> one, std::vector<art::Vec2> other,
                art::Color colour);

// The outline of the rounded rectangle box (corner radius rad) offset outward by d, inward for a
// negative d: 4 (n + 1) points, n + 1 a corner, from the left end of the top-left arc clockwise on the
// screen. The corner radius becomes max(rad + d, 0), so a radius used up leaves a sharp rectangle.
std::vector<art::Vec2> rrect(Rect2 box, double rad, double d, int n = 6);
// The outward unit normals of rrect's points, index for index; computed once per n.
const std::vector<art::Vec2>& rnormals(int n);
void release_normals();

}  // namespace Shine
