#pragma once

namespace window {

// Spaces frames at 1 / max_fps seconds. A frame that ran late starts the next interval from
// now instead of trying to catch up with a burst.
class FramePacer {
  public:
    // 0 or less means uncapped.
    void set_max_fps(int fps) { _fps = fps; }
    int max_fps() const { return _fps; }
    // Seconds to wait before the frame that starts at now (seconds on any steady clock).
    double wait_for(double now);
    // Records that a frame started at the given time.
    void started(double now);

  private:
    int _fps = 60;
    double _next = -1;
};

}  // namespace window
