#pragma once
// Every string the HUD draws goes through text: the asked size is enlarged by 1.1 with floors (sans
// never below 23, small capitals never below 20), shrunk back toward the asked size when it would
// overflow its room, and large serif titles get a raised look. fit finds the largest size at which
// a string fits a width and is remembered, so the next text of that string keeps to the room.
#include <string>
#include <string_view>

#include "hud/kit/ui.h"

namespace hud {

inline constexpr double TEXT_SCALE = 1.1;
inline constexpr int TEXT_MIN_SANS = 23;
inline constexpr int TEXT_MIN_CAPS = 20;
inline constexpr int FIT_FLOOR = 14;

using render::Align;

// pos is the left end of the baseline; with width > 0 the string is aligned within pos.x .. + width.
void text(Ui& ui, Face font, Vec2 pos, std::string_view s, int size, Color c, Align align = Align::LEFT,
          float width = -1);
// The same with a dark outline around the letters, for text over pictures.
void text_on(Ui& ui, Face font, Vec2 pos, std::string_view s, int size, Color c, Align align = Align::LEFT,
             float width = -1);
// The size an asked size is drawn at before any shrinking.
int drawn_size(Face font, int size);
// Width and height of s on one line at its drawn size.
Vec2 measure(Ui& ui, Face font, std::string_view s, int size);
// The size to ask for so that s fits width, never below 14; remembered for the next text of s.
int fit(Ui& ui, Face font, std::string_view s, int size, double width);

// A fitted string that may have had to be cut: what to draw and the size to ask for.
struct FitCut {
    std::string s;
    int size = 0;
};
// As fit, but a string still too wide at 14 is cut with an ellipsis so that it fits there.
FitCut fit_cut(Ui& ui, Face font, std::string_view s, int size, double width);
// The string in capitals, for the small-capital labels (ASCII letters; other scripts unchanged).
std::string upper(std::string_view s);
// The string drawn directly at a size, without the rules above (tile labels, small print).
void text_at(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, Color c, Align align = Align::LEFT,
             float width = -1, int outline = 0);

}  // namespace hud
