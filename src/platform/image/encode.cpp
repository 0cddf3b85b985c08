/*
 * Encodes an image as a PNG in memory by running libpng twice: once without a buffer to learn the
 * size, once to write. A pixel buffer that does not fit the image's sides is refused first,
 * because libpng would read past its end.
 */
#include "platform/image/encode.h"

#include <png.h>

#include <cstring>

namespace platform {

std::optional<std::vector<std::uint8_t>> encode_png(const Image& image) {
    if (image.empty() || image.pixels.size() != image.stride() * static_cast<std::size_t>(image.height))
        return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    // The second run sets size to the bytes it wrote, so the vector is cut to exactly that.
    out.resize(size);
    return out;
}

}  // namespace platform
