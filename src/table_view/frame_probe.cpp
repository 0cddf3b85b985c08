/*
 * Gathers frame times into two independent buffers: a sliding window for the on-screen counter and
 * a batch for the debug log. Each call to probe() adds one frame and reports whether the text
 * changed or a log line is due.
 */
#include "table_view/frame_probe.h"

#include <algorithm>
#include <cstdio>

namespace table_view {

FrameProbe::Result FrameProbe::probe(const Frame& f) {
    Result r;
    const double ms = f.delta * 1000.0;
    if (show_fps) {
        _fps_ms.push_back(ms);
        if (_fps_ms.size() > WINDOW) _fps_ms.erase(_fps_ms.begin());
        if (++_frames % EVERY == 0) {
            // Sorts a copy, because _fps_ms must stay in arrival order for the oldest time to be
            // dropped first. At the first text n is 30, so the figures are entries 15 and 28 of
            // the sorted times.
            std::vector<double> w = _fps_ms;
            std::sort(w.begin(), w.end());
            const size_t n = w.size();
            char line[256];
            std::snprintf(line, sizeof line, "%s · %d fps · %.1f ms, slowest %.1f · %d draws",
                          f.screen.c_str(), f.fps, w[n / 2],
                          w[std::min(n - 1, static_cast<size_t>(0.95 * n))], f.draws);
            if (fps_text != line) {
                fps_text = line;
                r.repaint = true;
            }
        }
    }
    if (debug) {
        _probe_ms.push_back(ms);
        _probe_t += f.delta;
        if (_probe_t >= LOG_S) {
            // Sorting in place is fine here, as the batch is cleared once logged.
            std::sort(_probe_ms.begin(), _probe_ms.end());
            const size_t n = _probe_ms.size();
            char line[256];
            std::snprintf(line, sizeof line,
                          "frames: %.1f drawn a second · frame %.1f ms (p50) %.1f ms (p95) · %s",
                          static_cast<double>(f.drawn_frames - _probe_frames) / _probe_t,
                          _probe_ms[static_cast<size_t>(0.5 * n)],
                          _probe_ms[std::min(n - 1, static_cast<size_t>(0.95 * n))], f.mode.c_str());
            r.log = line;
            _probe_frames = f.drawn_frames;
            _probe_t = 0;
            _probe_ms.clear();
        }
    }
    return r;
}

}  // namespace table_view
