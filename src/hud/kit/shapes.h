#pragma once
// Rounded outlines and the fills built on them: the memoised outline of a rounded rectangle, the
// vertical gradient, film grain, ellipses.
#include <span>
#include <vector>

#include "hud/kit/ui.h"

namespace hud {

// Clockwise on screen from the top of the top-right arc; seg + 1 points a corner, the radius capped
// at half the shorter side, four corners for radius 0. The caller gets a copy.
std::vector<Vec2> round_pts(Ui& ui, Rect2 r, float rad, int seg = 6);
// A rounded rectangle filled with a vertical gradient through cols at fractions at; culled.
void vgrad(Ui& ui, Rect2 r, float rad, std::span<const Color> cols, std::span<const float> at,
           float alpha = 1);
// Film grain over a rounded rectangle; k is the texture's scale (the frame's when negative).
void grain(Ui& ui, Rect2 r, float rad, float alpha, float k = -1);
void ellipse(Ui& ui, Vec2 c, Vec2 rad, Color col);
void ellipse_arc(Ui& ui, Vec2 c, Vec2 rad, Color col, float w);
// A filled circle through the shared anti-aliased disc.
void fill_disc(Ui& ui, Vec2 c, float r, Color col);

}  // namespace hud
