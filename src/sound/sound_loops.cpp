// The looping sounds: the precision drone, the victory music, the search loop, and the two slide
// players on the "Friction" bus whose level, pitch and low-pass follow the board.
#include <algorithm>
#include <cmath>

#include "sound/sfx_player.h"
#include "sound/timbre.h"

namespace sound {

namespace {

// The surface's low-pass cutoff factor and level, by material; others as wood.
struct SlideRow {
    std::string_view surface;
    double cutoff = 1.0;
    double db = 0.0;
};
constexpr SlideRow SLIDE[] = {{"wood", 1.0, 0.0},
                              {"lacquer", 0.95, -1.0},
                              {"stone", 0.92, -1.5},
                              {"silver", 0.9, -2.0},
                              {"cloth", 0.6, -2.5}};

// An unknown surface gets the first row, so wood has to stay first.
const SlideRow& slide_row(std::string_view surface) {
    for (const SlideRow& r : SLIDE)
        if (r.surface == surface) return r;
    return SLIDE[0];
}

// Exponential smoothing that does not depend on the step length: two steps of dt / 2 land where
// one of dt does. With rate 40 and dt 0.016 it covers 1 - exp(-0.64), about 47% of the distance.
double approach(double level, double target, double rate, double dt) {
    return level + (target - level) * (1.0 - std::exp(-rate * dt));
}

constexpr double FRICTION_HZ = 7000.0;
constexpr double QUIET_LEVEL = 0.004;  // a slide below this is stopped

}  // namespace

void SfxPlayer::_loop_off(int voice, double secs, Ease ease) {
    if (_mix->playing(voice)) _mix->fade(voice, -50.0, secs, ease, true);
}

void SfxPlayer::victory(bool on) {
    // Repeating the current state does nothing, so the music is not restarted. A request to start
    // while muted leaves the flag off, so a later one can still succeed.
    if (on == _victory_on || (on && _muted)) return;
    // The flag follows only a loop that can sound.
    if (!_victory_take) return;
    _victory_on = on;
    const int v = loop_voice("victory");
    if (on) {
        _mix->start(v, *_victory_take, 0.0, -40.0, 1.0, MASTER_BUS);
        _mix->fade(v, VICTORY_DB, 1.2, Ease::SINE, false);
    } else {
        _loop_off(v, 0.9, Ease::SINE);
    }
}

void SfxPlayer::scan(bool on) {
    if (!_scan_take) return;
    const int v = loop_voice("scan");
    // No flag is kept here: a repeated call only renews the fade, and a voice already playing is
    // not started again. Asking for the loop while muted fades it out.
    if (on && !_muted) {
        if (!_mix->playing(v)) _mix->start(v, *_scan_take, 0.0, -40.0, 1.0, MASTER_BUS);
        _mix->fade(v, -20.0, 0.35, Ease::LINEAR, false);
    } else {
        _loop_off(v, 0.4, Ease::LINEAR);
    }
}

void SfxPlayer::_drone_step(double dt) {
    // Rises with a time constant of 0.4 s and falls with one of 0.25 s.
    const double rate = _drone_target > _drone_level ? 2.5 : 4.0;
    _drone_level = approach(_drone_level, _drone_target, rate, dt);
    const int v = loop_voice("drone");
    // The level is smoothed before this test, so it keeps following its target while muted. The
    // 0.01 floor (-40 dB) also keeps zero out of the logarithm below.
    if (_muted || _drone_level < 0.01 || !_drone_take) {
        if (_mix->playing(v)) _mix->stop(v);
        return;
    }
    const double db = DRONE_DB + 20.0 * std::log10(_drone_level);
    if (!_mix->playing(v))
        _mix->start(v, *_drone_take, _rng.uniform() * static_cast<double>(_drone_take->frames()), db, 1.0,
                    MASTER_BUS);
    else
        _mix->volume(v, db);
}

void SfxPlayer::slide_mats(std::string_view striker, std::string_view coin) {
    _pitch_s = Timbre::slide_pitch(striker);
    _pitch_c = Timbre::slide_pitch(coin);
}

void SfxPlayer::slide_pieces(double striker, double coins) {
    // The largest request since the last _slides_step wins, so several calls within one step do
    // not overwrite each other.
    _slide_s.target = std::max(_slide_s.target, std::clamp(striker, 0.0, 1.0) * SHOT_SLIDE);
    _slide_c.target = std::max(_slide_c.target, std::clamp(coins, 0.0, 1.0) * SHOT_SLIDE);
}

void SfxPlayer::slider(double level) {
    _slider.target = std::max(_slider.target, std::clamp(level, 0.0, 1.0));
}

void SfxPlayer::_slides_step(double dt) {
    for (Smooth* s : {&_slide_s, &_slide_c}) {
        // Fast attack, one release while movement is still reported, and another once nothing is.
        const double rate = s->target > s->level ? 40.0 : s->target > 0.0 ? FRIC_RELEASE : STOP_RELEASE;
        s->level = approach(s->level, s->target, rate, dt);
        // Clearing the target means a slide has to be reported anew for every step, or it dies
        // away.
        s->target = 0.0;
    }
    _slider.level =
        approach(_slider.level, _slider.target, _slider.target > _slider.level ? 18.0 : SLIDE_RELEASE, dt);
    _slider.target = 0.0;
    const double L = std::max(_slide_s.level, _slider.level);
    // The slider's part in the shared voice: slider 0.2 against striker 0.4 gives 0.5, and a
    // slider at least as loud gives 1 once above the 0.001 floor, which prevents division by zero.
    const double share = std::clamp(_slider.level / std::max(L, 0.001), 0.0, 1.0);
    _sound_slide(loop_voice("slide"), L, share, _pitch_s, 0.0);
    _sound_slide(loop_voice("slide_coins"), _slide_c.level, 0.0, _pitch_c * COIN_SLIDE_PITCH, COIN_SLIDE_DB);
    const double cutoff = FRICTION_HZ * slide_row(_surface).cutoff * std::sqrt(_rough);
    // The filter is set only when surface or roughness has changed the cutoff.
    if (cutoff != _cutoff) {
        _cutoff = cutoff;
        _mix->lowpass(_friction, cutoff);
    }
}

void SfxPlayer::_sound_slide(int voice, double level, double share, double pitch_factor, double extra_db) {
    if (_muted || level < QUIET_LEVEL || !_slide_take) {
        if (_mix->playing(voice)) _mix->stop(voice);
        return;
    }
    const SlideRow& row = slide_row(_surface);
    // The surface and roughness terms count fully for a piece but only half at share 1: silver's
    // -2 dB becomes -1 dB. The logarithms need _rough above zero; the level is already at least
    // QUIET_LEVEL.
    const double db = FRICTION_DB + extra_db + 20.0 * std::log10(level) + SLIDER_LIFT * share +
                      (row.db + 36.0 * std::log10(_rough)) * (1.0 - 0.5 * share);
    const double pitch = (0.9 + 0.16 * level) * pitch_factor * std::pow(_rough, 0.35);
    if (!_mix->playing(voice)) {
        _mix->start(voice, *_slide_take, _rng.uniform() * static_cast<double>(_slide_take->frames()), db,
                    pitch, _friction);
    } else {
        _mix->volume(voice, db);
        _mix->pitch(voice, pitch);
    }
}

}  // namespace sound
