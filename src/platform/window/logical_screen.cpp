/*
 * Fits the fixed logical screen into a window of any size. layout_screen() works out scale and
 * offset, which view() and to_logical() then apply in opposite directions.
 */
#include "platform/window/logical_screen.h"

#include <algorithm>

namespace window {

ScreenLayout layout_screen(int pixel_width, int pixel_height) {
    ScreenLayout l;
    if (pixel_width <= 0 || pixel_height <= 0) return l;
    const float w = float(pixel_width), h = float(pixel_height);
    // The tighter side decides: a 1080 x 1170 window gives min(1, 0.5) = 0.5, a viewport 540 wide
    // and an x offset of 270.
    l.scale = std::min(w / LOGICAL_W, h / LOGICAL_H);
    l.viewport = {LOGICAL_W * l.scale, LOGICAL_H * l.scale};
    // Rounding may leave the viewport a hair larger than the window; the clamp keeps the offset
    // from going negative.
    l.offset = {std::max(0.0f, (w - l.viewport.x) * 0.5f), std::max(0.0f, (h - l.viewport.y) * 0.5f)};
    return l;
}

render::Transform2D ScreenLayout::view() const {
    return render::Transform2D::translation(offset) * render::Transform2D::scaling({scale, scale});
}

render::Vec2 ScreenLayout::to_logical(render::Vec2 p) const {
    if (scale <= 0) return {};
    return (p - offset) * (1.0f / scale);
}

}  // namespace window
