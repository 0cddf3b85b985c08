#pragma once
// Strikers' stat points and the curves that turn them into launch force, guide length and turn time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace CarromEngine {

// A curve's values at whole points 2, 3, 4 and 5.
using Curve = std::array<double, 4>;

inline constexpr Curve FORCE = {0.92, 1.0, 1.05, 1.1};
inline constexpr Curve AIM = {0.8, 1.0, 1.17, 1.35};
inline constexpr Curve TIME = {12000.0, 18000.0, 21600.0, 24000.0};

inline constexpr double POINTS_MIN = 2.0;
inline constexpr double POINTS_MAX = 5.0;

struct StrikerRow {
    std::string_view id;
    std::array<double, 3> points;  // power, aim, time
};

inline constexpr std::array<StrikerRow, 25> STRIKERS = {{
    {"ivory", {2.66, 2.48, 2.35}},    {"mango", {2.74, 2.34, 2.33}},      {"clubwhite", {2.72, 2.62, 2.25}},
    {"jamdani", {3.5, 3.04, 2.65}},   {"kantha", {3.27, 3.04, 2.92}},     {"tiger", {3.58, 2.86, 2.7}},
    {"reef", {3.09, 3.24, 2.75}},     {"sundarbans", {4.25, 3.52, 2.95}}, {"nebula", {3.95, 3.36, 3.42}},
    {"crystal", {4.53, 3.93, 2.85}},  {"ember", {4.98, 3.6, 3.17}},       {"orbel", {4.49, 3.68, 3.92}},
    {"lagoon", {4.7, 4.31, 3.08}},    {"aurora", {4.88, 4.62, 3.67}},     {"gold", {3.48, 4.24, 3.75}},
    {"sunburst", {3.4, 2.96, 2.8}},   {"bullseye", {3.2, 3.44, 2.7}},     {"compass", {3.22, 3.12, 2.85}},
    {"neontiger", {4.37, 3.2, 2.92}}, {"knight", {3.97, 3.44, 3.04}},     {"thunderbolt", {4.33, 3.12, 2.88}},
    {"cyber", {3.74, 4.16, 3.33}},    {"crest", {3.63, 3.6, 3.33}},       {"dragon", {4.95, 4.39, 3.96}},
    {"mandala", {4.06, 4.31, 3.92}},
}};

struct StrikerGear {
    std::string id;
    std::array<double, 3> points{};  // power, aim, time
    double force = 1.0;              // launch-speed factor
    double aim = 1.0;                // guide-length factor
    std::int64_t time = 0;           // turn time, whole ms
};

// The curve at points p, interpolated between whole points. A p outside 2..5 (or NaN) is taken at
// the nearest end, so that no caller can read past the curve.
double at(const Curve& curve, double p);

// The base gear of a striker; an unknown id gives the "ivory" row and reports the id "ivory".
StrikerGear gear(std::string_view id);

}  // namespace CarromEngine
