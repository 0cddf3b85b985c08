// Ring takes: a few decaying sine partials, each losing more the higher it rings, normalised to one
// peak and faded out at the end.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/timbre.h"

namespace Timbre {

namespace {

sound::Take synthesize(const RingPartials& ring, double detune) {
    double longest = 0.0;
    for (const Partial& p : ring.partials) longest = std::max(longest, p.decay);
    // Six decay times bring a partial down to about 0.25% of its start; a longest decay of 0.05 s
    // gives 0.3 s after the silence.
    const double length = std::min(0.5, 6.0 * longest) + RING_AT;
    const auto n = static_cast<std::size_t>(length * RING_RATE);
    const auto silent = static_cast<std::size_t>(RING_AT * RING_RATE);
    std::vector<double> s(n, 0.0);
    for (const Partial& p : ring.partials) {
        // Decay rates add, so the result is shorter than either alone: rates of 10 and 10 per
        // second give 0.05 s.
        const double d = 1.0 / (1.0 / p.decay + std::numbers::pi * p.hz * ETA_BOARD);
        const double q = std::exp(-1.0 / (d * RING_RATE));
        // A partial at RING_SOFT is halved, one at twice that is cut to a fifth.
        double level = p.amp / (1.0 + (p.hz / RING_SOFT) * (p.hz / RING_SOFT));
        // Detune shifts only the pitch; decay and level keep the partial's nominal frequency.
        const double w = 2.0 * std::numbers::pi * p.hz * detune / RING_RATE;
        for (std::size_t j = 0; silent + j < n; ++j) {
            s[silent + j] += std::sin(w * static_cast<double>(j)) * level;
            level *= q;
        }
    }
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // The floor keeps an all-zero signal from dividing by zero.
    const double norm = RING_PEAK / std::max(peak, 0.0001);
    const auto fade = std::min(n, static_cast<std::size_t>(RING_FADE * RING_RATE));
    sound::Take take;
    take.rate = RING_RATE;
    take.data.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = s[i] * norm;
        // The last sample lands exactly on 0: a fade of 5 samples scales by 1, 0.75, 0.5, 0.25, 0.
        // A fade of 1 would divide by zero, hence the guard.
        if (fade > 1 && i >= n - fade) v *= static_cast<double>(n - 1 - i) / static_cast<double>(fade - 1);
        take.data[i] = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32767.0);
    }
    return take;
}

}  // namespace

std::vector<sound::Take> make_ring_def(const RingPartials& ring) {
    if (ring.partials.empty()) return {};
    return {synthesize(ring, 1.0), synthesize(ring, RING_DETUNE)};
}

std::vector<sound::Take> make_ring(std::string_view ring_name) {
    for (const RingRow& r : RINGS) {
        if (r.name != ring_name) continue;
        RingPartials ring;
        for (std::size_t i = 0; i < 3; ++i) ring.partials.push_back({r.hz[i], r.amp[i], r.decay[i]});
        ring.db = r.db;
        return make_ring_def(ring);
    }
    return {};
}

}  // namespace Timbre
