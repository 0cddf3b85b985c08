#pragma once
// The mixer's effects, each a small filter over a block of mono samples: the six-band equaliser,
// the 24 dB-per-octave low-pass and the peak limiter. Plain data, no allocation: they run on the
// audio thread.
#include <array>
#include <cmath>

namespace sound {

// One second-order section in transposed direct form II, in double precision so that the 32 Hz band
// stays clean.
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;

    double process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    // The gain in dB at frequency f for a sample rate fs.
    double response_db(double f, double fs) const;
    // Keeps the state, so a changed filter continues without a click.
    void set_coefficients(const Biquad& c) { b0 = c.b0, b1 = c.b1, b2 = c.b2, a1 = c.a1, a2 = c.a2; }
};

// A peaking band: gain_db at f0, fading to 0 dB away from it.
Biquad peaking(double f0, double gain_db, double q, double fs);
// A low-pass section whose magnitude follows the analogue prototype up to the Nyquist frequency
// (matched rather than bilinear), so a cutoff near the top of the band keeps its slope.
Biquad lowpass(double f0, double q, double fs);

inline constexpr std::array<double, 6> EQ_BANDS{32.0, 100.0, 320.0, 1000.0, 3200.0, 10000.0};

// Six peaking bands. The bands overlap, so their own gains are solved for the asked gains to hold at
// the band centres.
class Eq6 {
  public:
    void set(const std::array<double, 6>& gains_db, double fs);
    void process(float* buf, int n);
    // The whole equaliser's gain at f.
    double response_db(double f, double fs) const;

  private:
    std::array<Biquad, 6> _bands{};
};

// Fourth-order Butterworth: -3 dB at the cutoff, -24 dB an octave above.
class LowPass24 {
  public:
    void set_cutoff(double hz, double fs);
    double cutoff() const { return _cutoff; }
    void process(float* buf, int n);

  private:
    double _cutoff = 0.0;
    std::array<Biquad, 2> _stages{};
};

// Lifts the signal by pre_db, then holds every sample's magnitude at or below the ceiling: the gain
// drops at once to what a peak needs and recovers over the release.
class Limiter {
  public:
    void set(double pre_db, double ceiling_db, double fs);
    void process(float* buf, int n);

  private:
    double _pre = 1.0;
    double _ceiling = 1.0;
    double _release = 0.0;  // per-sample recovery factor
    double _gain = 1.0;
};

inline double db_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace sound
