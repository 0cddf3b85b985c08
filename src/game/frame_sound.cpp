#include "game/frame_sound.h"

#include <algorithm>
#include <cmath>

#include "content/pieces/strikers.h"
#include "game/game.h"

namespace game {

namespace {

constexpr double SLIDE_MIN = 4.0;     // board units a second below which the striker is at rest
constexpr double SPEED_HOLD = 0.025;  // a measured speed is kept this long while the finger pauses
constexpr std::int64_t VICTORY_AFTER_MS = 2000;

}  // namespace

void FrameSound::step(Game& g, double delta) {
    const bool match = g.screen_name == "play";
    _sfx.rest(g.still() && (!match || g.mode() == Mode::OVER));
    _sfx.drone(match && g.precise_pull ? 1.0 : 0.0);
    _slider(g, delta);
    _victory(g);
    _sfx.step(delta);
}

// The striker moves along its baseline when the player drags it, when it snaps into place, and
// when the computer slides it; a new turn or a new table moves it at once, which is no slide.
void FrameSound::_slider(Game& g, double delta) {
    const bool on = g.s && g.screen_name == "play" && g.mode() != Mode::SHOT;
    if (!on || g.s->turn != _last_turn || g.game_t0 != _last_game) {
        _measuring = on;
        _last_turn = g.s ? g.s->turn : -1;
        _last_game = g.game_t0;
        _last_sx = g.sx;
        _speed = 0.0;
        return;
    }
    if (g.sx != _last_sx && delta > 0.0) {
        _speed = std::abs(g.sx - _last_sx) / delta;
        _since_move = 0.0;
    } else if ((_since_move += delta) > SPEED_HOLD) {
        _speed = 0.0;
    }
    _last_sx = g.sx;
    if (!_measuring || _speed <= SLIDE_MIN) return;
    const double mu = Pieces::striker(g.striker_now).spec.mu;
    _sfx.slider(std::pow(std::clamp(_speed / 700.0, 0.0, 1.0), 0.6) * std::clamp(mu / 0.06, 0.6, 1.2));
}

void FrameSound::_victory(Game& g) {
    if (g.screen_name != "over") {
        _over_at = -1;
        _victory_asked = false;
        _sfx.victory(false);
        return;
    }
    const std::int64_t now = _clock.ticks_ms();
    if (_over_at < 0) _over_at = now;
    if (!_victory_asked && g.over_info.won && now - _over_at >= VICTORY_AFTER_MS) {
        _victory_asked = true;
        _sfx.victory(true);
    }
}

}  // namespace game
