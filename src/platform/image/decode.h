#pragma once
// Decoding PNG, JPEG and WebP pictures into RGBA8. Every picture may come from outside (a content pack,
// a player's photo), so its size is read from the header and checked against the limits before a
// single pixel is allocated, and every failure comes back as a reason, never a crash or a grey picture.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/image/image.h"

namespace platform {

enum class ImageFormat { unknown, png, jpeg, webp };

enum class ImageError {
    none,
    unreadable,      // the file could not be read
    unknown_format,  // not a PNG, JPEG or WebP picture
    too_large,       // over the side, pixel or file-size limit
    truncated,       // the data ends early
    corrupt,         // the data is damaged
    unsupported,     // a picture of a kind we do not take (an animation, CMYK)
};

const char* describe(ImageError error);

struct ImageLimits {
    int max_side = IMAGE_MAX_SIDE;
    std::uint64_t max_pixels = 4096ull * 4096;  // 64 MB of RGBA8
    std::uint64_t max_file_bytes = 64u << 20;
};

struct ImageDecode {
    std::optional<Image> image;
    ImageError error = ImageError::none;
    ImageFormat format = ImageFormat::unknown;
    std::string message;  // the decoder's own words, for the log
    bool ok() const { return error == ImageError::none; }
};

ImageFormat sniff_image(std::span<const std::uint8_t> bytes);
ImageDecode decode_image(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
ImageDecode decode_image_file(const std::filesystem::path& path, const ImageLimits& limits = {});

namespace detail {
// The common check of a header's size; the format decoders call it before they allocate.
bool image_size_allowed(std::uint64_t width, std::uint64_t height, const ImageLimits& limits);
ImageDecode decode_png(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
ImageDecode decode_jpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
ImageDecode decode_webp(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
ImageDecode image_failure(ImageFormat format, ImageError error, std::string message);
}  // namespace detail

}  // namespace platform
