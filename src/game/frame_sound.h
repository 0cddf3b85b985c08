#pragma once
// The sound calls of the game's frame step: the web page's rest, the precision drone, the striker
// sliding along its baseline, the victory music on and off; then the sound player's own step.
#include <cstdint>

#include "platform/loop/clock.h"
#include "sound/sfx.h"

namespace game {

class Game;

class FrameSound {
  public:
    FrameSound(sound::Sfx& sfx, const platform::Clock& clock) : _sfx(sfx), _clock(clock) {}

    // Once a frame, after the match's own step.
    void step(Game& g, double delta);

  private:
    void _slider(Game& g, double delta);
    void _victory(Game& g);

    sound::Sfx& _sfx;
    const platform::Clock& _clock;
    // The striker's place along its baseline as the last frame saw it, and on which turn.
    double _last_sx = 0.0;
    int _last_turn = -1;
    std::int64_t _last_game = -1;
    bool _measuring = false;
    double _speed = 0.0;
    double _since_move = 0.0;
    std::int64_t _over_at = -1;  // when the game-over screen opened; -1 while it does not show
    bool _victory_asked = false;
};

}  // namespace game
