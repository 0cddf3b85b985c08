#pragma once
// The frame counter the HUD shows at its top left, and in debug builds a log line of frame times
// every 5 seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace table_view {

class FrameProbe {
  public:
    static constexpr size_t WINDOW = 120;  // frame times kept for the counter
    static constexpr int EVERY = 30;       // frames between two counter texts
    static constexpr double LOG_S = 5.0;

    struct Frame {
        double delta = 0;          // s
        std::string screen;        // the screen's name, "home/<tab>" on the home screen
        int fps = 0;               // the platform's frames per second
        int draws = 0;             // draw calls of the frame
        int64_t drawn_frames = 0;  // frames the platform has drawn so far
        std::string mode;          // AIM, SHOT, CPU_TURN or OVER
    };
    struct Result {
        bool repaint = false;            // the counter's text changed
        std::optional<std::string> log;  // the debug line, when due
    };

    Result probe(const Frame& f);

    bool show_fps = false;
    bool debug = false;
    std::string fps_text;

  private:
    std::vector<double> _fps_ms;
    int _frames = 0;
    std::vector<double> _probe_ms;
    double _probe_t = 0;
    int64_t _probe_frames = 0;
};

}  // namespace table_view
