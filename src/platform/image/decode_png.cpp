/*
 * Decodes a PNG with libpng's simplified API in two steps: the header first, then, once its size
 * is allowed, the pixels straight into the image's own buffer. When either step fails, the end of
 * the data decides between truncated and corrupt.
 */
#include <png.h>

#include <cstring>

#include "platform/image/decode.h"

namespace platform::detail {

namespace {

// A PNG ends with its IEND chunk; without it the data was cut short, whatever libpng reports.
bool has_end(std::span<const std::uint8_t> b) {
    // The last chunk is 12 bytes: length, type, checksum, four each. Its type therefore starts 8
    // bytes before the end, at offset 92 of a 100-byte file.
    return b.size() >= 12 && std::memcmp(b.data() + b.size() - 8, "IEND", 4) == 0;
}

}  // namespace

ImageDecode decode_png(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        ImageError why = has_end(bytes) ? ImageError::corrupt : ImageError::truncated;
        return image_failure(ImageFormat::png, why, png.message);
    }
    if (!image_size_allowed(png.width, png.height, limits)) {
        // libpng releases its state itself when a read fails or finishes; this return lies between
        // the two steps, so it has to do so here.
        png_image_free(&png);
        return image_failure(ImageFormat::png, ImageError::too_large,
                             std::to_string(png.width) + " x " + std::to_string(png.height));
    }
    // Set after the header is read, since that step fills in the file's own format. PNG_IMAGE_SIZE
    // below depends on it and now counts 4 bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        ImageError why = has_end(bytes) ? ImageError::corrupt : ImageError::truncated;
        return image_failure(ImageFormat::png, why, png.message);
    }
    ImageDecode d;
    d.format = ImageFormat::png;
    d.image = std::move(image);
    return d;
}

}  // namespace platform::detail
