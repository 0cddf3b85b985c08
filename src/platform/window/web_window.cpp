// The page's window: the canvas "#canvas" with a WebGL 2 context, its input through emscripten's
// html5 callbacks. The browser owns the loop, so waiting does nothing; the page's frames come from
// requestAnimationFrame. The canvas is sized in device pixels to its CSS box on every resize.
#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <cmath>
#include <string_view>

#include "platform/window/window.h"

namespace window {

namespace {
constexpr const char* CANVAS = "#canvas";

// Events arrive from the browser between frames and wait here for the next poll; there is one
// canvas on the page.
struct PageInput {
    std::vector<InputEvent> pending;
    Window* win = nullptr;
    int width = 0, height = 0;  // the drawing buffer, device pixels
    double css_w = 0, css_h = 0;
};
PageInput page;

void fit_canvas() {
    emscripten_get_element_css_size(CANVAS, &page.css_w, &page.css_h);
    const double ratio = emscripten_get_device_pixel_ratio();
    page.width = int(std::lround(page.css_w * ratio));
    page.height = int(std::lround(page.css_h * ratio));
    emscripten_set_canvas_element_size(CANVAS, page.width, page.height);
}

void push(const std::optional<InputEvent>& e) {
    if (e) page.pending.push_back(*e);
}
}  // namespace

// The page's side of the window: the browser's callbacks reach the window's private tracker here.
struct WebWindowEvents {
    static render::Vec2 at(double css_x, double css_y) {
        return page.win->_to_logical(float(css_x), float(css_y));
    }

    static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void*) {
        if (!page.win) return EM_FALSE;
        const render::Vec2 p = at(e->targetX, e->targetY);
        TouchTracker& t = page.win->_touch;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0)
            push(t.down(TouchTracker::MOUSE_ID, p));
        else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
            push(t.move(TouchTracker::MOUSE_ID, p));
        else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0)
            push(t.up(TouchTracker::MOUSE_ID, p));
        return EM_TRUE;
    }

    static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void*) {
        if (!page.win) return EM_FALSE;
        TouchTracker& t = page.win->_touch;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& p = e->touches[i];
            if (!p.isChanged) continue;
            const render::Vec2 at_ = at(p.targetX, p.targetY);
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART:
                    push(t.down(p.identifier, at_));
                    break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE:
                    push(t.move(p.identifier, at_));
                    break;
                case EMSCRIPTEN_EVENT_TOUCHEND:
                    push(t.up(p.identifier, at_));
                    break;
                default:
                    push(t.cancel());
                    break;
            }
        }
        // Taken here, a touch makes no mouse events of its own: one gesture, never two.
        return EM_TRUE;
    }

    static EM_BOOL wheel(int, const EmscriptenWheelEvent* e, void*) {
        if (!page.win) return EM_FALSE;
        // The browser's +y is toward the user; the game's is away.
        const float steps = e->deltaY > 0 ? -1.0f : e->deltaY < 0 ? 1.0f : 0.0f;
        page.pending.push_back({InputEvent::WHEEL, page.win->_touch.position(), {0.0f, steps}});
        return EM_TRUE;
    }

    static EM_BOOL key(int, const EmscriptenKeyboardEvent* e, void*) {
        if (!page.win || e->repeat || std::string_view(e->key) != "Escape") return EM_FALSE;
        page.pending.push_back({InputEvent::BACK, {}, {}});
        return EM_TRUE;
    }

    static EM_BOOL focus(int type, const EmscriptenFocusEvent*, void*) {
        if (!page.win) return EM_FALSE;
        const bool gained = type == EMSCRIPTEN_EVENT_FOCUS;
        if (!gained) push(page.win->_touch.cancel());
        page.win->_focused = gained;
        page.pending.push_back({gained ? InputEvent::FOCUS_GAINED : InputEvent::FOCUS_LOST, {}, {}});
        return EM_FALSE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
        if (!page.win) return EM_FALSE;
        if (e->hidden) push(page.win->_touch.cancel());
        push(page.win->_hide(e->hidden != 0));
        return EM_FALSE;
    }

    static EM_BOOL resize(int, const EmscriptenUiEvent*, void*) {
        if (!page.win) return EM_FALSE;
        fit_canvas();
        page.pending.push_back({InputEvent::RESIZED, {}, {}});
        return EM_FALSE;
    }
};

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string* error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.stencil = EM_TRUE;
    attrs.antialias = EM_FALSE;
    // Opaque, as a desktop window is: what the frame leaves in alpha must not show the page through.
    attrs.alpha = EM_FALSE;
    // Screenshots read the drawing buffer after the frame was handed to the page.
    attrs.preserveDrawingBuffer = EM_TRUE;
    fit_canvas();
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context(CANVAS, &attrs);
    if (gl <= 0) {
        if (error) *error = "no WebGL 2 context on the canvas";
        return nullptr;
    }
    emscripten_webgl_make_context_current(gl);
    std::unique_ptr<Window> w(new Window());
    w->_context = reinterpret_cast<void*>(gl);
    w->_window = &page;
    // The page's size is the browser's to choose: the options' size and headlessness do not apply.
    w->_headless = o.headless;
    page.win = w.get();
    using E = WebWindowEvents;
    emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, E::mouse);
    // Moves and the release are followed outside the canvas too, as a desktop window captures them.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, E::mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, E::mouse);
    emscripten_set_touchstart_callback(CANVAS, nullptr, EM_TRUE, E::touch);
    emscripten_set_touchmove_callback(CANVAS, nullptr, EM_TRUE, E::touch);
    emscripten_set_touchend_callback(CANVAS, nullptr, EM_TRUE, E::touch);
    emscripten_set_touchcancel_callback(CANVAS, nullptr, EM_TRUE, E::touch);
    emscripten_set_wheel_callback(CANVAS, nullptr, EM_TRUE, E::wheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, E::key);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, E::focus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, E::focus);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, E::visibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, E::resize);
    return w;
}

Window::~Window() {
    if (page.win == this) page.win = nullptr;
    if (_context)
        emscripten_webgl_destroy_context(reinterpret_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
}

int Window::pixel_width() const {
    return static_cast<const PageInput*>(_window)->width;
}

int Window::pixel_height() const {
    return static_cast<const PageInput*>(_window)->height;
}

std::string Window::gl_version() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " / " + (r ? r : "?");
}

render::Vec2 Window::_to_logical(float x, float y) const {
    // Pointer positions come in CSS pixels; the drawing buffer has the device's pixels.
    const float kx = page.css_w > 0 ? float(pixel_width()) / float(page.css_w) : 1.0f;
    const float ky = page.css_h > 0 ? float(pixel_height()) / float(page.css_h) : 1.0f;
    return layout().to_logical({x * kx, y * ky});
}

std::vector<InputEvent> Window::poll() {
    std::vector<InputEvent> out;
    out.swap(page.pending);
    return out;
}

std::optional<InputEvent> Window::_hide(bool hidden) {
    if (hidden == _hidden) return std::nullopt;
    _hidden = hidden;
    return InputEvent{hidden ? InputEvent::HIDDEN : InputEvent::SHOWN, {}, {}};
}

void Window::wait_event(int) {}

void Window::wait_frame() {}

// The browser shows the drawing buffer when the frame's callback returns.
void Window::present() {}

}  // namespace window
