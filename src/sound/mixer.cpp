/*
 * Mixes playing takes into one mono stream through a set of buses. Commands given to apply change
 * voices and buses; render then works in blocks of at most BLOCK frames, clearing the live buses,
 * adding the voices to them, and running the buses down to the master, which is copied out. Both
 * work on the same state without a lock, so they belong on one thread. The end of a play is
 * published to other threads as its serial in _finished.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// Below this a voice is silent; the dB to gain mapping never returns exactly 0 otherwise.
constexpr double SILENT_DB = -120.0;

double gain_of(double db) {
    return db <= SILENT_DB ? 0.0 : db_to_gain(db);
}

double eased(Ease e, double u) {
    u = std::clamp(u, 0.0, 1.0);
    return e == Ease::SINE ? 0.5 - 0.5 * std::cos(std::numbers::pi * u) : u;
}

}  // namespace

Mixer::Mixer(int voices, int rate)
    : _rate(rate),
      _voices(static_cast<std::size_t>(voices)),
      _finished(new std::atomic<std::uint32_t>[voices]) {
    for (int i = 0; i < voices; ++i) _finished[i].store(0, std::memory_order_relaxed);
    _buses[MASTER_BUS].on = true;
}

// Ends a voice once; a second call finds it off and publishes nothing. The release store comes
// last, so a thread that reads the serial with acquire order knows the mixer has finished with
// that take.
void Mixer::_end(Voice& v, int index) {
    if (!v.on) return;
    v.on = false;
    v.take = nullptr;
    _finished[index].store(v.serial, std::memory_order_release);
}

void Mixer::apply(const MixCommand& c) {
    using Op = MixCommand::Op;
    if (c.op == Op::ADD_BUS || c.op == Op::EQ || c.op == Op::LOWPASS || c.op == Op::LIMITER) {
        // The master is on from construction and sends nowhere, so it cannot be added again,
        // though it can still get effects.
        if (c.target <= MASTER_BUS && c.op == Op::ADD_BUS) return;
        if (c.target < 0 || c.target >= MAX_BUSES) return;
        Bus& b = _buses[c.target];
        switch (c.op) {
            case Op::ADD_BUS:
                // Sends only go to earlier buses, so one pass from the last bus to the first mixes all.
                if (c.bus < 0 || c.bus >= c.target) return;
                b.on = true;
                b.send = c.bus;
                break;
            case Op::EQ:
                b.has_eq = true;
                b.eq.set(c.eq, _rate);
                break;
            case Op::LOWPASS:
                b.has_lowpass = true;
                b.lowpass.set_cutoff(c.hz, _rate);
                break;
            default:
                b.has_limiter = true;
                b.limiter.set(c.db, c.ceiling_db, _rate);
                break;
        }
        return;
    }
    if (c.target < 0 || c.target >= voices()) return;
    Voice& v = _voices[c.target];
    switch (c.op) {
        case Op::START: {
            // The play being replaced is reported as ended before its serial is overwritten. A
            // take that cannot be played is reported at once under the new serial, so nobody waits
            // for an end that would not come.
            _end(v, c.target);
            if (!c.take || c.take->data.empty() || c.take->rate <= 0) {
                _finished[c.target].store(c.serial, std::memory_order_release);
                return;
            }
            v = Voice{};
            v.take = c.take;
            v.on = true;
            v.serial = c.serial;
            v.bus = c.bus >= 0 && c.bus < MAX_BUSES && _buses[c.bus].on ? c.bus : MASTER_BUS;
            v.pos = std::clamp(c.pos, 0.0, static_cast<double>(c.take->frames() - 1));
            // Take frames per output sample: a 44100 Hz take in a 48000 Hz mix at pitch 1 advances
            // by 0.91875.
            v.step = static_cast<double>(c.take->rate) / _rate * c.pitch;
            v.db = c.db;
            // Setting both skips the ramp, so the take's attack is heard at its full level.
            v.gain = v.target = gain_of(c.db);
            break;
        }
        case Op::STOP:
            _end(v, c.target);
            break;
        case Op::VOLUME:
            // Cancels a running fade. Its secs_done then stays short of secs, so a stop_after it
            // carried does not end the voice. Only the target moves here; the next block ramps to
            // it.
            v.fading = false;
            v.db = c.db;
            v.target = gain_of(c.db);
            break;
        case Op::PITCH:
            if (v.take) v.step = static_cast<double>(v.take->rate) / _rate * c.pitch;
            break;
        case Op::FADE:
            if (!v.on) return;
            v.fading = true;
            v.from_db = v.db;
            v.to_db = c.db;
            // Keeps the division by secs defined; a fade of zero length simply completes in the
            // next block.
            v.secs = std::max(c.secs, 1e-6);
            v.secs_done = 0.0;
            v.ease = c.ease;
            v.stop_after = c.stop_after;
            break;
        default:
            break;
    }
}

// Adds n samples of one voice to its bus, reading the take at a fractional position with linear
// interpolation. A fade is evaluated once a block, for the block's end, and the gain moves there
// in equal steps, which avoids jumps between blocks.
void Mixer::_mix_voice(Voice& v, int index, int n) {
    if (v.fading) {
        v.secs_done += static_cast<double>(n) / _rate;
        const double u = v.secs_done / v.secs;
        v.db = v.from_db + (v.to_db - v.from_db) * eased(v.ease, u);
        v.target = gain_of(v.db);
        if (u >= 1.0) v.fading = false;
    }
    const Take& t = *v.take;
    const std::int16_t* d = t.data.data();
    const bool loops = t.loops();
    const std::int64_t frames = t.frames();
    const double lb = static_cast<double>(t.loop_begin), le = static_cast<double>(t.loop_end);
    // Past this position the next sample wraps to the loop's start or runs off the take's end.
    const double edge = (loops ? le : static_cast<double>(frames)) - 1.0;
    float* out = _buses[v.bus].buf.data();
    constexpr double SCALE = 1.0 / 32768.0;
    const double dg = (v.target - v.gain) / n * SCALE;
    double gain = v.gain * SCALE;
    double pos = v.pos;
    const double step = v.step;
    int i = 0;
    while (i < n) {
        // A run that needs no wrap and no end check, with a sample to spare against rounding: most
        // of every block, once the voice is heard.
        if (v.heard && pos < edge - 1.0) {
            // With pos 10, edge 20 and step 2 this gives ceil(9 / 2) = 5 samples, at 10, 12, 14,
            // 16 and 18; the last one reads frames 18 and 19, still short of the edge. The minimum
            // of 1 below guarantees progress if rounding yields 0.
            const int run = std::min(n - i, static_cast<int>(std::ceil((edge - 1.0 - pos) / step)));
            for (const int end = i + std::max(run, 1); i < end; ++i) {
                const auto at = static_cast<std::int64_t>(pos);
                const double a = d[at];
                out[i] += static_cast<float>((a + (d[at + 1] - a) * (pos - static_cast<double>(at))) *
                                             (gain += dg));
                pos += step;
            }
            continue;
        }
        const auto at = static_cast<std::int64_t>(pos);
        // The last frame of a loop blends into the loop's first one, and the last frame of a take
        // without a loop blends into silence.
        const std::int64_t next = loops && at + 1 >= t.loop_end ? t.loop_begin : at + 1;
        const double a = d[at];
        const double b = next < frames ? d[next] : 0.0;
        const double s = (a + (b - a) * (pos - static_cast<double>(at))) * (gain += dg);
        // Marks the first non-zero sample and stamps it with its frame in the whole output. Only
        // this slower path looks for it, which is why the fast run above waits for heard.
        if (!v.heard && s != 0.0) {
            v.heard = true;
            if (_probe) _probe->push_back({index, v.serial, _rendered + i});
        }
        out[i++] += static_cast<float>(s);
        pos += step;
        // Subtracting the loop's length keeps the fraction: in a loop from 40 to 100, 101.5
        // becomes 41.5. It repeats because a large step can pass a short loop more than once.
        if (loops) {
            while (pos >= le) pos -= le - lb;
        } else if (pos >= static_cast<double>(frames)) {
            v.gain = v.target;
            _end(v, index);
            return;
        }
    }
    v.pos = pos;
    v.gain = v.target;
    // Reached after the block is mixed, so the fade's final ramp is heard before the voice ends.
    if (!v.fading && v.stop_after && v.secs_done >= v.secs) _end(v, index);
}

void Mixer::render(float* out, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, BLOCK);
        for (Bus& b : _buses)
            if (b.on) std::fill(b.buf.begin(), b.buf.begin() + n, 0.0f);
        for (int i = 0; i < voices(); ++i)
            if (_voices[i].on) _mix_voice(_voices[i], i, n);
        // Since a bus sends only to a lower index, its inputs are complete by the time its effects
        // run. The limiter comes last, so that boosts from the equaliser are held to the ceiling
        // too.
        for (int bi = MAX_BUSES - 1; bi >= 0; --bi) {
            Bus& b = _buses[bi];
            if (!b.on) continue;
            if (b.has_eq) b.eq.process(b.buf.data(), n);
            if (b.has_lowpass) b.lowpass.process(b.buf.data(), n);
            if (b.has_limiter) b.limiter.process(b.buf.data(), n);
            if (bi == MASTER_BUS) break;
            float* to = _buses[b.send].buf.data();
            for (int i = 0; i < n; ++i) to[i] += b.buf[i];
        }
        std::copy(_buses[MASTER_BUS].buf.begin(), _buses[MASTER_BUS].buf.begin() + n, out);
        out += n;
        frames -= n;
        _rendered += n;
    }
}

}  // namespace sound
