/*
 * Filters and limits blocks of mono samples in place. The equaliser and the low-pass are chains of
 * second-order sections: peaking and lowpass compute coefficients, and set_coefficients copies
 * them into the running sections without touching their delay state, so settings can change
 * between blocks. The limiter instead carries one gain from sample to sample. Until they are set,
 * the sections pass the signal through unchanged.
 */
#include "sound/effects.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace sound {

namespace {

constexpr double PI = std::numbers::pi;
// The bands' width: about an octave each, with the correction below doing the rest.
constexpr double EQ_Q = 1.2;
// The two sections of a fourth-order Butterworth.
constexpr double BUTTER_Q1 = 0.54119610014619698;
constexpr double BUTTER_Q2 = 1.3065629648763766;
constexpr double LIMIT_RELEASE_S = 0.08;

}  // namespace

// Evaluates the transfer function on the unit circle, with z standing for a delay of one sample.
// The floor of 1e-12 limits the result to -240 dB and keeps the logarithm finite.
double Biquad::response_db(double f, double fs) const {
    const std::complex<double> z = std::polar(1.0, -2.0 * PI * f / fs);
    const std::complex<double> h = (b0 + b1 * z + b2 * z * z) / (1.0 + a1 * z + a2 * z * z);
    return 20.0 * std::log10(std::max(std::abs(h), 1e-12));
}

Biquad peaking(double f0, double gain_db, double q, double fs) {
    // Dividing by 40 rather than 20 gives the square root of the gain, because the centre gain is
    // a squared: for 12 dB, a is about 2 and the peak about 4. At 0 dB, a is 1, the numerator
    // equals the denominator and the band does nothing.
    const double a = std::pow(10.0, gain_db / 40.0);
    const double w = 2.0 * PI * f0 / fs;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha / a;
    Biquad b;
    b.b0 = (1.0 + alpha * a) / a0;
    b.b1 = -2.0 * c / a0;
    b.b2 = (1.0 - alpha * a) / a0;
    b.a1 = -2.0 * c / a0;
    b.a2 = (1.0 - alpha / a) / a0;
    return b;
}

// Vicanek's matched second-order low-pass: poles by impulse invariance, the numerator chosen so that
// the magnitude matches the analogue filter's at DC and at Nyquist.
Biquad lowpass(double f0, double q, double fs) {
    const double w0 = 2.0 * PI * std::min(f0, 0.49 * fs) / fs;
    const double zeta = 1.0 / (2.0 * q);
    Biquad b;
    b.a1 = zeta <= 1.0 ? -2.0 * std::exp(-zeta * w0) * std::cos(std::sqrt(1.0 - zeta * zeta) * w0)
                       : -2.0 * std::exp(-zeta * w0) * std::cosh(std::sqrt(zeta * zeta - 1.0) * w0);
    b.a2 = std::exp(-2.0 * zeta * w0);
    const double A0 = (1.0 + b.a1 + b.a2) * (1.0 + b.a1 + b.a2);
    const double A1 = (1.0 - b.a1 + b.a2) * (1.0 - b.a1 + b.a2);
    const double A2 = -4.0 * b.a2;
    const double s = std::sin(w0 / 2.0) * std::sin(w0 / 2.0);
    const double phi0 = 1.0 - s, phi1 = s, phi2 = 4.0 * phi0 * phi1;
    const double R1 = (A0 * phi0 + A1 * phi1 + A2 * phi2) * q * q;
    const double B0 = A0;
    // Rounding or an extreme q could push this below zero, and its square root is taken next.
    const double B1 = std::max(0.0, (R1 - B0 * phi0) / phi1);
    b.b0 = 0.5 * (std::sqrt(B0) + std::sqrt(B1));
    b.b1 = std::sqrt(B0) - b.b0;
    b.b2 = 0.0;
    return b;
}

void Eq6::set(const std::array<double, 6>& gains_db, double fs) {
    std::array<double, 6> own = gains_db;
    // A few rounds of moving each band by what the whole still misses at its centre; it settles to
    // a hundredth of a dB in fewer than these.
    for (int round = 0; round < 8; ++round) {
        for (std::size_t i = 0; i < 6; ++i)
            _bands[i].set_coefficients(peaking(EQ_BANDS[i], own[i], EQ_Q, fs));
        for (std::size_t i = 0; i < 6; ++i) own[i] += gains_db[i] - response_db(EQ_BANDS[i], fs);
    }
    // The loop ends by correcting own, so the last correction still has to reach the filters.
    for (std::size_t i = 0; i < 6; ++i) _bands[i].set_coefficients(peaking(EQ_BANDS[i], own[i], EQ_Q, fs));
}

double Eq6::response_db(double f, double fs) const {
    double db = 0.0;
    for (const Biquad& b : _bands) db += b.response_db(f, fs);
    return db;
}

void Eq6::process(float* buf, int n) {
    for (int i = 0; i < n; ++i) {
        double x = buf[i];
        for (Biquad& b : _bands) x = b.process(x);
        buf[i] = static_cast<float>(x);
    }
}

void LowPass24::set_cutoff(double hz, double fs) {
    if (hz == _cutoff) return;
    _cutoff = hz;
    _stages[0].set_coefficients(lowpass(hz, BUTTER_Q1, fs));
    _stages[1].set_coefficients(lowpass(hz, BUTTER_Q2, fs));
}

void LowPass24::process(float* buf, int n) {
    for (int i = 0; i < n; ++i) buf[i] = static_cast<float>(_stages[1].process(_stages[0].process(buf[i])));
}

void Limiter::set(double pre_db, double ceiling_db, double fs) {
    _pre = db_to_gain(pre_db);
    _ceiling = db_to_gain(ceiling_db);
    // The gain's distance from 1 shrinks to 1/e of itself in LIMIT_RELEASE_S, which is 3840
    // samples at 48 kHz.
    _release = 1.0 - std::exp(-1.0 / (LIMIT_RELEASE_S * fs));
}

void Limiter::process(float* buf, int n) {
    for (int i = 0; i < n; ++i) {
        const double x = buf[i] * _pre;
        const double mag = std::abs(x);
        const double need = mag > _ceiling ? _ceiling / mag : 1.0;
        _gain = need < _gain ? need : _gain + (1.0 - _gain) * _release;
        // The recovery step can lift _gain just above what this sample needs: with need and _gain
        // both at 0.5, _gain moves slightly over 0.5. Taking the smaller of the two keeps the
        // sample at the ceiling.
        buf[i] = static_cast<float>(x * std::min(_gain, need));
    }
}

}  // namespace sound
