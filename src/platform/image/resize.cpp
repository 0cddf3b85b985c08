/*
 * Resizes pictures with a Lanczos filter, first across and then down, and builds mipmap chains
 * from repeated halvings. taps_for works out the weights once per axis, and every row or column
 * reuses them. Between the passes the colours stay premultiplied floats, so rounding and clamping
 * happen once, at the end.
 */
#include "platform/image/resize.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double LOBES = 3.0;
constexpr double PI = 3.14159265358979323846;

double lanczos(double x) {
    x = std::abs(x);
    // The formula below would divide 0 by 0 here; its limit is 1.
    if (x < 1e-9) return 1.0;
    if (x >= LOBES) return 0.0;
    double px = PI * x;
    // Falls to 0 at whole distances and is negative between 1 and 2: 0.5 gives about 0.61, 1.5
    // about -0.14. Results can therefore overshoot the byte range, which is why they are clamped
    // later.
    return LOBES * std::sin(px) * std::sin(px / LOBES) / (px * px);
}

struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// For each target pixel along one axis: the source pixels it reads and their weights, summing to 1.
std::vector<Taps> taps_for(int from, int to) {
    double scale = static_cast<double>(to) / from;
    // Shrinking stretches the filter over more source pixels, so that fine detail is averaged
    // rather than skipped; enlarging keeps its normal width.
    double widen = scale < 1.0 ? 1.0 / scale : 1.0;
    double reach = LOBES * widen;
    std::vector<Taps> all(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Pixel centres are lined up, not corners. From 8 to 4, target 0 has its centre at 0.5 and
        // a reach of 6, so it reads source pixels -5 to 6. Positions outside the picture are kept
        // here and clamped by the reader.
        double centre = (i + 0.5) / scale - 0.5;
        int lo = static_cast<int>(std::floor(centre - reach)) + 1;
        int hi = static_cast<int>(std::ceil(centre + reach)) - 1;
        Taps& t = all[static_cast<std::size_t>(i)];
        t.first = lo;
        double sum = 0.0;
        std::vector<double> w;
        for (int k = lo; k <= hi; ++k) {
            double v = lanczos((k - centre) / widen);
            w.push_back(v);
            sum += v;
        }
        // Sampled weights do not add up to exactly 1; without this division flat areas would
        // change brightness.
        for (double v : w) t.weights.push_back(static_cast<float>(v / sum));
    }
    return all;
}

std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

}  // namespace

std::optional<Image> resize_image(const Image& source, int width, int height) {
    if (source.empty() || width < 1 || height < 1 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE)
        return std::nullopt;
    if (width == source.width && height == source.height) return source;
    const int sw = source.width, sh = source.height;

    // Premultiplied floats: rgb * a / 255, a.
    std::vector<float> src(static_cast<std::size_t>(sw) * sh * 4);
    for (std::size_t i = 0; i < src.size(); i += 4) {
        float a = source.pixels[i + 3];
        // Weighting by alpha keeps hidden colours out of the edges: opaque red averaged with
        // transparent green stays pure red at half alpha.
        for (int c = 0; c < 3; ++c) src[i + c] = source.pixels[i + c] * a / 255.0f;
        src[i + 3] = a;
    }

    auto across = taps_for(sw, width);
    std::vector<float> mid(static_cast<std::size_t>(width) * sh * 4, 0.0f);
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < width; ++x) {
            const Taps& t = across[static_cast<std::size_t>(x)];
            float* out = &mid[(static_cast<std::size_t>(y) * width + x) * 4];
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                // Taps beyond the edge read the edge pixel again, so the weights still sum to 1
                // there.
                int sx = std::clamp(t.first + static_cast<int>(k), 0, sw - 1);
                const float* in = &src[(static_cast<std::size_t>(y) * sw + sx) * 4];
                for (int c = 0; c < 4; ++c) out[c] += in[c] * t.weights[k];
            }
        }
    }

    auto down = taps_for(sh, height);
    Image result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Taps& t = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                int sy = std::clamp(t.first + static_cast<int>(k), 0, sh - 1);
                const float* in = &mid[(static_cast<std::size_t>(sy) * width + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += in[c] * t.weights[k];
            }
            std::uint8_t* out = &result.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            float a = std::clamp(acc[3], 0.0f, 255.0f);
            out[3] = to_byte(a);
            // Undoes the premultiplication with the unrounded alpha. Where the filtered alpha is 0
            // or less there is nothing to divide by and the colour becomes black.
            for (int c = 0; c < 3; ++c) out[c] = a > 0.0f ? to_byte(acc[c] * 255.0f / a) : 0;
        }
    }
    return result;
}

// The base itself is not in the result. Sides halve rounding down and stop at 1, so 5 x 3 gives 2
// x 1 and then 1 x 1; an empty or 1 x 1 base gives no levels.
std::vector<Image> make_mipmaps(const Image& base) {
    std::vector<Image> levels;
    const Image* last = &base;
    while (!last->empty() && (last->width > 1 || last->height > 1)) {
        auto next = resize_image(*last, std::max(1, last->width / 2), std::max(1, last->height / 2));
        if (!next) break;
        levels.push_back(std::move(*next));
        // Taken again after each push_back, because growing the vector moves the levels and leaves
        // the old pointer dangling.
        last = &levels.back();
    }
    return levels;
}

}  // namespace platform
