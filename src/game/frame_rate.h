#pragma once
// How often frames are drawn: the cap chosen from what moves, and the latches that hold a slow web
// page at 30 frames a second and a phone that cannot keep its fast screen's rate at 60.
#include <string>
#include <string_view>

namespace game {

// What the platform tells of its display and does with the frame cap.
class Display {
  public:
    virtual ~Display() = default;
    // As the platform reports it; 20 Hz or less means it does not know.
    virtual double refresh_hz() const = 0;
    // 0 removes the cap: frames follow the display.
    virtual void set_frame_cap(int fps) = 0;
    // Web builds: runs a line of the page's script.
    virtual void run_page_script(std::string_view script) = 0;
    virtual void log(std::string_view line) = 0;
};

class FrameRate {
  public:
    explicit FrameRate(bool web = false) : _web(web) {}

    // Applies a wanted cap (the slow latches lower it); nothing happens while it equals the last one.
    void cap(int fps, Display* display);
    // One frame's look at the frame time for the slow latches.
    void watch(double delta, Display* display);

    int applied() const { return _fps_cap; }
    double hz() const { return _hz; }
    bool web_slow() const { return _web_slow; }
    bool app_slow() const { return _app_slow; }

  private:
    bool _web = false;
    int _fps_cap = -1;
    double _hz = 60.0;
    bool _web_slow = false;
    double _web_ft = 0.0;
    double _web_slow_t = 0.0;
    bool _app_slow = false;
    double _app_ft = 0.0;
    double _app_slow_t = 0.0;
};

// The script line that paces a web page at fps frames a second.
std::string page_frame_script(int fps);

}  // namespace game
