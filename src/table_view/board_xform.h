#pragma once
// Board units to screen points and back. The board is drawn with its frame, its frame's corner at
// `origin`; `flip` shows it turned by a half turn, so a player at seat 1 sees their baseline below.
#include "platform/render/geometry.h"

namespace table_view {

inline constexpr double FRAME = 20.0;  // board units of frame around the playing surface
inline constexpr double SPAN = 1000.0 + 2.0 * FRAME;

struct BoardXform {
    render::Vec2 origin;
    double k = 1.0;  // screen points per board unit
    bool flip = false;

    // The screen point of board point (x, y).
    render::Vec2 bp(double x, double y) const;
    // The board point of screen point p.
    render::Vec2 pb(render::Vec2 p) const;
    // The screen x of a place on the player's own baseline, which the player always sees from below.
    double bx(double x) const;
    // A board direction on screen.
    render::Vec2 sd(render::Vec2 v) const { return flip ? -v : v; }
    // A board angle on screen.
    double sa(double a) const;
};

}  // namespace table_view
