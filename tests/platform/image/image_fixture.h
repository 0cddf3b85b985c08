#pragma once
// Pictures in each format, encoded by the test itself, and headers altered to claim other sizes.
#include <jpeglib.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/image/encode.h"
#include "platform/image/image.h"

namespace image_fixture {

using Bytes = std::vector<std::uint8_t>;

inline Bytes png(const platform::Image& image) {
    return platform::encode_png(image).value();
}

// Full quality with no colour subsampling, so that flat 8 x 8 blocks come back within a step or two.
inline Bytes jpeg(const platform::Image& image) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(image.width);
    c.image_height = static_cast<JDIMENSION>(image.height);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.pixels.data() + image.stride() * c.next_scanline);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

inline Bytes webp(const platform::Image& image) {
    std::uint8_t* out = nullptr;
    std::size_t size = WebPEncodeLosslessRGBA(image.pixels.data(), image.width, image.height,
                                              static_cast<int>(image.stride()), &out);
    Bytes bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

inline void put_be32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The IHDR chunk follows the signature; its checksum covers type and data.
inline Bytes png_claiming(Bytes b, std::uint32_t width, std::uint32_t height) {
    put_be32(b, 16, width);
    put_be32(b, 20, height);
    put_be32(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)));
    return b;
}

// The baseline frame header: FF C0, length, precision, then height and width.
inline Bytes jpeg_claiming(Bytes b, std::uint16_t width, std::uint16_t height) {
    for (std::size_t i = 2; i + 9 < b.size(); ++i) {
        if (b[i] == 0xff && b[i + 1] == 0xc0) {
            b[i + 5] = static_cast<std::uint8_t>(height >> 8);
            b[i + 6] = static_cast<std::uint8_t>(height);
            b[i + 7] = static_cast<std::uint8_t>(width >> 8);
            b[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return b;
}

// An extended WebP whose canvas claims the size (24-bit sides), followed by the small picture's data.
// A still picture must fill its canvas, so the claim is made by an animation, whose canvas may be
// larger than any frame.
inline Bytes webp_claiming(const Bytes& small, std::uint32_t width, std::uint32_t height) {
    Bytes body = {'W', 'E', 'B', 'P', 'V', 'P', '8', 'X', 10, 0, 0, 0, 0x02, 0, 0, 0};
    for (std::uint32_t v : {width - 1, height - 1})
        for (int i = 0; i < 3; ++i) body.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    body.insert(body.end(), small.begin() + 12, small.end());
    Bytes out = {'R', 'I', 'F', 'F'};
    std::uint32_t size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace image_fixture
