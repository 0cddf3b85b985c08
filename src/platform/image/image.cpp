/*
 * Reads and writes single pixels of a packed RGBA buffer and makes pictures of one colour. A pixel
 * starts at y * stride + x * 4: in a picture 10 wide, (3, 2) is at 2 * 40 + 12 = 92. Neither
 * accessor checks its coordinates.
 */
#include "platform/image/image.h"

namespace platform {

Rgba8 Image::at(int x, int y) const {
    const std::uint8_t* p =
        pixels.data() + static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba8 colour) {
    std::uint8_t* p =
        pixels.data() + static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

std::optional<Image> make_image(int width, int height, Rgba8 fill) {
    // Refused before anything is allocated; the largest picture let through takes 16384 * 16384 *
    // 4 bytes, which is 1 GiB.
    if (width < 1 || height < 1 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = fill.r;
        image.pixels[i + 1] = fill.g;
        image.pixels[i + 2] = fill.b;
        image.pixels[i + 3] = fill.a;
    }
    return image;
}

}  // namespace platform
