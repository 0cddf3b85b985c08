/*
 * Defines the small value types that the drawing code calculates with: vectors, rectangles, affine
 * transforms and colours. Their equality is exact, field by field, and the comparison of recorded
 * commands rests on it, so the slightest difference in a float makes two commands differ.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace render {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // A zero vector has no direction and comes back as zero, which avoids a division by zero.
    Vec2 normalized() const {
        const float l = length();
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
};

// Positive when b lies on the side of a that leads from +x toward +y: (1, 0) with (0, 1) gives 1.
// Parallel vectors give 0.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

struct Rect2 {
    Vec2 pos, size;
    constexpr Vec2 end() const { return pos + size; }
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one of them, and a rectangle of zero size contains nothing.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= pos.x && p.y >= pos.y && p.x < pos.x + size.x && p.y < pos.y + size.y;
    }
    // Grows on all four sides: size 20 with d = 2 becomes 24. A negative d shrinks, and nothing
    // stops the size from going below zero.
    constexpr Rect2 grow(float d) const { return {{pos.x - d, pos.y - d}, {size.x + 2 * d, size.y + 2 * d}}; }
    constexpr bool operator==(const Rect2&) const = default;
};

// Affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform2D {
    // (a, b) is where the x axis lands and (c, d) where the y axis does; the defaults are the
    // identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Transform2D rotation(float angle) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, as a node places its children.
    static Transform2D make(Vec2 at, float angle, Vec2 scale) {
        // The rightmost factor meets the point first: with at = (10, 0), no rotation and scale 2,
        // the point (1, 0) is scaled to 2 and then moved to 12.
        return translation(at) * rotation(angle) * scaling(scale);
    }

    constexpr Vec2 xform(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and offsets, which the translation must not move.
    constexpr Vec2 basis_xform(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Applies o first, then this.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The larger axis scale: how many target pixels one local unit covers, at most.
    float max_scale() const { return std::fmax(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)); }
    constexpr bool operator==(const Transform2D&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Channels are not clamped, so intensities above 1 survive a tint.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color with_alpha(float na) const { return {r, g, b, na}; }
    constexpr bool operator==(const Color&) const = default;
    // "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
    static std::optional<Color> from_hex(std::string_view s);
    // The colour channels run from 0 to 255, but alpha is already 0 to 1.
    static constexpr Color rgb8(int r, int g, int b, float a = 1) {
        return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
    }
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace render
