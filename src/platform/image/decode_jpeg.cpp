// libjpeg reports errors by calling back; the callback jumps back to the decode below with longjmp.
// Nothing with a destructor lives in the jumping frame: the picture is owned by the caller's frame.
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/image/decode.h"

namespace platform::detail {

namespace {

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

[[noreturn]] void on_error(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    (*c->err->format_message)(c, e->message);
    std::longjmp(e->jump, 1);
}

void on_message(j_common_ptr c, int level) {
    // libjpeg only warns when the data ends early and fills the rest with grey; that is a failure here.
    if (level < 0 && c->err->msg_code == JWRN_JPEG_EOF) {
        auto* e = reinterpret_cast<JpegErrors*>(c->err);
        e->truncated = true;
        (*c->err->format_message)(c, e->message);
        std::longjmp(e->jump, 1);
    }
}

enum class Step { ok, failed, too_large, unsupported };

Step decode_into(std::span<const std::uint8_t> bytes, const ImageLimits& limits, Image* out,
                 JpegErrors* errors) {
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&errors->mgr);
    errors->mgr.error_exit = on_error;
    errors->mgr.emit_message = on_message;
    errors->truncated = false;
    errors->message[0] = 0;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return Step::failed;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!image_size_allowed(cinfo.image_width, cinfo.image_height, limits)) {
        std::snprintf(errors->message, sizeof errors->message, "%u x %u", cinfo.image_width,
                      cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return Step::too_large;
    }
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&cinfo);
        return Step::unsupported;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    out->width = static_cast<int>(cinfo.output_width);
    out->height = static_cast<int>(cinfo.output_height);
    out->pixels.resize(out->stride() * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->pixels.data() + out->stride() * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return Step::ok;
}

}  // namespace

ImageDecode decode_jpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    JpegErrors errors;
    Image image;
    switch (decode_into(bytes, limits, &image, &errors)) {
        case Step::ok:
            break;
        case Step::too_large:
            return image_failure(ImageFormat::jpeg, ImageError::too_large, errors.message);
        case Step::unsupported:
            return image_failure(ImageFormat::jpeg, ImageError::unsupported, "CMYK JPEG");
        case Step::failed: {
            // A header or scan that runs off the end is cut short, whichever way libjpeg says it.
            bool cut = errors.truncated || errors.mgr.msg_code == JERR_INPUT_EOF;
            return image_failure(ImageFormat::jpeg, cut ? ImageError::truncated : ImageError::corrupt,
                                 errors.message);
        }
    }
    ImageDecode d;
    d.format = ImageFormat::jpeg;
    d.image = std::move(image);
    return d;
}

}  // namespace platform::detail
