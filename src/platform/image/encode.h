#pragma once
// PNG files of pictures made in the game: screenshots and the pictures that tests compare against.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/image/image.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> encode_png(const Image& image);

}  // namespace platform
