#pragma once
// Outlines: polygons cut into triangles, and the outlines of rounded rectangles.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/geometry.h"

namespace render {

// Ear-clipping triangulation of a simple polygon of either winding; indices into points.
// Empty when there are fewer than three points or the polygon is degenerate.
std::vector<uint32_t> triangulate(const std::vector<Vec2>& points);
// The same appended to out; false when there are no triangles. ring is scratch.
bool triangulate_into(const std::vector<Vec2>& points, std::vector<uint32_t>& ring,
                      std::vector<uint32_t>& out);

// The outline of a rounded rectangle, clockwise on screen from the top-left corner's arc;
// detail + 1 points per corner, radius capped at half the shorter side.
std::vector<Vec2> rounded_rect(Rect2 r, float radius, int detail);
// The same into out, replacing what it held.
void rounded_rect_into(Rect2 r, float radius, int detail, std::vector<Vec2>& out);

// Outlines recur from frame to frame (an item that records anew mostly records the same cards),
// and ear clipping costs far more than looking its result up by the outline's exact bits.
class EarMemo {
  public:
    static constexpr size_t COUNT_MAX = 2048;
    static constexpr size_t BYTES_MAX = size_t(2) << 20;
    static constexpr size_t POINTS_MIN = 6;  // below this, clipping is as cheap as the lookup

    // As triangulate_into, through the memo.
    bool triangulate(const std::vector<Vec2>& points, std::vector<uint32_t>& ring,
                     std::vector<uint32_t>& out);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<uint32_t>, Hash, std::equal_to<>> _entries;
    size_t _bytes = 0;
};

}  // namespace render
