#pragma once
// Pictures drawn in code: gradients and noise for backdrops, glows and surfaces.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/image/image.h"

namespace platform {

struct ColourStop {
    float offset = 0.0f;  // 0..1 along the gradient, in rising order
    Rgba8 colour;
};

// Colours between stops are mixed channel by channel; before the first stop and after the last the
// end colours hold. Points are in units of the picture's width and height (0..1). nullopt for bad
// sizes, no stops, or offsets that are not finite and rising.
std::optional<Image> linear_gradient(int width, int height, std::span<const ColourStop> stops, float x0,
                                     float y0, float x1, float y1);
std::optional<Image> radial_gradient(int width, int height, std::span<const ColourStop> stops, float cx,
                                     float cy, float radius);

// Smooth grey value noise in octaves, opaque; the same seed gives the same picture. cell is the
// size of the coarsest octave's cells in pixels.
std::optional<Image> value_noise(int width, int height, std::uint32_t seed, int cell, int octaves);

}  // namespace platform
