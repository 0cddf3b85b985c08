#pragma once

#include <vector>

#include "platform/render/canvas_item.h"

namespace render {

// One step of a flattened tree, in drawing order. Clip pushes and pops nest.
struct DrawOp {
    enum Kind { DRAW, CLIP_PUSH, CLIP_POP };
    Kind kind = DRAW;
    CanvasItem* item = nullptr;
    Transform2D xform;       // item's local coordinates to the target's pixels
    Color modulate = WHITE;  // product of the item's and its ancestors'
    std::vector<Vec2> clip;  // CLIP_PUSH: the clip shape in target pixels
};

// Walks the visible tree, running the draw callbacks of items that asked for a redraw, and
// returns what to draw in order. Hidden subtrees are skipped without running their callbacks.
std::vector<DrawOp> collect(CanvasItem& root, const Transform2D& base);

}  // namespace render
