#pragma once

#include <cstdint>

#include "platform/render/geometry.h"

namespace window {

// Input in logical points. One touch is tracked at a time: TOUCH_* events belong to it.
struct InputEvent {
    enum Kind {
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        TOUCH_CANCEL,  // the gesture ended without a release (focus lost, window closed)
        WHEEL,         // delta: scroll steps, +y away from the user
        BACK,          // the back request (Escape on desktop)
        FOCUS_LOST,
        FOCUS_GAINED,
        HIDDEN,  // the window was minimised or hidden; on a desktop that is the app going away
        SHOWN,   // it shows again
        RESIZED,
        QUIT,
    };
    Kind kind = QUIT;
    render::Vec2 pos;
    render::Vec2 delta;
};

}  // namespace window
