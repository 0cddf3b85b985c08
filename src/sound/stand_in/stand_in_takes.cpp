/*
 * Synthesizes the sample files from sines and filtered noise. stand_in_takes walks the kind table
 * and then the loop names, gives each file a freshly seeded generator and calls take_of or
 * loop_take. These choose a recipe that adds its layers into a Buf and ends in finish, which
 * scales the sum to a set peak and converts it to 16 bits. Amplitudes inside a recipe therefore
 * matter only relative to each other. The random draws come from one sequence per file, so adding
 * or reordering draws in a recipe changes what follows them.
 */
#include "sound/stand_in/stand_in_takes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numeric/seeded_random.h"
#include "sound/sound_kinds.h"

namespace sound {

namespace {

constexpr double RATE = STAND_IN_RATE;
constexpr double TAU = 2.0 * std::numbers::pi;

// A take being made, in seconds and doubles.
struct Buf {
    explicit Buf(double seconds) : s(static_cast<std::size_t>(seconds * RATE), 0.0) {}
    std::vector<double> s;
    // Negative times map to the first sample. The index may lie past the end, so the loops that
    // start from it test it against the size.
    std::size_t at(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * RATE); }
};

// A band of white noise: a resonant band-pass of the given centre and Q.
class Band {
  public:
    Band(double hz, double q) {
        // The cap at 0.45 of the rate (19845 Hz) keeps w below pi, so alpha stays positive and the
        // filter stable.
        const double w = TAU * std::min(hz, 0.45 * RATE) / RATE, alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        _b0 = alpha / a0;
        _b2 = -alpha / a0;
        _a1 = -2.0 * std::cos(w) / a0;
        _a2 = (1.0 - alpha) / a0;
    }
    // The two state values carry over from sample to sample, so samples must be fed in order and
    // each burst needs a Band of its own. The x[n-1] coefficient of this band-pass is zero and has
    // no term.
    double operator()(double x) {
        const double y = _b0 * x + _z1;
        _z1 = -_a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return y;
    }

  private:
    double _b0, _b2, _a1, _a2, _z1 = 0.0, _z2 = 0.0;
};

// A partial from `from` seconds: a sine at hz that may glide to hz x glide over its life, with a
// short attack and an exponential decay.
void tone(Buf& b, double from, double hz, double amp, double decay, double attack = 0.0005,
          double glide = 1.0) {
    // Stops after eight decay times, where exp(-8) leaves about 0.0003 of the level, or at the end
    // of the buffer if that comes first. The glide is spread over this shortened life.
    const double life = std::min(8.0 * decay, static_cast<double>(b.s.size()) / RATE - from);
    double phase = 0.0;
    for (std::size_t i = b.at(from), n = 0; i < b.s.size() && n < life * RATE; ++i, ++n) {
        const double t = static_cast<double>(n) / RATE;
        const double f = hz * std::pow(glide, t / std::max(life, 1e-6));
        // The phase is summed step by step so that the wave stays continuous while the frequency
        // moves. At 1200 Hz with glide 0.8 the tone ends near 960 Hz.
        phase += TAU * f / RATE;
        // The linear ramp makes the partial start from zero, without a click.
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        b.s[i] += amp * env * std::sin(phase);
    }
}

// A burst of band-passed noise from `from` seconds.
void noise(Buf& b, platform::SeededRandom& rng, double from, double hz, double q, double amp, double decay,
           double attack = 0.0005, double wobble_hz = 0.0) {
    Band band(hz, q);
    const double life = 8.0 * decay;
    for (std::size_t i = b.at(from), n = 0; i < b.s.size() && n < life * RATE; ++i, ++n) {
        const double t = static_cast<double>(n) / RATE;
        double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        // The factor swings between 0.3 and 1.0, so the noise pulses without falling silent.
        if (wobble_hz > 0.0) env *= 0.65 + 0.35 * std::sin(TAU * wobble_hz * t);
        // A higher q passes a narrower band and so less of the noise; multiplying by q raises it
        // again. One number is drawn per sample, so a burst's length decides where later draws of
        // the same generator begin.
        b.s[i] += amp * env * band(rng.uniform(-1.0, 1.0)) * q;
    }
}

Take finish(const Buf& b, double peak) {
    double top = 0.0;
    for (double v : b.s) top = std::max(top, std::abs(v));
    // A silent buffer gets factor 0 instead of a division by zero. With top 2.0 and peak 0.8 the
    // factor is 0.4, and the loudest sample becomes 26214.
    const double k = top > 0.0 ? peak / top : 0.0;
    Take t;
    t.rate = STAND_IN_RATE;
    t.data.reserve(b.s.size());
    for (double v : b.s)
        t.data.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * k, -1.0, 1.0) * 32767.0)));
    return t;
}

// A loop of `seconds` made seamless: what rings past its end is folded onto its start.
Take fold(const Buf& b, double seconds, double peak) {
    Buf loop(seconds);
    // With an 8 s loop, a sample at 8.3 s is added at 0.3 s. The peak is set afterwards because
    // these sums can raise it.
    for (std::size_t i = 0; i < b.s.size(); ++i) loop.s[i % loop.s.size()] += b.s[i];
    return finish(loop, peak);
}

// What sets a material apart: the centre, Q and decay of its noise, and the partials in Hz that
// share the decay time `ring`. Both times are in seconds.
struct Family {
    double noise_hz, q, decay;
    std::vector<double> partials;
    double ring;
};

// Looks for the material anywhere in the name, so "tok_glass" and "tak_glass_soft" share a family.
// Names without a listed material, such as "tok", get the last one.
Family family_of(std::string_view kind) {
    if (kind.find("_plastic") != std::string_view::npos) return {2600, 1.5, 0.009, {1100, 2300}, 0.012};
    if (kind.find("_glass") != std::string_view::npos) return {4200, 2.0, 0.006, {2570, 4450, 6180}, 0.05};
    if (kind.find("_stone") != std::string_view::npos) return {3200, 1.3, 0.005, {1870, 3240}, 0.018};
    if (kind.find("_metal") != std::string_view::npos)
        return {2400, 2.0, 0.008, {1640, 2830, 3930, 5200}, 0.12};
    return {1800, 1.2, 0.012, {720, 1540}, 0.02};
}

// Silence before the attack, 44 samples at this rate.
constexpr double ONSET = 0.001;

// The striker's (tok) or a coin's (tak) knock of a family, loud or soft.
Take knock(std::string_view kind, platform::SeededRandom& rng) {
    const bool striker = kind.starts_with("tok"), soft = kind.ends_with("_soft");
    const Family f = family_of(kind);
    // One factor moves the noise and the partials together, so each take differs slightly while
    // its timbre holds. The striker sounds lower than a coin.
    const double pitch = (striker ? 0.8 : 1.0) * rng.uniform(0.96, 1.04);
    const double decay = f.decay * (striker ? 1.3 : 1.0) * rng.uniform(0.9, 1.1) * (soft ? 1.4 : 1.0);
    const double attack = soft ? 0.002 : 0.0004;
    // Room for about six decay times of the longer layer, where exp(-6) leaves 0.25%, so the cut
    // at the end is not heard as a click.
    Buf b(ONSET + 6.0 * std::max(decay, f.ring) + 0.01);
    noise(b, rng, ONSET, f.noise_hz * pitch * (soft ? 0.6 : 1.0), f.q, 1.0, decay, attack);
    double amp = soft ? 0.35 : 0.6;
    for (double hz : f.partials) {
        tone(b, ONSET, hz * pitch, amp, f.ring * rng.uniform(0.9, 1.1), attack);
        // Each higher partial is weaker: a loud knock with three has 0.6, 0.33 and 0.18.
        amp *= 0.55;
    }
    // Gives the striker a low body, near 240 Hz, that coins lack.
    if (striker) tone(b, ONSET, 300.0 * pitch, 0.5, 0.015, attack);
    return finish(b, soft ? 0.4 : 0.8);
}

// A soft hit has duller noise with a slower attack and a lower peak; its two tones are the same as
// in a loud one.
Take frame_hit(bool soft, platform::SeededRandom& rng) {
    Buf b(0.2);
    const double p = rng.uniform(0.95, 1.05);
    noise(b, rng, ONSET, 700.0 * p * (soft ? 0.7 : 1.0), 0.9, 1.0, 0.03, soft ? 0.002 : 0.0005);
    tone(b, ONSET, 180.0 * p, 0.8, 0.05);
    tone(b, ONSET, 420.0 * p, 0.4, 0.03);
    return finish(b, soft ? 0.4 : 0.8);
}

Take net_drop(bool heavy, platform::SeededRandom& rng) {
    Buf b(0.35);
    // Heavy lowers the whole sound: the main tone goes from about 250 Hz to 180 Hz.
    const double p = (heavy ? 0.72 : 1.0) * rng.uniform(0.95, 1.05);
    tone(b, ONSET, 250.0 * p, 1.0, 0.06);
    noise(b, rng, ONSET, 500.0 * p, 0.7, 0.8, 0.05);
    const int rattles = heavy ? 6 : 4;
    // Rattles start 30 ms after the onset and 25 ms apart. The random shift of up to 10 ms is
    // smaller than the spacing, so they stay in order while fading: 0.5, 0.35, 0.245 and so on.
    for (int i = 0; i < rattles; ++i)
        noise(b, rng, ONSET + 0.03 + 0.025 * i + rng.uniform(0.0, 0.01), 1500.0 * p, 2.0,
              0.5 * std::pow(0.7, i), 0.008);
    return finish(b, heavy ? 0.85 : 0.75);
}

// A bell-like note: a sine with a quieter octave, for blips, clinks and stings.
void note(Buf& b, double from, double hz, double amp, double decay) {
    tone(b, from, hz, amp, decay, 0.002);
    tone(b, from, 2.0 * hz, 0.3 * amp, 0.5 * decay, 0.002);
}

double midi(int n) {
    // Equal temperament from note 69 at 440 Hz; note 60 gives about 261.6 Hz. The 12.0 keeps the
    // division from dropping the fraction.
    return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

// Notes as (seconds from the start, MIDI note).
Take sting(std::initializer_list<std::pair<double, int>> notes, double seconds, double decay,
           double peak = 0.6) {
    Buf b(seconds);
    // Notes add up, so two with the same time sound as a chord.
    for (const auto& [at, n] : notes) note(b, at, midi(n), 1.0, decay);
    return finish(b, peak);
}

Take clink(platform::SeededRandom& rng, double hz, double seconds = 0.25) {
    Buf b(seconds);
    // The ratios are not whole numbers, which makes the sound metallic rather than a pitched note.
    for (double k : {1.0, 1.59, 2.33}) tone(b, 0.0005, hz * k * rng.uniform(0.99, 1.01), 1.0 / k, 0.06);
    return finish(b, 0.5);
}

Take clinks(std::initializer_list<double> at, double hz, double step, double seconds) {
    Buf b(seconds);
    double f = hz;
    for (double t : at) {
        for (double k : {1.0, 1.59, 2.33}) tone(b, t, f * k, 1.0 / k, 0.06);
        // Each clink moves by the same ratio: 1760 Hz with step 1.19 is followed by about 2094 Hz,
        // and a step below 1 descends.
        f *= step;
    }
    return finish(b, 0.5);
}

Take whoosh(platform::SeededRandom& rng, double seconds, double from_hz, double to_hz) {
    Buf b(seconds);
    // A sweep of short noise bursts, each a little higher, smeared into one swell.
    const int steps = 24;
    // Starts are spread over the first 80% of the length, leaving room for the last burst to die
    // away. In a 0.35 s whoosh they lie about 12 ms apart, less than their 30 ms decay, so they
    // blend.
    for (int s = 0; s < steps; ++s) {
        const double u = static_cast<double>(s) / steps;
        // The half-step offset makes the swell symmetrical and keeps the first burst from being
        // silent.
        noise(b, rng, u * seconds * 0.8, from_hz + (to_hz - from_hz) * u, 0.8,
              std::sin(std::numbers::pi * (u + 0.5 / steps)), 0.03, 0.01);
    }
    return finish(b, 0.4);
}

Take blip(double hz, double seconds, double glide, double peak = 0.5) {
    Buf b(seconds + 0.01);
    // At `seconds` the tone is down to exp(-3), about 5%; the extra 10 ms in the buffer lets it
    // fall further before the cut.
    tone(b, 0.0, hz, 1.0, seconds / 3.0, 0.001, glide);
    return finish(b, peak);
}

// Takes the file name, not the kind: "ui_tap" for "tap", and "st_good" for "good".
Take interface_take(std::string_view name, platform::SeededRandom& rng) {
    if (name == "ui_tap") return blip(1200.0, 0.05, 0.8);
    if (name == "ui_tick") return blip(2000.0, 0.03, 1.0, 0.4);
    if (name == "ui_tab") return sting({{0.0, 79}}, 0.12, 0.03, 0.5);
    if (name == "ui_slide") return whoosh(rng, 0.12, 900.0, 1800.0);
    if (name == "ui_open") return blip(500.0, 0.12, 1.8);
    if (name == "ui_close") return blip(900.0, 0.12, 0.55);
    if (name == "ui_select") return sting({{0.0, 84}, {0.03, 91}}, 0.15, 0.04, 0.5);
    if (name == "ui_deny") return sting({{0.0, 50}, {0.08, 49}}, 0.25, 0.05, 0.5);
    if (name == "ui_go") return sting({{0.0, 76}, {0.07, 83}}, 0.35, 0.08, 0.55);
    if (name == "gold_drop") return clink(rng, 2200.0);
    // The take number sets the pitch: "coin_in_1" gives 2100 Hz and "coin_in_4" gives 3000 Hz. The
    // name has to end in a digit.
    if (name.starts_with("coin_in")) return clink(rng, 1800.0 + 300.0 * (name.back() - '0'));
    if (name == "pot_full") return clinks({0.0, 0.04, 0.07, 0.11, 0.16}, 1900.0, 1.07, 0.5);
    if (name == "gold_win") return clinks({0.0, 0.08, 0.16, 0.24}, 1760.0, 1.19, 0.6);
    if (name == "pot_win") return clinks({0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, 2400.0, 0.94, 0.8);
    if (name == "gold_earn") return clinks({0.0, 0.07, 0.14}, 2000.0, 1.12, 0.45);
    if (name == "orbel_earn") return sting({{0.0, 84}, {0.06, 88}, {0.12, 91}}, 0.8, 0.25, 0.5);
    if (name == "gift_open") return sting({{0.0, 72}, {0.05, 76}, {0.1, 79}, {0.15, 84}}, 1.0, 0.3, 0.55);
    if (name == "glide_in") return whoosh(rng, 0.35, 600.0, 1500.0);
    if (name == "mm_tick") return blip(1500.0, 0.03, 0.9, 0.45);
    if (name == "mm_found") return sting({{0.0, 79}, {0.1, 86}}, 0.7, 0.22);
    if (name == "ui_vs") {
        Buf b(0.8);
        noise(b, rng, 0.0, 900.0, 0.7, 0.6, 0.12, 0.05);
        tone(b, 0.12, 90.0, 1.0, 0.15);
        note(b, 0.12, midi(62), 0.5, 0.3);
        return finish(b, 0.6);
    }
    if (name == "focus") return blip(300.0, 0.3, 2.0, 0.45);
    if (name == "unfocus") return blip(600.0, 0.25, 0.5, 0.45);
    if (name == "detent") return blip(3000.0, 0.012, 1.0, 0.35);
    if (name == "heart") {
        Buf b(0.45);
        tone(b, 0.0, 70.0, 1.0, 0.05, 0.004);
        tone(b, 0.18, 66.0, 0.8, 0.05, 0.004);
        return finish(b, 0.7);
    }
    if (name == "chime") return sting({{0.0, 88}, {0.0, 100}}, 1.2, 0.4, 0.5);
    if (name == "tick") {
        Buf b(0.06);
        tone(b, 0.0, 2400.0, 1.0, 0.01);
        tone(b, 0.0, 4800.0, 0.3, 0.006);
        return finish(b, 0.6);
    }
    if (name == "st_good") return sting({{0.0, 72}, {0.09, 76}}, 0.8, 0.25);
    if (name == "st_great") return sting({{0.0, 72}, {0.08, 76}, {0.16, 79}}, 1.0, 0.3);
    if (name == "st_queen")
        return sting({{0.0, 67}, {0.07, 72}, {0.14, 76}, {0.21, 79}, {0.21, 91}}, 1.2, 0.35);
    if (name == "st_info") return sting({{0.0, 76}, {0.1, 81}}, 0.6, 0.2, 0.45);
    if (name == "st_foul") return sting({{0.0, 64}, {0.14, 60}}, 0.8, 0.2);
    if (name == "st_turn") return sting({{0.0, 69}}, 0.5, 0.18, 0.45);
    if (name == "st_win") return sting({{0.0, 72}, {0.12, 76}, {0.24, 79}, {0.36, 84}}, 1.6, 0.45);
    if (name == "st_lose") return sting({{0.0, 67}, {0.22, 64}, {0.44, 60}}, 1.4, 0.35);
    // A name without a recipe still gets a sound, so a new table row yields a playable take.
    return blip(1000.0, 0.05, 1.0);
}

Take loop_take(std::string_view name, platform::SeededRandom& rng) {
    if (name == "slide") {
        // Steady rubbing, its first tenth of a second crossfaded with as much past its end.
        Buf loop(2.0);
        Buf longer(2.1);
        // A decay of a million seconds keeps the noise level flat over the buffer.
        noise(longer, rng, 0.0, 1600.0, 0.8, 1.0, 1e6, 0.0005, 3.0);
        noise(longer, rng, 0.0, 300.0, 0.6, 0.5, 1e6, 0.0005);
        const std::size_t n = loop.s.size(), x = longer.s.size() - n;
        for (std::size_t i = 0; i < n; ++i) loop.s[i] = longer.s[i];
        for (std::size_t i = 0; i < x; ++i) {
            const double u = static_cast<double>(i) / static_cast<double>(x);
            // At i = 0 the sample is longer.s[n], the direct successor of the loop's last sample,
            // so the wrap is continuous. The weight then moves over to the loop's own start, which
            // also hides the attack there.
            loop.s[i] = longer.s[i] * u + longer.s[n + i] * (1.0 - u);
        }
        return finish(loop, 0.5);
    }
    if (name == "drone") {
        // Whole cycles over the loop's four seconds, so it joins without a seam.
        Buf b(4.0);
        for (std::size_t i = 0; i < b.s.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // One swell takes exactly 4 s. Any frequency used here must be a multiple of 0.25 Hz
            // to close the loop; 220.5 Hz makes 882 cycles.
            const double swell = 0.75 + 0.25 * std::sin(TAU * 0.25 * t);
            b.s[i] = swell * (std::sin(TAU * 110.0 * t) + 0.6 * std::sin(TAU * 165.0 * t) +
                              0.3 * std::sin(TAU * 220.5 * t) + 0.15 * std::sin(TAU * 330.0 * t));
        }
        return finish(b, 0.5);
    }
    if (name == "victory") {
        // Eight seconds of arpeggios over C, G, A minor and F.
        Buf b(9.0);
        const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
        for (int bar = 0; bar < 4; ++bar)
            for (int step = 0; step < 8; ++step) {
                // Steps run through the three chord notes and go up an octave halfway: the first
                // bar plays 60, 64, 67, 60, 76, 79, 72, 76.
                const int n = chords[bar][step % 3] + (step >= 4 ? 12 : 0);
                note(b, bar * 2.0 + step * 0.25, midi(n), step == 0 ? 1.0 : 0.6, 0.35);
            }
        // The bass is each chord's root two octaves down. The last one rings past 8 s and is
        // folded onto the start.
        for (int bar = 0; bar < 4; ++bar) tone(b, bar * 2.0, midi(chords[bar][0] - 24), 0.8, 0.9, 0.01);
        return fold(b, 8.0, 0.5);
    }
    // mm_scan: a soft ping every half second over a slow sweep.
    Buf b(2.5);
    for (int i = 0; i < 4; ++i) note(b, 0.5 * i, midi(81), 0.8, 0.15);
    // The wobble of 0.5 Hz makes one cycle per 2 s loop, so it is in step again at the seam.
    noise(b, rng, 0.0, 700.0, 1.0, 0.15, 1e6, 0.5, 0.5);
    return fold(b, 2.0, 0.4);
}

Take lip_take(platform::SeededRandom& rng) {
    constexpr double LIP_ONSET = 0.004;
    Buf b(0.2);
    // The 35 Hz wobble turns the noise into a rattle.
    noise(b, rng, LIP_ONSET, 1200.0, 1.5, 1.0, 0.06, 0.004, 35.0);
    tone(b, LIP_ONSET, 900.0, 0.3, 0.05, 0.004);
    return finish(b, 0.6);
}

Take flick_take(platform::SeededRandom& rng) {
    Buf b(0.12);
    noise(b, rng, ONSET, 5000.0, 0.8, 1.0, 0.003);
    noise(b, rng, ONSET, 2500.0, 0.5, 0.5, 0.03, 0.002);
    return finish(b, 0.7);
}

Take take_of(std::string_view kind, std::string_view file, platform::SeededRandom& rng) {
    // Contact recipes see only the kind, so takes of one kind differ only through the generator.
    // The rest need the file name for its prefix or number.
    if (kind.starts_with("tok") || kind.starts_with("tak")) return knock(kind, rng);
    if (kind.starts_with("frame")) return frame_hit(kind == "frame_soft", rng);
    if (kind.starts_with("drop")) return net_drop(kind == "drop_heavy", rng);
    if (kind == "lip") return lip_take(rng);
    if (kind == "flick") return flick_take(rng);
    return interface_take(file, rng);
}

}  // namespace

std::vector<std::pair<std::string, Take>> stand_in_takes() {
    std::vector<std::pair<std::string, Take>> out;
    // Each file has its own seed, so changing one recipe leaves the other files as they were.
    // "air" yields no file and uses up no seed.
    std::uint64_t seed = 1;
    for (const KindRow& row : sound_kinds())
        for (const std::string& file : take_files(row.kind, row.takes)) {
            platform::SeededRandom rng(seed++);
            out.emplace_back(file, take_of(row.kind, file, rng));
        }
    for (std::string_view loop : LOOP_FILES) {
        platform::SeededRandom rng(seed++);
        out.emplace_back(std::string(loop), loop_take(loop, rng));
    }
    return out;
}

}  // namespace sound
