#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/frame_pacer.h"
#include "platform/window/input.h"
#include "platform/window/logical_screen.h"
#include "platform/window/touch_tracker.h"

namespace window {

struct WindowOptions {
    bool headless = false;  // SDL's offscreen driver: a real GL ES context and no display
    // Window size in pixels; 0 picks a portrait size: half the logical screen, shrunk to fit
    // the display's usable height when that is smaller.
    int width = 0;
    int height = 0;
    std::string title = "Carrom";
    bool vsync = true;
};

// An SDL2 window with an OpenGL ES 3.0 context, current on the calling thread.
class Window {
  public:
    // Null, with the reason in error, when SDL, the window or the context cannot be made, or when a
    // window that is not headless has no display to show on.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pending input, translated to logical points.
    std::vector<InputEvent> poll();

    int pixel_width() const;
    int pixel_height() const;
    ScreenLayout layout() const { return layout_screen(pixel_width(), pixel_height()); }
    bool focused() const { return _focused; }
    bool minimised() const { return _minimised; }
    // Minimised or hidden: nothing of it can be seen.
    bool hidden() const { return _hidden; }
    std::string gl_version() const;

    void set_max_fps(int fps) { _pacer.set_max_fps(fps); }
    int max_fps() const { return _pacer.max_fps(); }
    // Sleeps until the next frame is due under the frame-rate cap.
    void wait_frame();
    // Sleeps until an event arrives or ms milliseconds pass, whichever comes first; the event stays
    // for the next poll.
    void wait_event(int ms);
    void present();

  private:
    friend struct WebWindowEvents;  // the page's input callbacks
    Window() = default;
    render::Vec2 _to_logical(float window_x, float window_y) const;
    // The HIDDEN or SHOWN event when the window's visibility changes.
    std::optional<InputEvent> _hide(bool hidden);

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    bool _headless = false;
    bool _focused = true;
    bool _minimised = false;
    bool _hidden = false;
    TouchTracker _touch;
    FramePacer _pacer;
};

}  // namespace window
