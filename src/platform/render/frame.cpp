/*
 * Flattens the item tree into drawing order by a depth-first walk that hands transform and tint
 * down from parent to child.
 */
#include "platform/render/frame.h"

#include <algorithm>

namespace render {

namespace {
void walk(CanvasItem& item, const Transform2D& parent_xf, const Color& parent_mod, std::vector<DrawOp>& out) {
    if (!item.visible) return;
    const Transform2D xf = parent_xf * item.transform;
    const Color mod = parent_mod * item.modulate;
    // Runs before the clip, children and commands are read, so the callback's changes to them
    // count in this frame; transform and modulate were read above.
    item.update();

    bool clipped = false;
    std::vector<Vec2> shape;
    if (item.clip == Clip::RECT) {
        const Rect2& r = item.clip_rect;
        shape = {r.pos, {r.end().x, r.pos.y}, r.end(), {r.pos.x, r.end().y}};
    } else if (item.clip == Clip::POLYGON) {
        shape = item.clip_polygon;
    }
    if (item.clip != Clip::NONE) {
        // A rotated rectangle is no longer axis-aligned, so rectangles travel as polygons too.
        for (Vec2& p : shape) p = xf.xform(p);
        clipped = true;
        out.push_back({DrawOp::CLIP_PUSH, &item, xf, mod, std::move(shape)});
    }

    std::vector<CanvasItem*> kids;
    kids.reserve(item.children().size());
    for (const auto& c : item.children()) kids.push_back(c.get());
    // Children with z 0, -1, 5, -1 give both -1 in insertion order, the item itself, then 0 and 5.
    std::stable_sort(kids.begin(), kids.end(), [](auto* a, auto* b) { return a->z_index < b->z_index; });

    size_t i = 0;
    for (; i < kids.size() && kids[i]->z_index < 0; ++i) walk(*kids[i], xf, mod, out);
    if (!item.commands().empty()) out.push_back({DrawOp::DRAW, &item, xf, mod, {}});
    for (; i < kids.size(); ++i) walk(*kids[i], xf, mod, out);

    if (clipped) out.push_back({DrawOp::CLIP_POP, &item, xf, mod, {}});
}
}  // namespace

std::vector<DrawOp> collect(CanvasItem& root, const Transform2D& base) {
    std::vector<DrawOp> out;
    walk(root, base, WHITE, out);
    return out;
}

}  // namespace render
