/*
 * Advances a damped spring in short sub-steps and evaluates easing curves, all as pure functions
 * without stored state.
 */
#include "hud/kit/springs.h"

#include <algorithm>
#include <cmath>

namespace hud {

int spring_steps(double dt) {
    // The small subtraction stops rounding error from adding a step to an exact multiple: 0.016
    // gives 2, 0.02 gives 3. At least one step keeps spring from dividing by zero when dt is 0.
    return std::max(1, int(std::ceil(dt / SPRING_STEP - 1e-9)));
}

std::pair<double, double> spring(double x, double v, double dt, double f, double z) {
    const double w = 2.0 * 3.14159265358979323846 * f;
    const int n = spring_steps(dt);
    const double h = dt / n;
    for (int i = 0; i < n; ++i) {
        v += (-w * w * x - 2.0 * z * w * v) * h;
        x += v * h;
    }
    return {x, v};
}

double cubic_out(double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}

double back_out(double t) {
    const double u = t - 1.0;
    return 1.0 + 2.70158 * u * u * u + 1.70158 * u * u;
}

double spring_out(double k) {
    if (k >= 1.0) return 1.0;
    return 1.0 - std::exp(-8.0 * k) * std::cos(6.0 * k);
}

}  // namespace hud
