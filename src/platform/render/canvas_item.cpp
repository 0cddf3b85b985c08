/*
 * Keeps the scene tree and records what each item draws. The draw_ methods turn their arguments
 * into commands that all pass through _push(), while update() runs the callback when a redraw is
 * queued and keeps the replaced list for one step. The version number ties the two together: a
 * cache that remembers the version it was built from can tell whether the list has changed and
 * whether the previous list is the one it knows.
 */
#include "platform/render/canvas_item.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
// Ids start at 1 and are not handed out again, so a mesh cached under a destroyed item's id cannot
// be taken for a new item's.
uint64_t next_item_id() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

CanvasItem::CanvasItem(std::string name) : _name(std::move(name)), _id(next_item_id()) {}

CanvasItem& CanvasItem::add_child(std::string name) {
    return add_child(std::make_unique<CanvasItem>(std::move(name)));
}

CanvasItem& CanvasItem::add_child(std::unique_ptr<CanvasItem> child) {
    if (child->_parent) child = child->_parent->remove_child(*child);
    child->_parent = this;
    _children.push_back(std::move(child));
    // The reference outlasts later growth of the vector, which moves the pointers and not the
    // items.
    return *_children.back();
}

std::unique_ptr<CanvasItem> CanvasItem::remove_child(CanvasItem& child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    // Ownership is taken before the erase, which would otherwise destroy the item. Clearing the
    // parent makes global_transform() stop here.
    std::unique_ptr<CanvasItem> out = std::move(*it);
    _children.erase(it);
    out->_parent = nullptr;
    return out;
}

// Each ancestor is multiplied on the left, so the item's own transform applies first. With a move
// by (5, 0) under a parent that scales by 2, the local point (1, 0) goes to 6 and then to 12.
Transform2D CanvasItem::global_transform() const {
    Transform2D xf = transform;
    for (const CanvasItem* p = _parent; p; p = p->_parent) xf = p->transform * xf;
    return xf;
}

// An empty function is allowed: the next update() then leaves an empty list.
void CanvasItem::set_draw(DrawFn fn) {
    _draw = std::move(fn);
    _redraw = true;
}

void CanvasItem::update() {
    if (!_redraw) return;
    // Cleared before the callback runs, so a queue_redraw() made inside it holds for the next
    // update(), as an animation needs.
    _redraw = false;
    // The swap hands the older list's storage to the new recording. From version 4, the previous
    // version becomes 4 and the current one 5.
    std::swap(_commands, _previous);
    _previous_version = _version;
    _commands.clear();
    ++_version;
    if (_draw) {
        _recording = true;
        _draw(*this);
        _recording = false;
    }
    // An empty list is never drawn, so no back end would come to let the previous one go.
    if (_commands.empty()) _previous.clear();
}

void CanvasItem::_push(DrawCommand cmd) {
    _commands.push_back(std::move(cmd));
    // A recording counts as one change, already counted by update(). A command added outside it
    // must raise the version itself, or a cached mesh would go on showing the list without it.
    if (!_recording) ++_version;
}

void CanvasItem::draw_polygon(std::vector<Vec2> points, std::vector<Color> colors, std::vector<Vec2> uvs,
                              Texture texture) {
    _push(PolygonCmd{std::move(points), std::move(colors), std::move(uvs), std::move(texture)});
}

void CanvasItem::draw_colored_polygon(std::vector<Vec2> points, Color color) {
    draw_polygon(std::move(points), {color});
}

void CanvasItem::draw_rect(Rect2 r, Color color) {
    // Corners run from pos along x first, then around the rectangle.
    draw_polygon({r.pos, {r.end().x, r.pos.y}, r.end(), {r.pos.x, r.end().y}}, {color});
}

void CanvasItem::draw_line(Vec2 from, Vec2 to, Color color, float width, bool antialiased) {
    _push(LineCmd{from, to, color, width, antialiased});
}

void CanvasItem::draw_polyline(std::vector<Vec2> points, Color color, float width, bool antialiased,
                               bool closed) {
    _push(PolylineCmd{std::move(points), {color}, width, antialiased, closed});
}

void CanvasItem::draw_polyline_colors(std::vector<Vec2> points, std::vector<Color> colors, float width,
                                      bool antialiased) {
    _push(PolylineCmd{std::move(points), std::move(colors), width, antialiased, false});
}

void CanvasItem::draw_arc(Vec2 center, float radius, float start, float end, int segments, Color color,
                          float width, bool antialiased) {
    _push(ArcCmd{center, radius, start, end, segments, color, width, antialiased});
}

void CanvasItem::draw_texture_rect(Texture texture, Rect2 rect, Color tint, bool tile) {
    // The empty region has zero size, which selects the whole texture.
    _push(TextureRectCmd{std::move(texture), rect, {}, tint, tile});
}

void CanvasItem::draw_texture_rect_region(Texture texture, Rect2 rect, Rect2 region, Color tint) {
    _push(TextureRectCmd{std::move(texture), rect, region, tint, false});
}

void CanvasItem::draw_texture_quad(Texture texture, Vec2 center, Vec2 size, float angle, Color tint) {
    // The corners are laid out around the origin, turned there and then moved to the centre. With
    // size (4, 2), centre (10, 10) and angle 0 they run from (8, 9) to (12, 11).
    const Transform2D xf = Transform2D::translation(center) * Transform2D::rotation(angle);
    const Vec2 h = size * 0.5f;
    draw_quad(std::move(texture),
              {xf.xform({-h.x, -h.y}), xf.xform({h.x, -h.y}), xf.xform({h.x, h.y}), xf.xform({-h.x, h.y})},
              {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {tint, tint, tint, tint});
}

void CanvasItem::draw_quad(Texture texture, const std::array<Vec2, 4>& points, const std::array<Vec2, 4>& uvs,
                           const std::array<Color, 4>& colors) {
    _push(QuadCmd{std::move(texture), points, uvs, colors});
}

void CanvasItem::draw_triangles(std::vector<Vec2> points, std::vector<Color> colors, std::vector<Vec2> uvs,
                                std::vector<int32_t> indices, Texture texture) {
    _push(TrianglesCmd{std::move(points), std::move(colors), std::move(uvs), std::move(indices),
                       std::move(texture)});
}

void CanvasItem::draw_style_box(const StyleBox& box, Rect2 rect) {
    _push(StyleBoxCmd{box, rect});
}

void CanvasItem::draw_text(const text::Font& font, Vec2 pos, std::string_view s, float size, Color color,
                           Align align, float width, int outline) {
    if (!font.valid() || s.empty()) return;
    auto shaped = font.owner->shape_shared(font, s, size);
    if (!shaped || shaped->glyphs.empty()) return;
    if (width > 0 && align == Align::CENTER) pos.x += (width - shaped->width) * 0.5f;
    if (width > 0 && align == Align::RIGHT) pos.x += width - shaped->width;
    // The text is copied because s is only a view and the command outlives the call.
    _push(TextCmd{font, std::move(shaped), std::string(s), pos, color, std::max(0, outline)});
}

void CanvasItem::draw_set_transform(const Transform2D& xform) {
    _push(TransformCmd{xform});
}

}  // namespace render
