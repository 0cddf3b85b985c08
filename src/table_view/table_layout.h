#pragma once
// The match screen's layout for any window: the opponent's strip on top, the square board, the
// striker slider below it and the foot row, plus the pixel sizes of the table's off-screen pictures.
#include <array>

#include "platform/render/geometry.h"
#include "table_view/board_xform.h"

namespace table_view {

// Heights in points that a match screen needs besides the board, normal and compact.
inline constexpr double PLAY_FIXED = 300 + 16 + 56 + 24 + 64 + 160 + 30 + 132 + 10;
inline constexpr double PLAY_FIXED_C = 204 + 8 + 48 + 16 + 28 + 120 + 62 + 132 + 10;
inline constexpr double BLOCK_H = 300;
inline constexpr double BLOCK_C = 204;
inline constexpr double SLIDE_UP = 64;
inline constexpr double SLIDER_H = 160;
inline constexpr double POW_H = 96;
inline constexpr double POW_W = 226;
inline constexpr double CTRL_S = 132;
inline constexpr double TABLE_PAD = 140.0;  // board units kept around the board for its drop shadow
// The largest side of an off-screen picture; a denser display draws the table's pictures at this
// size and lets the screen scale them.
inline constexpr int MAX_PICTURE = 4096;
// The smallest board drawn, in points, so that a minimised or very short window still lays out.
inline constexpr double MIN_SIZE = 104.0;

enum class Build { DESKTOP, MOBILE, WEB };

struct LayoutInput {
    render::Vec2 screen{1080, 2340};  // canvas size, points
    render::Vec2 win{1080, 2340};     // window size, physical pixels
    Build build = Build::DESKTOP;
    // Mobile only: the safe area's top and bottom edges in window pixels; 0 height means none.
    double safe_top = 0, safe_bottom = 0;
    double dpi = 0;           // the screen's dots per inch; 0 when unknown
    double scale_factor = 1;  // desktop: the screen's scale factor
    double pocket_r = 43.2;   // board units
    bool flip = false;
};

// What the HUD reads of the match screen.
struct PlayLayout {
    bool compact = false;
    double top = 24;
    double block_h = BLOCK_H;
    std::array<render::Rect2, 2> pow{};  // guided aim, then the contact ring
    render::Rect2 chat, menu;
};

struct TableLayout {
    render::Vec2 screen;
    double ppc = 1;  // physical pixels per point
    double top = 24, bottom = 24;
    double dp = 1;  // dp per point
    double size = 0;
    BoardXform xf;  // origin, k, flip
    double y0 = 0, strip_h = 56;
    render::Rect2 board;    // the drawn board, frame included
    render::Rect2 surface;  // the playing surface on screen, for the clip under the pieces
    render::Rect2 slider_rect, their_slider_rect;
    double foot_y = 0;
    PlayLayout play;
    // Off-screen pictures, physical pixels.
    int board_px = 1;     // the board picture's side
    int table_mp = 0;     // shadow margin around it in the table picture
    int table_px = 1;     // the table picture's side
    double table_bs = 1;  // table picture pixels per point
    int venue_w = 1, venue_h = 1;
    double venue_ppc = 1;  // venue picture pixels per point
    render::Rect2 spot;    // the spotlight's rectangle
    int lamp_px = 8;
    double lamp_k = 8.0 / SPAN;  // lamp picture pixels per board unit
};

TableLayout layout_table(const LayoutInput& in);

}  // namespace table_view
