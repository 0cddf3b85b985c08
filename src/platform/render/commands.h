#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/geometry.h"
#include "platform/render/texture.h"
#include "platform/text/font_collection.h"

namespace render {

// Points are in the item's local coordinates. A colour list holds one colour for all points or
// one per point.
struct PolygonCmd {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;  // empty, or one per point, in 0..1 of the texture
    Texture texture;
    bool operator==(const PolygonCmd&) const = default;
};

struct LineCmd {
    Vec2 from, to;
    Color color;
    float width = 1;
    bool antialiased = true;
    bool operator==(const LineCmd&) const = default;
};

struct PolylineCmd {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    float width = 1;
    bool antialiased = true;
    bool closed = false;
    bool operator==(const PolylineCmd&) const = default;
};

// Angles in radians from +x toward +y (clockwise on screen).
struct ArcCmd {
    Vec2 center;
    float radius = 0, start = 0, end = 0;
    int segments = 32;
    Color color;
    float width = 1;
    bool antialiased = true;
    bool operator==(const ArcCmd&) const = default;
};

struct TextureRectCmd {
    Texture texture;
    Rect2 rect;
    Rect2 region;  // in texels; a zero size means the whole texture
    Color tint;
    bool tile = false;  // repeat the texture at its own size instead of stretching it
    bool operator==(const TextureRectCmd&) const = default;
};

// A textured quad of four corners, e.g. a rotated sprite.
struct QuadCmd {
    Texture texture;
    std::array<Vec2, 4> points;
    std::array<Vec2, 4> uvs;
    std::array<Color, 4> colors;
    bool operator==(const QuadCmd&) const = default;
};

// Raw indexed triangles; colours may exceed 1 for materials that treat them as intensities.
struct TrianglesCmd {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<int32_t> indices;
    Texture texture;
    bool operator==(const TrianglesCmd&) const = default;
};

struct StyleBox {
    Color bg = TRANSPARENT;
    Color border = TRANSPARENT;
    float border_width = 0;
    float corner_radius = 0;
    int corner_detail = 8;
    bool antialiased = true;
    Color shadow = TRANSPARENT;
    float shadow_size = 0;
    Vec2 shadow_offset;
    bool operator==(const StyleBox&) const = default;
};

struct StyleBoxCmd {
    StyleBox box;
    Rect2 rect;
    bool operator==(const StyleBoxCmd&) const = default;
};

enum class Align { LEFT, CENTER, RIGHT };

// A shaped line; pos is the left end of the baseline after alignment.
struct TextCmd {
    text::Font font;
    std::shared_ptr<const text::ShapedText> shaped;
    std::string source;
    Vec2 pos;
    Color color;
    int outline = 0;  // stroke width in pixels; 0 draws the letters themselves
    // Equal lines draw the same glyphs: shaping is a function of the font, the text and the size.
    bool operator==(const TextCmd& o) const {
        return font == o.font && source == o.source && pos == o.pos && color == o.color &&
               outline == o.outline &&
               (shaped == o.shaped || (shaped && o.shaped && shaped->size == o.shaped->size));
    }
};

// Changes the transform of the commands that follow, within the item (a rotation for one draw).
struct TransformCmd {
    Transform2D xform;
    bool operator==(const TransformCmd&) const = default;
};

// Commands compare equal when they draw the same, which lets a fresh recording reuse the triangles
// of the one before.
using DrawCommand = std::variant<PolygonCmd, LineCmd, PolylineCmd, ArcCmd, TextureRectCmd, QuadCmd,
                                 TrianglesCmd, StyleBoxCmd, TextCmd, TransformCmd>;

}  // namespace render
