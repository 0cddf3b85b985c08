/*
 * Spreads the colours of visible texels into the transparent ones by a breadth-first flood.
 * Visible texels seed the queue and keep their colour; each transparent texel is coloured once,
 * when the flood first reaches it, and then passes colour on itself.
 */
#include "platform/image/bleed.h"

#include <deque>

namespace platform {

void bleed_transparent(Image& image) {
    if (image.empty()) return;
    const int w = image.width, h = image.height;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(w) * h);
    std::deque<std::pair<int, int>> front;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.at(x, y).a > 0) {
                known[static_cast<std::size_t>(y) * w + x] = 1;
                front.emplace_back(x, y);
            }
    if (front.empty()) return;
    auto is_known = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && known[static_cast<std::size_t>(y) * w + x];
    };
    // Outward from the visible texels, ring by ring: each newly reached texel averages the colours of
    // its neighbours already coloured, so the bled colour follows the edge smoothly.
    while (!front.empty()) {
        const auto [px, py] = front.front();
        front.pop_front();
        // The flood steps to the four side neighbours, while the average below reads all eight
        // around the new texel. The texel it came from is among those and is known, so n is at
        // least 1. Reds of 200 and 101 give 301 / 2 = 150.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = px + dx, y = py + dy;
            if (x < 0 || y < 0 || x >= w || y >= h || is_known(x, y)) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    if (is_known(nx, ny)) {
                        const Rgba8 c = image.at(nx, ny);
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        ++n;
                    }
            image.set(x, y,
                      {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                       static_cast<std::uint8_t>(b / n), 0});
            // Marked as soon as it is queued, so no texel enters the queue twice and later
            // neighbours can average this one.
            known[static_cast<std::size_t>(y) * w + x] = 1;
            front.emplace_back(x, y);
        }
    }
}

}  // namespace platform
