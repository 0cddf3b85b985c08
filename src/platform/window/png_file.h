#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace window {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

// Writes 8-bit RGBA; false when the size and buffer disagree or the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// Reads any PNG as 8-bit RGBA; nullopt for a missing, malformed or oversized file.
std::optional<PngPixels> read_png(const std::string& path);

}  // namespace window
