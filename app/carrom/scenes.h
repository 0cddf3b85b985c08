#pragma once
// Set tables reached through the real game on a manual clock, for pictures and scripted sessions.
#include <string>
#include <vector>

#include "carrom/match_session.h"
#include "platform/loop/clock.h"

namespace app {

// Plays frames of dt seconds for secs seconds of the manual clock, waiting for the computer's plans
// so a run never depends on the worker's speed.
void advance(MatchSession& session, platform::ManualClock& clock, double secs, double dt = 1.0 / 60.0);

// One mouse event at a point, after ms of the manual clock.
void mouse(MatchSession& session, platform::ManualClock& clock, window::InputEvent::Kind kind,
           render::Vec2 at, double ms = 16.0);

// The striker's centre on screen, points.
render::Vec2 striker_on_screen(MatchSession& session);

// The finger's path of a pull from the striker's centre, down and a little to the left.
std::vector<render::Vec2> pull_path(render::Vec2 from, int steps = 16);

// Brings about "intro" (the versus intro under way), "rack" (the opening rack on the player's turn
// once the intro is over), "break" (a full-power break from the middle, a coin going down), "aim"
// (the player pulling back, the guide shown), "pause" and "pause-staked" (the pause card, the
// second in a game for gold), "settings" (opened from the pause card), "replay" (the best shot
// shown again), "over" (the game-over card), "reveal" (a rank-up over it) or "home" (the home card
// after leaving); false when the game never reached it.
bool play_scene(MatchSession& session, platform::ManualClock& clock, const std::string& name);

}  // namespace app
