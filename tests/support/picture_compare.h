#pragma once
// The one comparison of a drawn picture with its committed PNG. llvmpipe draws the same bits on
// every run, compiler and level, so pictures compare exactly unless a test says otherwise, and no
// tolerance may be wide enough to let a wrong picture through.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/png_file.h"
#include "support/golden_file.h"

namespace golden {

// A rectangle of a picture in pixels, from its top-left corner.
struct Region {
    int x = 0, y = 0, w = 0, h = 0;
};

// A pixel is off when a channel differs by more than `levels`; at most `pixels` may be off.
struct Tolerance {
    int levels = 0;
    int pixels = 0;
};

// Wider than this and a dimmed board or a missing guide dot could pass.
inline constexpr int MAX_LEVELS = 2;
inline constexpr int MAX_PIXELS = 16;

inline window::PngPixels crop(const window::PngPixels& p, Region r) {
    window::PngPixels out;
    const int x0 = std::clamp(r.x, 0, p.width), y0 = std::clamp(r.y, 0, p.height);
    out.width = std::clamp(r.x + r.w, x0, p.width) - x0;
    out.height = std::clamp(r.y + r.h, y0, p.height) - y0;
    for (int y = y0; y < y0 + out.height; ++y) {
        const auto row = p.rgba.begin() + (std::size_t(y) * std::size_t(p.width) + std::size_t(x0)) * 4;
        out.rgba.insert(out.rgba.end(), row, row + std::ptrdiff_t(out.width) * 4);
    }
    return out;
}

// Empty when the picture agrees with the golden PNG at `rel` (a path from the source folder);
// else why not, with the fresh picture written beside the golden and the move that accepts it.
inline std::string compare_picture(const window::PngPixels& got, const std::string& rel, Tolerance tol = {}) {
    if (tol.levels > MAX_LEVELS || tol.pixels > MAX_PIXELS)
        return "a tolerance this wide cannot tell a wrong picture";
    if (got.width <= 0 || got.height <= 0 || got.rgba.size() != std::size_t(got.width) * got.height * 4)
        return "no picture was drawn";
    auto fresh = [&] {
        return keep_fresh(rel, [&](const std::string& path) {
            return window::write_png(path, got.width, got.height, got.rgba);
        });
    };
    const auto want = window::read_png(source_path(rel).string());
    if (!want) return "no golden picture " + source_path(rel).string() + "; " + fresh();
    if (want->width != got.width || want->height != got.height) {
        return "the golden is " + std::to_string(want->width) + " x " + std::to_string(want->height) +
               ", the picture " + std::to_string(got.width) + " x " + std::to_string(got.height) + "; " +
               fresh();
    }
    int off = 0, worst = 0;
    int x0 = got.width, y0 = got.height, x1 = -1, y1 = -1;
    for (std::size_t i = 0; i < got.rgba.size(); i += 4) {
        int d = 0;
        for (std::size_t k = 0; k < 4; ++k)
            d = std::max(d, std::abs(int(got.rgba[i + k]) - int(want->rgba[i + k])));
        if (d <= tol.levels) continue;
        ++off;
        worst = std::max(worst, d);
        const int x = int(i / 4) % got.width, y = int(i / 4) / got.width;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (off <= tol.pixels) {
        forget_fresh(rel);
        return {};
    }
    return std::to_string(off) + " pixels differ from " + rel + " (by up to " + std::to_string(worst) +
           " levels, in x " + std::to_string(x0) + "-" + std::to_string(x1) + ", y " + std::to_string(y0) +
           "-" + std::to_string(y1) + "); " + fresh();
}

inline std::string compare_picture(const window::PngPixels& got, const std::string& rel, Region region,
                                   Tolerance tol = {}) {
    return compare_picture(crop(got, region), rel, tol);
}

}  // namespace golden
