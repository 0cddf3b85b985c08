#pragma once
// The first layer of every pocket-drop look: a short burst of flash, rings and particles right at the
// pocket, of a length and colours of the look's own, and the building blocks it is made of.
#include <functional>
#include <string_view>

#include "art/effect_kit.h"

namespace Bazaar {

// A flash that dies over the first k1 of the progress k and swells as it fades; nothing from k1.
void _flash(render::CanvasItem& ci, art::Vec2 c, double s, art::Color colour, double k, double k1,
            double size = 1.6);
// A shock ring at progress u (drawn only for 0 < u < 1) growing from s to r1 s: the "shock" picture
// when one is installed, else a stroked circle thinning from w s.
void _ring(render::CanvasItem& ci, art::Vec2 c, double s, art::Color colour, double u, double r1,
           double w = 0.3);

// A particle still alive: its place, the direction it was flung in, its progress 0..1 and its index.
using SprayFn = std::function<void(art::Vec2 p, art::Vec2 dir, double u, int i)>;
// n particles flung from the pocket at t seconds: each lives life (0.7 + 0.3 h1), slows to its reach
// and sinks by g s u^2 (a negative g makes it rise).
void _spray(art::Vec2 c, double s, double t, int n, double reach, double life, double g, double salt,
            const SprayFn& fn);

// The impact of a look at the pocket centre c of radius s, t seconds after the drop; room shrinks it
// so that its 4.5 pocket radii fit a preview cell. Nothing from the look's impact length on.
void _impact(render::CanvasItem& ci, std::string_view look, art::Vec2 c, double s, double t,
             double room = UNLIMITED);

}  // namespace Bazaar
