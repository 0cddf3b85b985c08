#pragma once
// The two roundings the server's twin applies; positions pass through round3 after every shot so
// that the board hash agrees everywhere.
namespace CarromEngine {

// Nearest whole number, halves up (2.5 gives 3, -2.5 gives -2).
double js_round(double x);

// Three decimals: the product by 1000 is rounded to a double first, then to a whole number.
double round3(double v);

}  // namespace CarromEngine
