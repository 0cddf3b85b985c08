/*
 * Rounds by way of floor, so halves go up below zero too: -2.5 has floor -3 and fraction 0.5,
 * which gives -2.
 */
#include "physics/rounding.h"

#include <cmath>

namespace CarromEngine {

double js_round(double x) {
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1.0 : f;
}

double round3(double v) {
    return js_round(v * 1000.0) / 1000.0;
}

}  // namespace CarromEngine
