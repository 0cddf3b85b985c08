#pragma once
// A picture in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top, each row
// width * 4 bytes with no padding. Decoders, generators and the texture upload all speak this form.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
    // The caller keeps (x, y) inside the picture.
    Rgba8 at(int x, int y) const;
    void set(int x, int y, Rgba8 colour);
};

// Sides above this are refused by every maker of images: far beyond any texture the game draws.
inline constexpr int IMAGE_MAX_SIDE = 16384;

// A picture of one colour; nullopt when a side is not in 1..IMAGE_MAX_SIDE.
std::optional<Image> make_image(int width, int height, Rgba8 fill = {});

}  // namespace platform
