#pragma once
// The window's loop around a match. A hidden or minimised window is the app going away: the touch
// is cancelled, the time noted and the match stands still until the window shows again, as a phone
// suspends a hidden app. A frame is neither stepped nor drawn while the game rests and nothing
// changed, so an idle screen costs next to nothing.
#include <chrono>
#include <functional>
#include <vector>

#include "carrom/match_session.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

namespace app {

// True when a frame would change nothing: the game is still, nothing of the table or the HUD
// animates, no turn clock counts down and no timer waits to fire.
bool resting(MatchSession& session);

class MatchLoop {
  public:
    enum class Frame { RAN, RESTED, HIDDEN };

    // draw renders the scene and presents it.
    MatchLoop(MatchSession& session, std::function<void()> draw)
        : _session(session), _draw(std::move(draw)) {}

    // The window's events of one pass; false once the window was closed or the app asked to quit.
    bool events(const std::vector<window::InputEvent>& events);
    // One frame of delta seconds, or none while the window is hidden or the game rests.
    Frame frame(double delta);
    // One pass of the program's loop on its window: the events, a new layout when the window's size
    // changed, a frame timed by the steady clock (or none), then the wait for the next pass; false
    // once the window asked to close.
    bool pass(window::Window& win);

    bool hidden() const { return _hidden; }
    int steps() const { return _steps; }
    int draws() const { return _draws; }

  private:
    MatchSession& _session;
    std::function<void()> _draw;
    bool _hidden = false;
    bool _changed = true;  // input or the window changed since the last frame
    int _steps = 0, _draws = 0;
    int _w = -1, _h = -1;  // the window's pixels at the last layout
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace app
