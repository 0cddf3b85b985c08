#pragma once
// The win scenes that play behind the winner's pin, in a picture version built from the look's
// sprites and, for all but rays, a procedural one; and the catalogue's two entry points of the
// avatar-frame looks. Static operations on a looping clock t, keeping no state.
#include <optional>
#include <string_view>

#include "art/frames.h"

namespace Bazaar {

// The scene centred on c over about 2.2 reach; k scales the particles for small previews. The
// picture version when its pictures exist, else the procedural one; rays without its picture and
// any other id draw nothing.
void draw_win(render::CanvasItem& ci, std::string_view look, art::Vec2 c, double reach, double t,
              double k = 1);
// Only the picture version; whether it drew.
bool draw_win_painted(render::CanvasItem& ci, std::string_view look, art::Vec2 c, double reach, double t);

void draw_frame(render::CanvasItem& ci, std::string_view look, render::Rect2 box, double rad, double t);
// The window of the frame's picture on the box, which the avatar's photo is clipped to; empty for
// "plain", the empty id and a look without a picture.
Frames::FrameWindow frame_window(std::string_view look, render::Rect2 box);

// One firework burst b at t: where it is and how far through its life, or nothing while it is dark.
struct Burst {
    art::Vec2 at;
    double u0;  // 0..1 over the lit 75 % of its cycle
    long n;     // the cycle, which picks the place and the colour
};
std::optional<Burst> _burst(int b, double t, art::Vec2 c, double reach);

}  // namespace Bazaar
