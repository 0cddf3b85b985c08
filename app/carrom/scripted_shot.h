#pragma once
// A shot played from pointer events on a manual clock, a frame of 1/60 s at a time. The page plays
// it from the browser's events and prints each one; a native replay of those lines reaches the same
// board, bit for bit, since the engine is the same code.
#include <optional>
#include <string>
#include <string_view>

#include "carrom/match_session.h"
#include "platform/loop/clock.h"

namespace app {

// The session of a scripted table: the classic way, seed 1, no title card, in a window of win
// pixels; the same as the desktop's headless scenes.
SessionSetup scripted_setup(render::Vec2 win, const std::string& shader_dir);

class ScriptedShot {
  public:
    ScriptedShot(MatchSession& session, platform::ManualClock& clock);

    // A pointer event in logical points: 16 ms of the clock, the event, then a frame of 16 ms, as a
    // script's mouse does.
    void touch(window::InputEvent::Kind kind, render::Vec2 at);
    // One frame while a shot runs; false when none does (not shot yet, or resolved).
    bool step();
    bool resolved() const { return _resolved; }
    // The board's hash once the shot resolved.
    const std::string& board_hash() const { return _hash; }

    // "down", "move" or "up" and the point as exact hex reals: the line a page prints per event.
    static std::string line(window::InputEvent::Kind kind, render::Vec2 at);
    struct Event {
        window::InputEvent::Kind kind;
        render::Vec2 at;
    };
    static std::optional<Event> parse(std::string_view line);

  private:
    MatchSession& _session;
    platform::ManualClock& _clock;
    bool _resolved = false;
    int _frames = 0;
    std::string _hash;
};

}  // namespace app
