/*
 * Lowers a wanted frame cap to what the device has shown it can hold, then passes it on as a
 * script line for a web page or as a display cap elsewhere. The watching side averages frame times
 * and sets a latch after more than two seconds of slowness. It applies nothing itself, so the
 * lower rate takes effect at the next cap request, and nothing here clears a latch.
 */
#include "game/frame_rate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

constexpr double SLOW_FOR_S = 2.0;
constexpr double WEB_SLOW_FRAME_S = 0.025;
constexpr double FAST_SCREEN_HZ = 65.0;

}  // namespace

std::string page_frame_script(int fps) {
    char text[64];
    std::snprintf(text, sizeof text, "window.zvFrameMs = %.3f", 1000.0 / fps);
    return text;
}

void FrameRate::cap(int fps, Display* display) {
    if (fps <= 0) return;
    if (_web)
        fps = std::min(fps, _web_slow ? 30 : 60);
    else if (_app_slow)
        fps = std::min(fps, 60);
    if (fps == _fps_cap) return;
    _fps_cap = fps;
    if (!display) return;
    if (_web) {
        display->run_page_script(page_frame_script(fps));
        return;
    }
    const double reported = display->refresh_hz();
    _hz = std::isfinite(reported) && reported > 20.0 ? reported : 60.0;
    // A cap within 1 Hz of the screen's rate is lifted: 60 becomes 0 on a 59.94 Hz screen but
    // stays 60 on a 120 Hz one.
    display->set_frame_cap(fps >= _hz - 1.0 ? 0 : fps);
}

void FrameRate::watch(double delta, Display* display) {
    if (!std::isfinite(delta) || delta < 0.0) return;
    if (_web) {
        if (_web_slow || _fps_cap < 60) return;
        _web_ft += (delta - _web_ft) * 0.1;
        _web_slow_t = _web_ft > WEB_SLOW_FRAME_S ? _web_slow_t + delta : 0.0;
        if (_web_slow_t > SLOW_FOR_S) _web_slow = true;
        return;
    }
    if (_app_slow || !(_hz > FAST_SCREEN_HZ) || _fps_cap < _hz - 1.0) return;
    _app_ft += (delta - _app_ft) * 0.1;
    // At 120 Hz the limit is about 10.4 ms; a single average at or under it restarts the count.
    _app_slow_t = _app_ft > 1.25 / _hz ? _app_slow_t + delta : 0.0;
    if (_app_slow_t > SLOW_FOR_S) {
        _app_slow = true;
        if (display) {
            char line[128];
            std::snprintf(line, sizeof line,
                          "frames: this phone keeps 60 a second (it couldn't hold its screen's %d)",
                          static_cast<int>(std::lround(_hz)));
            display->log(line);
        }
    }
}

}  // namespace game
