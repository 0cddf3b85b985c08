#pragma once
// Scaling pictures with a Lanczos filter (three lobes, widened when shrinking so that every source
// pixel counts), on premultiplied colour so that transparent pixels lend no colour to their neighbours.
#include <optional>
#include <vector>

#include "platform/image/image.h"

namespace platform {

// nullopt for an empty source or a target side outside 1..IMAGE_MAX_SIDE.
std::optional<Image> resize_image(const Image& source, int width, int height);

// The chain below the picture itself: each level half the one before (sides rounded down, at least 1),
// down to 1 x 1. Empty for an empty or 1 x 1 picture.
std::vector<Image> make_mipmaps(const Image& base);

}  // namespace platform
