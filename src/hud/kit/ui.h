#pragma once
// The immediate-mode toolkit's one context: the canvas being drawn, the transform record, the tap
// areas of the frame, press springs and knobs, the clocks every control reads, the fonts and the
// drawing caches. Controls and painters are free functions over it, called in draw order each
// redraw. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "hud/kit/art_source.h"
#include "hud/kit/caches.h"
#include "hud/kit/fonts.h"
#include "platform/render/canvas_item.h"
#include "platform/render/render_target.h"

namespace hud {

using render::Color;
using render::Rect2;
using render::Vec2;

// A control's hit rectangle with its action name, registered while drawing. "-" swallows taps.
struct TapArea {
    Rect2 r;
    std::string name;
    bool modal = false;  // r is still in the open card or page frame's units
    bool dock = false;   // the area belongs to the tab dock
};

struct Press {
    double depth = 0.0;
    double vel = 0.0;
};

// The last fit of a string to a width.
struct Fitted {
    std::string s;
    int size = 0;
    double width = 0.0;
    Face font = Face::SANS;
};

inline constexpr double NO_OFFSET = std::numeric_limits<double>::infinity();

struct Ui {
    // Where primitives draw: the HUD, its top layer, or an off-screen picture while baking.
    render::CanvasItem* cv = nullptr;
    render::CanvasItem* main = nullptr;  // the HUD's own canvas
    render::Scene* scene = nullptr;      // holds the off-screen pictures; none: everything is drawn live
    Vec2 screen{1080, 2340};             // the canvas in design points
    float window_px = 1080;              // the window's width in device pixels

    // Frame state every screen shares.
    std::string screen_name = "home";
    std::string nav = "play";
    double screen_t = 9.0;
    double art_t = 0.0;      // the ambient animation clock
    bool home_card = false;  // the open screen is a card over the lobby
    std::vector<TapArea> buttons;
    std::string down;
    std::map<std::string, Press, std::less<>> press;
    std::map<std::string, double, std::less<>> knobs, knob_to;
    Vec2 xf_c;
    float xf_s = 1;
    Rect2 card_screen;
    double card_dy = 0.0;
    double leave_y = 0.0;
    double fade = 1.0;
    Rect2 page_rect;
    double swipe_x = 0.0;
    double draw_off = NO_OFFSET;
    double page_scroll = 0.0;
    double scroll_max = 0.0;
    double page_zoom = 1.0;
    Color pill_text = Color::rgb8(0x7A, 0x42, 0x08);
    std::int64_t tile_fee = 0;

    // Text.
    Fonts fonts;
    Fitted fitted;
    bool edge = false;
    bool text_check = false;
    bool screen_space = false;
    std::set<std::string> text_seen;
    std::function<void(const std::string&)> report;  // the text-fit check's printed lines

    // The transform record.
    Vec2 xo;
    float xs = 1;
    render::CanvasItem* xcv = nullptr;
    Vec2 xb_o;
    float xb_s = 1;
    Rect2 vis;
    bool baking = false;

    // Clocks of the caches.
    std::int64_t frame = 0;  // frames drawn
    std::int64_t now_ms = 0;

    // Caches.
    std::unordered_map<std::string, std::pair<std::int64_t, std::any>> memos;
    std::function<void()> on_memos_clear;
    PointsMemo pts_memo;
    Plates plates;
    Layers layers;
    std::unordered_map<std::string, render::StyleBox> styles;
    ArtCache art;
    render::Texture glow_tex, grain_tex;
};

}  // namespace hud
