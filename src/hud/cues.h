#pragma once
// The interface sounds the HUD asks for, over the sound player: screen sounds, the card's air, the
// matchmaking scan loop, tab and slide ticks. It counts what it asked for, so that a tap can tell
// whether handling it already made a sound.
#include <string_view>

#include "sound/sfx.h"

namespace hud {

class Cues {
  public:
    explicit Cues(sound::Sfx* sfx = nullptr) : _sfx(sfx) {}
    void set_player(sound::Sfx* sfx) { _sfx = sfx; }

    // "ui_open" or "ui_close".
    void screen(std::string_view kind);
    // The swish of a card coming in, at a playback speed.
    void air(double speed);
    void scan(bool on);
    void ui(std::string_view kind, double pitch = 1.0);
    void play(std::string_view kind, double db, double pitch = 1.0, int gap_ms = 0);
    int count() const { return _count; }

  private:
    sound::Sfx* _sfx;
    int _count = 0;
};

}  // namespace hud
