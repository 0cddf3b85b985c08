/*
 * Plays one shot from touches and reports the board it ends on. Touches go through the same mouse
 * helper as the set scenes, and step then runs the shot frame by frame until the game's resolved
 * callback stores the board's hash. line and parse turn an event into text and back without losing
 * precision, so a printed session can be fed in again.
 */
#include "carrom/scripted_shot.h"

#include <cstdio>
#include <cstdlib>

#include "carrom/scenes.h"
#include "platform/window/logical_screen.h"
#include "wire/table_snapshot.h"

namespace app {

namespace {
constexpr double FRAME_S = 1.0 / 60.0;
// A shot that has not resolved after this long never will: the script stops stepping it.
constexpr int MAX_FRAMES = 60 * 60;
}  // namespace

SessionSetup scripted_setup(render::Vec2 win, const std::string& shader_dir) {
    SessionSetup setup;
    setup.way = "classic";
    setup.seed = 1;
    setup.args = {"--script"};
    setup.table.shader_dir = shader_dir;
    setup.table.screen = render::Vec2{window::LOGICAL_W, window::LOGICAL_H};
    setup.table.win = win;
    setup.table.opening = false;
    return setup;
}

// The callback captures this object, so it has to stay at the same address while the game can
// still call it. It takes the place of the handler set on the game before.
ScriptedShot::ScriptedShot(MatchSession& session, platform::ManualClock& clock)
    : _session(session), _clock(clock) {
    session.game().on_resolved = [this](const game::ShotRecord&, const auto&) {
        _resolved = true;
        _hash = wire::state_hash(*_session.game().s);
    };
}

void ScriptedShot::touch(window::InputEvent::Kind kind, render::Vec2 at) {
    mouse(_session, _clock, kind, at);
    _session.frame(0.016);
}

bool ScriptedShot::step() {
    // Frames are counted over the object's life, and only those run here; the frames of touch do
    // not count.
    if (_resolved || _session.game().mode() != game::Mode::SHOT || _frames >= MAX_FRAMES) return false;
    ++_frames;
    advance(_session, _clock, FRAME_S);
    return true;
}

// Any kind other than down and up is written as "move".
std::string ScriptedShot::line(window::InputEvent::Kind kind, render::Vec2 at) {
    const char* name = kind == window::InputEvent::TOUCH_DOWN ? "down"
                       : kind == window::InputEvent::TOUCH_UP ? "up"
                                                              : "move";
    char text[96];
    std::snprintf(text, sizeof text, "%s %a %a", name, double(at.x), double(at.y));
    return text;
}

std::optional<ScriptedShot::Event> ScriptedShot::parse(std::string_view line) {
    char name[8] = {};
    char x[40] = {}, y[40] = {};
    const std::string text(line.substr(0, 120));
    // The widths leave room for each terminator. Text after the third field is not looked at.
    if (std::sscanf(text.c_str(), "%7s %39s %39s", name, x, y) != 3) return std::nullopt;
    const std::string_view n(name);
    window::InputEvent::Kind kind;
    if (n == "down")
        kind = window::InputEvent::TOUCH_DOWN;
    else if (n == "move")
        kind = window::InputEvent::TOUCH_MOVE;
    else if (n == "up")
        kind = window::InputEvent::TOUCH_UP;
    else
        return std::nullopt;
    char* end_x = nullptr;
    char* end_y = nullptr;
    const double px = std::strtod(x, &end_x), py = std::strtod(y, &end_y);
    // Both numbers must be used up to their last character, so "12px" is refused.
    if (*end_x || *end_y) return std::nullopt;
    return Event{kind, {float(px), float(py)}};
}

}  // namespace app
