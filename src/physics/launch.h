#pragma once
// The launch-speed curve of a flick and its inverse.
#include "physics/constants.h"

namespace CarromEngine {

// Launch speed for a power from 0 to 1 (clamped): vmin at 0, vmax * force at 1, growing with the
// power to the 1.5th. A force of 0 counts as 1.
double speed(double power, double force = 0.0, double vmax = VMAX, double vmin = VMIN);

// The power that launches at speed v; planning only, never on the exact path.
double power_for(double v, double force = 0.0, double vmax = VMAX, double vmin = VMIN);

}  // namespace CarromEngine
