#pragma once
// The mixer of the audio thread: a fixed set of voices, each playing one take at a fractional rate
// (linear interpolation), with loop points, a level in dB, timed fades and a start offset; and up to
// MAX_BUSES buses, each with optional effects (equaliser, low-pass, limiter) and a send to an
// earlier bus. Bus 0 is the master, whose output is the mix. Everything is allocated when it is
// made, so that applying commands and rendering never allocate. One thread only; what the main
// thread may read (which plays have ended) is published through atomics.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/effects.h"
#include "sound/mix_command.h"

namespace sound {

inline constexpr int MAX_BUSES = 8;
inline constexpr int MASTER_BUS = 0;

class Mixer {
  public:
    Mixer(int voices, int rate);

    void apply(const MixCommand& c);
    // Mixes the next `frames` frames into out.
    void render(float* out, int frames);

    int rate() const { return _rate; }
    int voices() const { return static_cast<int>(_voices.size()); }
    // The serial of the last play of the voice that has ended; 0 before any.
    std::uint32_t finished(int voice) const { return _finished[voice].load(std::memory_order_acquire); }
    std::int64_t frames_rendered() const { return _rendered; }

    // For measurements: the output frame at which each play first gave a sample other than 0.
    struct Onset {
        int voice = 0;
        std::uint32_t serial = 0;
        std::int64_t frame = 0;
    };
    void set_probe(std::vector<Onset>* probe) { _probe = probe; }

  private:
    static constexpr int BLOCK = 256;

    struct Voice {
        const Take* take = nullptr;
        bool on = false;
        bool heard = false;
        std::uint32_t serial = 0;
        int bus = MASTER_BUS;
        double pos = 0.0;
        double step = 1.0;
        double db = 0.0;    // the level now
        double gain = 1.0;  // linear, where the last block ended
        double target = 1.0;
        // A fade from from_db to to_db over secs, done secs_done of it so far.
        bool fading = false;
        double from_db = 0.0, to_db = 0.0, secs = 0.0, secs_done = 0.0;
        Ease ease = Ease::LINEAR;
        bool stop_after = false;
    };

    struct Bus {
        bool on = false;
        int send = MASTER_BUS;
        bool has_eq = false, has_lowpass = false, has_limiter = false;
        Eq6 eq;
        LowPass24 lowpass;
        Limiter limiter;
        std::array<float, BLOCK> buf{};
    };

    void _end(Voice& v, int index);
    void _mix_voice(Voice& v, int index, int n);

    int _rate;
    std::vector<Voice> _voices;
    std::unique_ptr<std::atomic<std::uint32_t>[]> _finished;
    std::array<Bus, MAX_BUSES> _buses{};
    std::int64_t _rendered = 0;
    std::vector<Onset>* _probe = nullptr;
};

}  // namespace sound
