#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/commands.h"
#include "platform/render/material.h"

namespace render {

enum class Clip { NONE, RECT, POLYGON };

// A node of the 2D scene. Its draw callback records commands, which are kept and drawn every
// frame until queue_redraw() asks for a new recording. Children are drawn after their parent,
// ordered by z_index (stable); children with a negative z_index go below the parent's own drawing.
class CanvasItem {
  public:
    using DrawFn = std::function<void(CanvasItem&)>;

    explicit CanvasItem(std::string name = {});
    CanvasItem(const CanvasItem&) = delete;
    CanvasItem& operator=(const CanvasItem&) = delete;

    CanvasItem& add_child(std::string name = {});
    CanvasItem& add_child(std::unique_ptr<CanvasItem> child);
    // Detaches the child and hands it back; null when it is not a child of this item.
    std::unique_ptr<CanvasItem> remove_child(CanvasItem& child);
    const std::vector<std::unique_ptr<CanvasItem>>& children() const { return _children; }
    CanvasItem* parent() const { return _parent; }
    const std::string& name() const { return _name; }
    uint64_t id() const { return _id; }

    void set_draw(DrawFn fn);
    void queue_redraw() { _redraw = true; }
    bool redraw_queued() const { return _redraw; }
    // Records anew when a redraw is queued; otherwise keeps the list.
    void update();
    // Changes whenever the recorded list changes.
    uint64_t content_version() const { return _version; }
    const std::vector<DrawCommand>& commands() const { return _commands; }
    // The list the last redraw replaced, kept so a back end can reuse what it built from it, and
    // the content version it had.
    const std::vector<DrawCommand>& previous_commands() const { return _previous; }
    uint64_t previous_version() const { return _previous_version; }
    // Lets go of the previous list (and the textures it holds) once a back end is done with it.
    void drop_previous_commands() { _previous.clear(); }

    Transform2D transform;
    int z_index = 0;
    Color modulate = WHITE;
    bool visible = true;
    Clip clip = Clip::NONE;
    Rect2 clip_rect;                     // local coordinates, for Clip::RECT
    std::vector<Vec2> clip_polygon;      // local coordinates, for Clip::POLYGON
    std::shared_ptr<Material> material;  // applies to this item's own drawing
    // Textures of this item's polygons, quads and triangles repeat past their edges (texture
    // rects choose for themselves).
    bool texture_repeat = false;

    // The item's transform composed with its ancestors': local coordinates to the root's.
    Transform2D global_transform() const;

    // Recording. Outside a draw callback these append to the kept list, until the next redraw.
    void draw_polygon(std::vector<Vec2> points, std::vector<Color> colors, std::vector<Vec2> uvs = {},
                      Texture texture = {});
    void draw_colored_polygon(std::vector<Vec2> points, Color color);
    void draw_rect(Rect2 rect, Color color);
    void draw_line(Vec2 from, Vec2 to, Color color, float width = 1, bool antialiased = true);
    void draw_polyline(std::vector<Vec2> points, Color color, float width = 1, bool antialiased = true,
                       bool closed = false);
    void draw_polyline_colors(std::vector<Vec2> points, std::vector<Color> colors, float width = 1,
                              bool antialiased = true);
    void draw_arc(Vec2 center, float radius, float start, float end, int segments, Color color,
                  float width = 1, bool antialiased = true);
    void draw_texture_rect(Texture texture, Rect2 rect, Color tint = WHITE, bool tile = false);
    void draw_texture_rect_region(Texture texture, Rect2 rect, Rect2 region, Color tint = WHITE);
    // A texture of the given size, rotated by angle about its centre.
    void draw_texture_quad(Texture texture, Vec2 center, Vec2 size, float angle, Color tint = WHITE);
    void draw_quad(Texture texture, const std::array<Vec2, 4>& points, const std::array<Vec2, 4>& uvs,
                   const std::array<Color, 4>& colors);
    void draw_triangles(std::vector<Vec2> points, std::vector<Color> colors, std::vector<Vec2> uvs,
                        std::vector<int32_t> indices, Texture texture = {});
    void draw_style_box(const StyleBox& box, Rect2 rect);
    // pos is the left end of the baseline; with width > 0 the line is aligned within
    // pos.x .. pos.x + width. outline > 0 draws the letters' outline of that stroke instead.
    void draw_text(const text::Font& font, Vec2 pos, std::string_view s, float size, Color color,
                   Align align = Align::LEFT, float width = -1, int outline = 0);
    void draw_set_transform(const Transform2D& xform);

  private:
    void _push(DrawCommand cmd);

    std::string _name;
    uint64_t _id;
    CanvasItem* _parent = nullptr;
    std::vector<std::unique_ptr<CanvasItem>> _children;
    DrawFn _draw;
    bool _redraw = false;
    bool _recording = false;
    uint64_t _version = 0, _previous_version = 0;
    std::vector<DrawCommand> _commands, _previous;
};

}  // namespace render
