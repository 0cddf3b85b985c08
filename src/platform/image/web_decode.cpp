// The page's pictures: the browser decodes only asynchronously, and the page ships no picture
// files yet, so every format answers unsupported and the painters draw their own fallbacks.
#include "platform/image/decode.h"

namespace platform::detail {

namespace {
ImageDecode not_here(ImageFormat format) {
    return image_failure(format, ImageError::unsupported, "no picture decoding in the web build");
}
}  // namespace

ImageDecode decode_png(std::span<const std::uint8_t>, const ImageLimits&) {
    return not_here(ImageFormat::png);
}

ImageDecode decode_jpeg(std::span<const std::uint8_t>, const ImageLimits&) {
    return not_here(ImageFormat::jpeg);
}

ImageDecode decode_webp(std::span<const std::uint8_t>, const ImageLimits&) {
    return not_here(ImageFormat::webp);
}

}  // namespace platform::detail
