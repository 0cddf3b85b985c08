#pragma once
// What every painter computes with: angles, easing and colours in the painters' own terms, and the
// anti-aliased circles and arcs they stroke by the dozen. Angles run from +x toward +y, clockwise on
// the screen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/numeric/wrap.h"
#include "platform/render/canvas_item.h"

namespace art {

using render::Color;
using render::Vec2;

inline constexpr double PI = std::numbers::pi;
inline constexpr double TAU = 2.0 * std::numbers::pi;

constexpr float f(double v) {
    return static_cast<float>(v);
}
inline Vec2 dir(double angle) {
    return {f(std::cos(angle)), f(std::sin(angle))};
}
// The direction turned a quarter: (-d.y, d.x).
constexpr Vec2 normal_of(Vec2 d) {
    return {-d.y, d.x};
}
inline Vec2 turned(Vec2 d, double angle) {
    const float c = f(std::cos(angle)), s = f(std::sin(angle));
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}
inline double angle_of(Vec2 d) {
    return std::atan2(d.y, d.x);
}
constexpr double lerp(double a, double b, double u) {
    return a + (b - a) * u;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, double u) {
    return a + (b - a) * f(u);
}
inline double smoothstep(double e0, double e1, double x) {
    const double v = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return v * v * (3.0 - 2.0 * v);
}
inline double fract(double x) {
    return platform::wrap01(x);
}

constexpr Color rgb(double r, double g, double b, double a = 1.0) {
    return {f(r), f(g), f(b), f(a)};
}
// The colour with its alpha multiplied by k.
constexpr Color alpha(Color c, double k) {
    return {c.r, c.g, c.b, f(c.a * k)};
}
// The same colour at alpha a.
constexpr Color at_alpha(Color c, double a) {
    return {c.r, c.g, c.b, f(a)};
}
// r, g and b moved u of the way toward those of `to`; the alpha stays the colour's own.
constexpr Color toward(Color c, Color to, double u) {
    return {f(lerp(c.r, to.r, u)), f(lerp(c.g, to.g, u)), f(lerp(c.b, to.b, u)), c.a};
}
inline constexpr Color WHITE = render::WHITE;
inline constexpr Color CLEAR{1, 1, 1, 0};  // transparent white: tints that draw nothing

// A catalogue colour "#RRGGBB" (or "#RRGGBBAA"); opaque black for anything else.
Color hex(std::string_view text);
// The tier's colour, the top tier's cycling with t.
Color tier(int tier, double t);

// A full anti-aliased circle of `points` points.
void circle(render::CanvasItem& ci, Vec2 c, double r, Color colour, double width, int points = 72);
// An anti-aliased arc of `points` points from angle a0 to a1.
void arc(render::CanvasItem& ci, Vec2 c, double r, double a0, double a1, int points, Color colour,
         double width);

}  // namespace art
