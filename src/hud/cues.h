#pragma once
// The sounds the HUD asks for, over the sound player (which may be absent): screen sounds, the card's
// air, the matchmaking scan loop, interface ticks and named sounds. The count of interface sounds is
// the player's, so that a tap can tell whether handling it already made one.
#include <cstdint>
#include <string_view>

#include "sound/sfx.h"

namespace hud {

class Cues {
  public:
    explicit Cues(sound::Sfx* sfx = nullptr) : _sfx(sfx) {}

    // "ui_open" or "ui_close".
    void screen(std::string_view kind) {
        if (_sfx) _sfx->ui_screen(kind);
    }
    void air(double speed) {
        if (_sfx) _sfx->air(speed);
    }
    void scan(bool on) {
        if (_sfx) _sfx->scan(on);
    }
    void ui(std::string_view kind, double pitch = 1.0) {
        if (_sfx) _sfx->ui(kind, pitch);
    }
    void play(std::string_view kind, double db, double pitch = 1.0, int gap_ms = 0) {
        if (_sfx) _sfx->play(kind, db, pitch, gap_ms);
    }
    std::int64_t count() const { return _sfx ? _sfx->ui_count() : 0; }

  private:
    sound::Sfx* _sfx;
};

}  // namespace hud
