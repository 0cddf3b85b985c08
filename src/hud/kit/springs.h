#pragma once
// The damped spring that every finger-driven motion springs back with, and the easing curves.
#include <utility>

namespace hud {

inline constexpr double SPRING_STEP = 0.008;  // s: longer frames are cut into sub-steps so they stay stable

// One step of dt of a spring of frequency f (Hz) and damping ratio z: x is the offset from rest,
// v its velocity; returns the new (x, v). Velocity is integrated first in each sub-step.
std::pair<double, double> spring(double x, double v, double dt, double f, double z);
// The sub-steps spring cuts dt into.
int spring_steps(double dt);

double cubic_out(double t);   // 1 - (1 - t)^3, t clamped to 0..1
double back_out(double t);    // overshoots to about 1.1; not clamped
double spring_out(double k);  // 1 - e^(-8k) cos(6k), exactly 1 from k = 1

}  // namespace hud
