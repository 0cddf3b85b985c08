#pragma once
// What the procedural frame painters share: the plate colourings, the outer edges and the small
// ornaments of the family's own. Lengths are in the caller's units; r is half the avatar box.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "art/frames.h"
#include "art/plates.h"

namespace Frames {

using art::Color;

inline constexpr std::array<double, 5> METAL_US{0, 0.1, 0.5, 0.9, 1};
inline constexpr std::array<double, 7> ENAMEL_US{0, 0.07, 0.13, 0.5, 0.84, 0.91, 1};

struct Sheen {
    double angle, strength;
};
using Fill = std::function<Color(double u, double angle)>;

Color darken(Color c, double k);
Color lighten(Color c, double k);
// Into [-pi, pi].
double wrap_pi(double a);
// The cycling Mythic colour a little toward white.
Color _nc(double x);

Shine::PlateColour _metal(Color base, std::optional<Sheen> sheen = std::nullopt);
Shine::PlateColour _enamel(Color gold, Fill fill, std::optional<Sheen> sheen = std::nullopt);
Shine::PlateColour _nacre_fill(double t);

// The frame's plate from 5 % inside the avatar's edge out to the outer edge.
Shine::PlateOutline _plate(render::CanvasItem& ci, Rect2 box, double rad, double r,
                           const Shine::PlateOuter& out, std::span<const double> us,
                           const Shine::PlateColour& fn, std::span<const double> extra = {},
                           double inset = -0.05);
Shine::PlateOuter _round(double R);
Shine::PlateOuter _poly_out(std::vector<Vec2> polygon, Vec2 c);
Shine::PlateOuter _grown(Rect2 box, double rad, double d);
std::vector<double> _angles(std::span<const Vec2> polygon, Vec2 c);

void _rays(render::CanvasItem& ci, Vec2 c, int n, double r0, double r1, double rotation, Color colour);
void _shard(render::CanvasItem& ci, Vec2 base, Vec2 d, double length, double width, Color tint);
void _wreath_arc(render::CanvasItem& ci, Vec2 c, double R, double from, double to, int n, double l,
                 Color colour, Color rib);
void _twinkles(render::CanvasItem& ci, Vec2 c, double r, double t, int n, double r0, double r1,
               Color colour = art::rgb(1, 0.97, 0.88));
void _crescent(render::CanvasItem& ci, Vec2 c, double ro, Vec2 offset, double ri, Color colour, Color edge);
void _world(render::CanvasItem& ci, Vec2 p, double r, double a);

}  // namespace Frames
