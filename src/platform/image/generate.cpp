/*
 * Draws gradients and noise pixel by pixel. Both gradients check their input, then let fill visit
 * each pixel and sample turn a position along the gradient into a colour. Noise adds up octaves of
 * lattice, whose corner values come from hash alone, so no state is kept between pixels or calls.
 */
#include "platform/image/generate.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool stops_ok(std::span<const ColourStop> stops) {
    if (stops.empty()) return false;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Tested before the order, because a comparison with NaN is false and would let it
        // through. Equal offsets are allowed and make a hard edge.
        if (!std::isfinite(stops[i].offset)) return false;
        if (i > 0 && stops[i].offset < stops[i - 1].offset) return false;
    }
    return true;
}

// t has to lie in 0..1 for the result to fit a byte. From 200 to 100 at 0.25 it gives 175.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Rgba8 sample(std::span<const ColourStop> stops, float t) {
    // Written as a negation so that a NaN position also takes the first colour. These two tests
    // also settle a gradient of a single stop, so the search below has at least two.
    if (!(t > stops.front().offset)) return stops.front().colour;
    if (t >= stops.back().offset) return stops.back().colour;
    // Finds the first stop at or after t; the second test above guarantees there is one. With
    // offsets 0, 0.5, 0.5, 1, t = 0.5 gives the second stop's colour, and anything just above
    // starts from the third.
    std::size_t i = 1;
    while (stops[i].offset < t) ++i;
    const ColourStop& a = stops[i - 1];
    const ColourStop& b = stops[i];
    float span = b.offset - a.offset;
    float f = span > 0.0f ? (t - a.offset) / span : 1.0f;
    return {mix(a.colour.r, b.colour.r, f), mix(a.colour.g, b.colour.g, f), mix(a.colour.b, b.colour.b, f),
            mix(a.colour.a, b.colour.a, f)};
}

template <class F>
std::optional<Image> fill(int width, int height, F colour_at) {
    auto image = make_image(width, height);
    if (!image) return std::nullopt;
    // Sampled at pixel centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->set(x, y, colour_at((x + 0.5f) / width, (y + 0.5f) / height));
    return image;
}

// Unsigned arithmetic wraps, so the same seed and point give the same value everywhere. The
// rotation between x and y keeps (x, y) and (y, x) from mixing alike.
std::uint32_t hash(std::uint32_t seed, std::int32_t x, std::int32_t y) {
    std::uint32_t h = seed ^ 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float lattice(std::uint32_t seed, float x, float y) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = smooth(x - ix), fy = smooth(y - iy);
    // The top 24 bits fit a float exactly, so each corner value is at least 0 and below 1.
    // Neighbouring cells hash the same corners, so they meet without a jump.
    auto v = [&](int dx, int dy) { return (hash(seed, ix + dx, iy + dy) >> 8) / 16777216.0f; };
    float top = v(0, 0) + (v(1, 0) - v(0, 0)) * fx;
    float bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace

std::optional<Image> linear_gradient(int width, int height, std::span<const ColourStop> stops, float x0,
                                     float y0, float x1, float y1) {
    if (!stops_ok(stops) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) ||
        !std::isfinite(y1))
        return std::nullopt;
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    return fill(width, height, [&](float u, float v) {
        // Projects the pixel onto the line from start to end: 0 at the start, 1 at the end. When
        // both points coincide, the whole picture takes the colour at 0.
        float t = len2 > 0.0f ? ((u - x0) * dx + (v - y0) * dy) / len2 : 0.0f;
        return sample(stops, t);
    });
}

std::optional<Image> radial_gradient(int width, int height, std::span<const ColourStop> stops, float cx,
                                     float cy, float radius) {
    if (!stops_ok(stops) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) ||
        !(radius > 0.0f))
        return std::nullopt;
    return fill(width, height, [&](float u, float v) {
        // Distances are in picture units, so a picture that is not square shows an ellipse: at 200
        // x 100 a radius of 0.5 reaches 100 pixels across and 50 down.
        return sample(stops, std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy)) / radius);
    });
}

std::optional<Image> value_noise(int width, int height, std::uint32_t seed, int cell, int octaves) {
    if (cell < 1 || octaves < 1 || octaves > 16) return std::nullopt;
    auto image = make_image(width, height);
    if (!image) return std::nullopt;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0.0f, weight = 0.0f, amplitude = 1.0f, size = static_cast<float>(cell);
            for (int o = 0; o < octaves; ++o) {
                // Each octave has its own seed, so the layers do not repeat one another's pattern.
                // Cell 8 with three octaves uses sizes 8, 4 and 2 at strengths 1, 0.5 and 0.25,
                // and dividing by their sum, 1.75, brings the total back to 0..1.
                sum += lattice(seed + static_cast<std::uint32_t>(o) * 7919u, x / size, y / size) * amplitude;
                weight += amplitude;
                amplitude *= 0.5f;
                size = std::max(1.0f, size * 0.5f);
            }
            auto g = static_cast<std::uint8_t>(std::clamp(std::lround(sum / weight * 255.0f), 0l, 255l));
            image->set(x, y, {g, g, g, 255});
        }
    }
    return image;
}

}  // namespace platform
