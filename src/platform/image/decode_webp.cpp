/*
 * Decodes a still WebP picture with libwebp. The header is read into config.input and checked for
 * size and animation before any pixel memory is taken; then the decoder writes directly into the
 * image's buffer. libwebp's status codes become the program's own errors through error_of.
 */
#include <webp/decode.h>

#include "platform/image/decode.h"

namespace platform::detail {

namespace {

// Callers test for VP8_STATUS_OK first, so only failures arrive here; a status without a case of
// its own counts as corrupt data.
ImageError error_of(VP8StatusCode status) {
    switch (status) {
        case VP8_STATUS_NOT_ENOUGH_DATA:
            return ImageError::truncated;
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            return ImageError::unsupported;
        default:
            return ImageError::corrupt;
    }
}

}  // namespace

ImageDecode decode_webp(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    WebPDecoderConfig config;
    // Fails when the library's version does not match the header this was built with; it also
    // fills in the defaults that the fields set below rely on.
    if (!WebPInitDecoderConfig(&config))
        return image_failure(ImageFormat::webp, ImageError::unsupported, "libwebp");
    VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &config.input);
    if (status != VP8_STATUS_OK) return image_failure(ImageFormat::webp, error_of(status), "header");
    if (!image_size_allowed(static_cast<std::uint64_t>(config.input.width),
                            static_cast<std::uint64_t>(config.input.height), limits))
        return image_failure(
            ImageFormat::webp, ImageError::too_large,
            std::to_string(config.input.width) + " x " + std::to_string(config.input.height));
    if (config.input.has_animation) return image_failure(ImageFormat::webp, ImageError::unsupported, "animation");
    Image image;
    image.width = config.input.width;
    image.height = config.input.height;
    image.pixels.resize(image.stride() * static_cast<std::size_t>(image.height));
    config.output.colorspace = MODE_RGBA;
    // The decoder writes into image.pixels and allocates no output of its own, so the vector must
    // not be resized between here and WebPDecode.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.pixels.data();
    config.output.u.RGBA.stride = static_cast<int>(image.stride());
    config.output.u.RGBA.size = image.pixels.size();
    status = WebPDecode(bytes.data(), bytes.size(), &config);
    // Called before the status is tested, so that a failed decode is released too. External memory
    // is left alone, and the pixels stay with the image.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return image_failure(ImageFormat::webp, error_of(status), "data");
    ImageDecode d;
    d.format = ImageFormat::webp;
    d.image = std::move(image);
    return d;
}

}  // namespace platform::detail
