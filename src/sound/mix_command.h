#pragma once
// What the main thread tells the mixer, one plain record a change, carried over a lock-free queue to
// the audio thread, where the mixer applies it at the start of its next mix.
#include <array>
#include <cstdint>

#include "sound/take.h"

namespace sound {

enum class Ease : std::uint8_t { LINEAR, SINE };

struct MixCommand {
    enum class Op : std::uint8_t { START, STOP, VOLUME, PITCH, FADE, ADD_BUS, EQ, LOWPASS, LIMITER };

    Op op = Op::STOP;
    int target = 0;            // the voice, or the bus of ADD_BUS, EQ, LOWPASS and LIMITER
    std::uint32_t serial = 0;  // START: the play's number, reported back when it ends
    const Take* take = nullptr;
    double pos = 0.0;    // START: frames into the take
    double pitch = 1.0;  // START, PITCH
    double db = 0.0;     // START, VOLUME, FADE: the level; LIMITER: the lift
    double secs = 0.0;   // FADE: how long
    Ease ease = Ease::LINEAR;
    bool stop_after = false;     // FADE: the voice stops when the fade ends
    int bus = 0;                 // START: the voice's bus; ADD_BUS: the bus it sends to
    std::array<double, 6> eq{};  // EQ: the band gains, dB
    double hz = 0.0;             // LOWPASS: the cutoff
    double ceiling_db = 0.0;     // LIMITER
};

}  // namespace sound
