/*
 * Pure functions of their arguments that shade a colour, time a flash and scatter numbers, keeping
 * nothing between calls.
 */
#include "art/light.h"

#include <cmath>

namespace Shine {

Color lit(Color c, double f) {
    if (f >= 0.0) return art::toward(c, art::WHITE, std::min(f, 1.0));
    const Color dark{0.18f * c.r, 0.14f * c.g, 0.12f * c.b, c.a};
    return art::toward(c, dark, std::min(-f, 1.0));
}

double twinkle(double t, int i, double rate) {
    // The second modulo keeps k in 0..6 for a negative i too: -1 gives 6.
    const int k = ((i % 7) + 7) % 7;
    const double s = std::sin(t * rate * (1.3 + 0.17 * k) + 2.1 * i);
    return s > 0.0 ? std::pow(s, 12.0) : 0.0;
}

double h(double i, double salt) {
    return art::fract(std::sin(12.9898 * i + 78.233 * salt) * 43758.5453);
}

}  // namespace Shine
