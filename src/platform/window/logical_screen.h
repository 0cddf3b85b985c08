#pragma once

#include "platform/render/geometry.h"

namespace window {

// The game draws on a portrait screen of LOGICAL_W x LOGICAL_H points.
constexpr float LOGICAL_W = 1080;
constexpr float LOGICAL_H = 2340;

// Where the logical screen lands in a window: scaled uniformly to fit, centred, with bars on
// the sides that are left over. A window with no area (minimised) gets scale 0 and an empty
// viewport; every field is finite and non-negative.
struct ScreenLayout {
    float scale = 0;        // window pixels per logical point
    render::Vec2 offset;    // top-left of the logical screen in window pixels
    render::Vec2 viewport;  // size of the logical screen in window pixels

    // Logical points to window pixels.
    render::Transform2D view() const;
    // A window pixel position to logical points (the origin when scale is 0).
    render::Vec2 to_logical(render::Vec2 window_px) const;
};

ScreenLayout layout_screen(int pixel_width, int pixel_height);

}  // namespace window
