/*
 * Holds frames to a steady grid: started() sets the next due time, and wait_for() tells how far
 * away it is.
 */
#include "platform/window/frame_pacer.h"

namespace window {

double FramePacer::wait_for(double now) {
    if (_fps <= 0 || _next < 0 || now >= _next) return 0;
    return _next - now;
}

void FramePacer::started(double now) {
    if (_fps <= 0) {
        _next = -1;
        return;
    }
    const double step = 1.0 / double(_fps);
    // At 50 fps with a frame due at 1.000, a start at 1.004 makes the next due at 1.020, while a
    // start at 1.030 gives 1.050.
    _next = (_next >= 0 && now >= _next && now - _next < step) ? _next + step : now + step;
}

}  // namespace window
