/*
 * Passes each cue on to the sound player when there is one. Screen sounds, air, ticks and named
 * sounds raise the count even without a player; the scan loop does not touch it.
 */
#include "hud/cues.h"

namespace hud {

namespace {
constexpr double AIR_DB = -14.0;
constexpr double SCAN_DB = -20.0;
}  // namespace

void Cues::screen(std::string_view kind) {
    ++_count;
    if (_sfx) _sfx->ui(kind);
}

void Cues::air(double speed) {
    ++_count;
    if (_sfx) _sfx->play("air", AIR_DB, speed);
}

void Cues::scan(bool on) {
    if (_sfx) _sfx->play(on ? "scan" : "scan_stop", SCAN_DB);
}

void Cues::ui(std::string_view kind, double pitch) {
    ++_count;
    if (_sfx) _sfx->ui(kind, pitch);
}

void Cues::play(std::string_view kind, double db, double pitch, int gap_ms) {
    ++_count;
    if (_sfx) _sfx->play(kind, db, pitch, gap_ms);
}

}  // namespace hud
