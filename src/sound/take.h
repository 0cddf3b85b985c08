#pragma once
// A sample stream built in memory: mono 16-bit samples at their own rate, with optional loop points
// and optional leading silence. Takes are made on the main thread and then only read; a voice on the
// audio thread holds a plain pointer, so every take lives as long as the player that made it.
#include <cstdint>
#include <vector>

namespace sound {

struct Take {
    int rate = 22050;
    std::vector<std::int16_t> data;
    // A loop when loop_end > loop_begin: playback past loop_end goes on from loop_begin.
    std::int64_t loop_begin = 0;
    std::int64_t loop_end = 0;
    // Seconds of silence before the sound itself (the leading pad of a contact or ring take).
    double pad = 0.0;

    std::int64_t frames() const { return static_cast<std::int64_t>(data.size()); }
    double seconds() const { return rate > 0 ? static_cast<double>(data.size()) / rate : 0.0; }
    bool loops() const { return loop_end > loop_begin; }
    // Loops over the whole take.
    void loop_all() {
        loop_begin = 0;
        loop_end = frames();
    }
};

// The take behind whole part of (pad_s x rate) silent frames, marked as padded.
Take with_pad(const Take& take, double pad_s);

}  // namespace sound
