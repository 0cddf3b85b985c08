/*
 * Saves and loads RGBA images through libpng. Its errors do not return: on_error() jumps back to
 * the setjmp in write_png() or decode(), which turns the failure into false. The libpng structs
 * are destroyed by hand on each path, while the FILE closes itself through File.
 */
#include "platform/window/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace window {

namespace {
// Applies to reading only and bounds the pixel buffer at 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr png_uint_32 SIDE_MAX = 8192;

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A bad file is an ordinary outcome here: no printing, just the jump back to the caller.
void on_error(png_structp png, png_const_charp) {
    // A libpng error handler must not return to its caller, hence the jump.
    png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}
}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Tested before fopen, because mode "wb" would already have emptied an existing file.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first; a later libpng error comes back here with a nonzero value and takes
    // the cleanup branch. Whatever was written by then stays on disk.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + size_t(y) * size_t(width) * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing brings out errors in the last buffered bytes, such as a full disk; FileCloser
    // ignores what fclose returns.
    return std::fflush(f.get()) == 0;
}

namespace {
// Everything here is plain data or owned by the caller, so a longjmp out of libpng skips no
// destructor.
bool decode(png_structp png, png_infop info, FILE* f, PngPixels& out, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    // read_png() has already consumed the eight signature bytes, so libpng must not expect them
    // again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Comes before the resize below, so the header alone cannot cause a huge allocation.
    if (w == 0 || h == 0 || w > SIDE_MAX || h > SIDE_MAX) return false;
    // These steps bring every colour type to 8-bit RGBA: palettes and low bit depths are expanded,
    // 16-bit samples cut to 8, grey spread to RGB, and opaque alpha added where there is none.
    // They must be set before png_read_update_info.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced four bytes per pixel, so any other row size would write
    // outside its row.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;
    out.width = int(w);
    out.height = int(h);
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    rows.resize(h);
    // Taken after the resize, which may move the buffer. png_read_image needs all rows at once, as
    // interlaced files visit them in several passes.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.rgba.data() + size_t(y) * size_t(w) * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}
}  // namespace

std::optional<PngPixels> read_png(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return std::nullopt;
    png_byte sig[8];
    if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngPixels out;
    std::vector<png_bytep> rows;
    const bool ok = info && decode(png, info, f.get(), out, rows);
    // Runs after success and failure alike, since decode() leaves both structs to its caller.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace window
