/*
 * Opens an SDL window with an OpenGL ES context, turns SDL events into input in logical points,
 * and paces and shows frames. open makes both handles that the other methods use. poll sends mouse
 * and finger positions through _to_logical into one TouchTracker, so presses from either source
 * take the same path. poll also updates the minimised flag that pixel_width and pixel_height read,
 * so the layout follows a minimise or restore only once poll has run.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace window {

namespace {
SDL_Window* sdl(void* w) {
    return static_cast<SDL_Window*>(w);
}
double now_seconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string* error) {
    // Reads SDL_GetError, so it must be called right after the SDL call that failed, before
    // another one can replace the message.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return std::unique_ptr<Window>();
    };
    // SDL reads this variable when video is initialised, so it must be set before
    // SDL_InitSubSystem; the driver picked then serves every later open as well.
    if (o.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Touches arrive as finger events only, so the mouse and a finger are never one gesture twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Video stays up for the life of the process: quitting it unloads the GL driver, which
    // cannot be loaded again cleanly and leaves its allocations unaccounted for.
    static bool video = false;
    if (!video && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
    video = true;
    // Without a display SDL falls back to a driver that shows nothing; a window asked for is refused
    // rather than run where nobody sees it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (!o.headless && (name == "offscreen" || name == "dummy")) {
        if (error) *error = "no display to open a window on";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->_headless = o.headless;
    // The attributes must be set before the window is created, because SDL chooses the window's
    // pixel format from them at that point.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!o.headless) flags |= SDL_WINDOW_RESIZABLE;
    int width = o.width, height = o.height;
    // One missing side replaces both, so a width given without a height is ignored. With 800
    // usable rows the height is capped at 800 * 9 / 10 = 720; it never drops below 64, and the
    // width follows from the logical aspect ratio, rounded.
    if (width <= 0 || height <= 0) {
        height = int(LOGICAL_H / 2);
        SDL_Rect usable{};
        if (!o.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            height = std::min(height, usable.h * 9 / 10);
        height = std::max(height, 64);
        width = int(float(height) * LOGICAL_W / LOGICAL_H + 0.5f);
    }
    w->_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
    // An early return destroys w, whose destructor frees what was made so far; the error text is
    // built before that.
    if (!w->_window) return fail("window");
    w->_context = SDL_GL_CreateContext(sdl(w->_window));
    if (!w->_context) return fail("OpenGL ES 3.0 context");
    SDL_GL_MakeCurrent(sdl(w->_window), w->_context);
    SDL_GL_SetSwapInterval(o.vsync && !o.headless ? 1 : 0);
    return w;
}

// Either handle can be null when open gave up halfway. The context goes before the window it
// belongs to.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(sdl(_window));
}

// Gives 0 while minimised, whatever SDL reports for the drawable, so layout() is then computed
// from an empty screen.
int Window::pixel_width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
    return _minimised ? 0 : w;
}

int Window::pixel_height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
    return _minimised ? 0 : h;
}

std::string Window::gl_version() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " / " + (r ? r : "?");
}

// In a window 400 units wide with an 800 pixel drawable, kx is 2 and x = 100 becomes pixel 200,
// which the layout then maps to points. A window size of 0 uses a factor of 1 instead of dividing
// by zero.
render::Vec2 Window::_to_logical(float x, float y) const {
    // Mouse positions come in window units; HiDPI drawables have more pixels than that.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl(_window), &ww, &wh);
    const float kx = ww > 0 ? float(pixel_width()) / float(ww) : 1.0f;
    const float ky = wh > 0 ? float(pixel_height()) / float(wh) : 1.0f;
    return layout().to_logical({x * kx, y * ky});
}

// Empties the SDL queue in one call. The flags change during the loop but the caller sees the list
// afterwards: a minimise and a restore in the same call give two RESIZED events, and the size read
// then is the restored one.
std::vector<InputEvent> Window::poll() {
    std::vector<InputEvent> out;
    auto push = [&](const std::optional<InputEvent>& e) {
        if (e) out.push_back(*e);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The gesture is cancelled first, so that any event this yields comes before QUIT
                // in the list.
                push(_touch.cancel());
                out.push_back({InputEvent::QUIT, {}, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    push(_touch.down(TouchTracker::MOUSE_ID,
                                     _to_logical(float(e.button.x), float(e.button.y))));
                break;
            case SDL_MOUSEMOTION:
                push(_touch.move(TouchTracker::MOUSE_ID, _to_logical(float(e.motion.x), float(e.motion.y))));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    push(
                        _touch.up(TouchTracker::MOUSE_ID, _to_logical(float(e.button.x), float(e.button.y))));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are normalised to the window.
                int ww = 0, wh = 0;
                SDL_GetWindowSize(sdl(_window), &ww, &wh);
                // Scaling to window units lets fingers share the mouse's conversion: 0.5 across a
                // 400 unit window is x = 200.
                const render::Vec2 p = _to_logical(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                const int64_t id = int64_t(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    push(_touch.down(id, p));
                else if (e.type == SDL_FINGERMOTION)
                    push(_touch.move(id, p));
                else
                    push(_touch.up(id, p));
                break;
            }
            case SDL_MOUSEWHEEL:
                out.push_back({InputEvent::WHEEL, _touch.position(), {float(e.wheel.x), float(e.wheel.y)}});
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    out.push_back({InputEvent::BACK, {}, {}});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        push(_touch.cancel());
                        _focused = false;
                        out.push_back({InputEvent::FOCUS_LOST, {}, {}});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focused = true;
                        out.push_back({InputEvent::FOCUS_GAINED, {}, {}});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        push(_touch.cancel());
                        out.push_back({InputEvent::RESIZED, {}, {}});
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        _minimised = false;
                        out.push_back({InputEvent::RESIZED, {}, {}});
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        out.push_back({InputEvent::RESIZED, {}, {}});
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return out;
}

void Window::wait_frame() {
    // SDL_Delay takes whole milliseconds, so a wait of 0.0125 s sleeps for 12. The clock is read
    // again afterwards because a sleep can overrun, and the pacer needs the real start.
    const double wait = _pacer.wait_for(now_seconds());
    if (wait > 0) SDL_Delay(Uint32(wait * 1000.0));
    _pacer.started(now_seconds());
}

void Window::present() {
    SDL_GL_SwapWindow(sdl(_window));
}

}  // namespace window
