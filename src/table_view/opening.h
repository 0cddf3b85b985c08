#pragma once
// The desktop title card: the emblem on black lights up, holds while the game gets ready (three
// quick frames in a row, or at most 2.5 s), sweeps a shine across and fades away. It lies above
// every other layer and is gone for good once faded.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas_item.h"
#include "table_view/shader_lib.h"
#include "table_view/table_layout.h"

namespace table_view {

class Opening {
  public:
    static constexpr std::string_view SPLASH = "assets/icon/splash-1152.png";
    static constexpr render::Color NIGHT = render::BLACK;
    static constexpr double LIGHT = 0.4;      // s: fully lit
    static constexpr double HOLD_MIN = 0.45;  // s
    static constexpr double HOLD_MAX = 2.5;   // s
    static constexpr double QUICK = 0.04;     // s: a frame at most this long is quick
    static constexpr int QUICK_N = 3;         // quick frames in a row tell that the game is ready
    static constexpr double SHINE = 0.35;     // s
    static constexpr double OPEN = 0.25;      // s: the fade
    static constexpr double PRESS_AFTER = 0.15;
    static constexpr int DEPTH = 100;

    // Whether a build shows the card: desktop only, unless started with "--script"; VM_OPENING "1"
    // shows it all the same.
    static bool wanted(Build build, const std::vector<std::string>& args, std::string_view vm_opening);

    // Builds the card under parent. splash may be invalid: the shader then draws a plain emblem.
    // screen: the visible screen in points; win: the window in pixels.
    Opening(render::CanvasItem& parent, ShaderLib& lib, render::Texture splash, render::Vec2 screen,
            render::Vec2 win);
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    // A press of a finger or a mouse button; true when the card takes it.
    bool press();
    // One frame; false once the card has faded out (then log_line() tells how it went).
    bool step(double delta, bool animated);
    bool gone() const { return _gone; }
    std::string log_line() const;

    double t = 0;
    int quick = 0;
    double ready_at = -1, end_at = -1;
    double lit = 0, sweep = -1, fade = 1;

  private:
    render::CanvasItem& _parent;
    render::CanvasItem* _layer = nullptr;
    render::CanvasItem* _bg = nullptr;
    render::CanvasItem* _emblem = nullptr;
    std::shared_ptr<render::Material> _mat;
    render::Vec2 _centre;
    float _base_scale = 1;
    bool _gone = false;
};

}  // namespace table_view
