/*
 * Parses hex colours into shader channels and mixes two colours without leaving the range between
 * them.
 */
#include "content/score/material.h"

#include <algorithm>
#include <cmath>

namespace Pieces {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Rgba rgba(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return {};
    double ch[4] = {0.0, 0.0, 0.0, 1.0};
    // Seven characters stop at i = 2 and leave alpha at 1; nine fill alpha too. "#80FF00" gives
    // about 0.502, 1 and 0.
    for (std::size_t i = 0; 1 + 2 * i < hex.size(); ++i) {
        const int hi = hex_digit(hex[1 + 2 * i]);
        const int lo = hex_digit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        ch[i] = (hi * 16 + lo) / 255.0;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

Rgba blend(const Rgba& a, const Rgba& b, double t) {
    // clamp would let a NaN through into the channels, so a t that is not finite counts as 0 and
    // gives a.
    const double k = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    auto mix = [k](double x, double y) { return x + (y - x) * k; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace Pieces
