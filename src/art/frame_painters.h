#pragma once
// The procedural frame painters, each drawn around the avatar box from geometry alone.
#include "art/frame_kit.h"

namespace Frames {

// What every painter is given: the box, its corner radius, r and the painter's own clock.
struct Avatar {
    render::CanvasItem& ci;
    Rect2 box;
    double rad, r, t;
    Vec2 c;

    Vec2 at(double x, double y) const { return c + Vec2{art::f(x * r), art::f(y * r)}; }
};

void _silver(const Avatar& a);
void _jade(const Avatar& a);
void _sapphire(const Avatar& a);
void _amethyst(const Avatar& a);
void _ruby(const Avatar& a);
void _peacock(const Avatar& a);
void _wreath(const Avatar& a);
void _shield(const Avatar& a);
void _phoenix(const Avatar& a);
void _frost(const Avatar& a);
void _rosette(const Avatar& a);
void _nacre_star(const Avatar& a);
void _celestial(const Avatar& a);
void _arch(const Avatar& a);

}  // namespace Frames
