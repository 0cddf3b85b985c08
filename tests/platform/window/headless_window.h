#pragma once

#include "platform/window/window.h"

// One headless window for the whole test program, never closed: the GL driver leaks a little
// each time a context is destroyed, which LeakSanitizer would lay at the tests' door.
inline window::Window* headless_window() {
    static window::Window* const win = [] {
        window::WindowOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 1170;
        return window::Window::open(o).release();
    }();
    return win;
}
