/*
 * Turns flick power into launch speed along p * sqrt(p), and speed back into power.
 */
#include "physics/launch.h"

#include <cmath>

namespace CarromEngine {

double speed(double power, double force, double vmax, double vmin) {
    const double p = power <= 0.0 ? 0.0 : power >= 1.0 ? 1.0 : power;
    const double f = force == 0.0 ? 1.0 : force;
    return vmin + (((vmax * f) - vmin) * p) * std::sqrt(p);
}

double power_for(double v, double force, double vmax, double vmin) {
    const double f = force == 0.0 ? 1.0 : force;
    double t = (v - vmin) / (vmax * f - vmin);
    t = t <= 0.0 ? 0.0 : t >= 1.0 ? 1.0 : t;
    // The cube root of t² undoes the 1.5th power: t = 0.125 gives 0.25, and 0.25 * sqrt(0.25) is
    // 0.125 again.
    return std::pow(t * t, 1.0 / 3.0);
}

}  // namespace CarromEngine
