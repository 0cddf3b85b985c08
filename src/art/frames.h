#pragma once
// Frames: the avatar-frame looks drawn around a player's rounded-square avatar. A look with a painted
// picture is placed so that the picture's transparent window fits the avatar, then lit and animated;
// without its picture one of the procedural painters draws it. The window polygon is traced once per
// look from the picture's transparency, so the avatar's photo can be clipped to the frame's own
// opening. Pictures are looked up only for the catalogue's frame ids. Main thread only.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "art/paint.h"

namespace Frames {

using art::Vec2;
using render::Rect2;

// Where a frame picture's window lies and where its ornament's bright spots are, as fractions of
// the picture's width and height.
struct FrameArtRow {
    std::string_view id;
    std::array<double, 4> win{};  // x0, y0, x1, y1
    int glints = 0;               // how many bright spots ring the window

    bool empty() const { return id.empty(); }
};
extern const std::array<FrameArtRow, 20> META;

// 72 points, one per 5 degrees clockwise from +x, in canvas coordinates; empty for none.
using FrameWindow = std::vector<Vec2>;
inline constexpr int WINDOW_RAYS = 72;
inline constexpr double REACH = 1.8;  // in r, beyond which a placed picture is pulled in

// Draws the look around the avatar box; t the caller's animation clock in seconds. Nothing for
// "plain", the empty id or any id outside the catalogue.
void draw(render::CanvasItem& ci, std::string_view look, Rect2 box, double rad, double t);
FrameWindow window_pts(std::string_view look, Rect2 box);
// The rectangle the whole picture is drawn in; needs the look's row.
Rect2 placed(std::string_view look, const render::Texture& picture, Rect2 box);
// The look's picture, loaded once; null when missing or for an id that is not a frame of the catalogue.
const render::Texture* art(std::string_view look);
const FrameArtRow& meta(std::string_view look);
// The i-th bright spot of the row, as fractions of the picture.
Vec2 glint(const FrameArtRow& row, int i);
// Forgets the pictures, their misses, the traced windows and the brightness.
void release();

// The window traced from a picture's transparency, as fractions of its size; empty when its pixels
// cannot be read.
std::vector<Vec2> _window_shape(const render::Texture& picture, const FrameArtRow& row);
// The picture's brightness 0.3..1, 0.8 when it cannot tell.
double _lum_of(const render::Texture& picture);
// The picture drawn lit and animated.
void _draw_art(render::CanvasItem& ci, std::string_view look, const render::Texture& picture, Rect2 box,
               double rad, double r, double t);
// The procedural painter of the look; false for a look without one.
bool _paint(render::CanvasItem& ci, std::string_view look, Rect2 box, double rad, double r, double t);

}  // namespace Frames
