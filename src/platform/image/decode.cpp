/*
 * Recognises a picture by its first bytes and hands it to the decoder for that format. A file is
 * read whole into memory and then takes the same path as bytes already there. Failures are built
 * by image_failure, which leaves the image unset, so callers test ok() before they use it.
 */
#include "platform/image/decode.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

const char* describe(ImageError error) {
    // There is no default case, so a compiler can warn when a new error has no text; the return at
    // the end serves values outside the enumeration.
    switch (error) {
        case ImageError::none:
            return "ok";
        case ImageError::unreadable:
            return "file unreadable";
        case ImageError::unknown_format:
            return "not a PNG, JPEG or WebP picture";
        case ImageError::too_large:
            return "picture too large";
        case ImageError::truncated:
            return "picture data cut short";
        case ImageError::corrupt:
            return "picture data damaged";
        case ImageError::unsupported:
            return "kind of picture not supported";
    }
    return "unknown";
}

namespace detail {

bool image_size_allowed(std::uint64_t width, std::uint64_t height, const ImageLimits& limits) {
    if (width == 0 || height == 0) return false;
    // The limits can tighten IMAGE_MAX_SIDE but not raise it, and a negative max_side becomes 0,
    // which refuses every picture.
    std::uint64_t side = static_cast<std::uint64_t>(std::max(0, std::min(limits.max_side, IMAGE_MAX_SIDE)));
    // Both sides are checked before the product, which therefore stays at or below 16384 * 16384
    // and cannot overflow. With the default limits 16384 x 1024 just passes and 16384 x 1025 is
    // refused for its pixel count.
    return width <= side && height <= side && width * height <= limits.max_pixels;
}

ImageDecode image_failure(ImageFormat format, ImageError error, std::string message) {
    ImageDecode d;
    d.error = error;
    d.format = format;
    d.message = std::move(message);
    return d;
}

}  // namespace detail

ImageFormat sniff_image(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t PNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= 8 && std::memcmp(b.data(), PNG, 8) == 0) return ImageFormat::png;
    if (b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return ImageFormat::jpeg;
    // Bytes 4 to 7 hold a length that differs from file to file, so they are not compared.
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WEBP", 4) == 0)
        return ImageFormat::webp;
    return ImageFormat::unknown;
}

ImageDecode decode_image(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    // The format is still sniffed here, so the failure can say what kind of picture was too big.
    if (bytes.size() > limits.max_file_bytes)
        return detail::image_failure(sniff_image(bytes), ImageError::too_large, "file over the size limit");
    switch (sniff_image(bytes)) {
        case ImageFormat::png:
            return detail::decode_png(bytes, limits);
        case ImageFormat::jpeg:
            return detail::decode_jpeg(bytes, limits);
        case ImageFormat::webp:
            return detail::decode_webp(bytes, limits);
        case ImageFormat::unknown:
            break;
    }
    return detail::image_failure(ImageFormat::unknown, ImageError::unknown_format, "no picture signature");
}

ImageDecode decode_image_file(const std::filesystem::path& path, const ImageLimits& limits) {
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
    if (!file) return detail::image_failure(ImageFormat::unknown, ImageError::unreadable, "cannot open");
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[1 << 16];
    for (;;) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Checked after every chunk, so an endless or huge file holds at most one chunk (64 KB)
        // beyond the limit in memory.
        if (bytes.size() > limits.max_file_bytes)
            return detail::image_failure(sniff_image(bytes), ImageError::too_large,
                                         "file over the size limit");
        if (n < sizeof chunk) break;
    }
    // A short read ends the loop both at the end of the file and on an error; only ferror tells
    // them apart, and without it a half-read file would go on to the decoder.
    if (std::ferror(file.get()))
        return detail::image_failure(ImageFormat::unknown, ImageError::unreadable, "read failed");
    return decode_image(bytes, limits);
}

}  // namespace platform
