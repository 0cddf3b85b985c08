/*
 * Draws smooth discs and ring patterns as tinted textured squares. A pattern is rasterised once
 * into white pixels whose alpha holds the shape, then cached by name; later draws reuse the
 * texture and just place and colour it. The spans run from the innermost to the outermost, as
 * radius and alpha, and the row fill and the soft outer edge both rely on that order.
 */
#include "art/disc.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Disc {

namespace {

constexpr double CENTRE = SIZE / 2.0;

// The transparent comparator lets a string_view be looked up without building a string first.
std::map<std::string, render::Texture, std::less<>>& cache() {
    static std::map<std::string, render::Texture, std::less<>> c;
    return c;
}

// Halves away from zero.
int nearest(double v) {
    return static_cast<int>(std::round(v));
}

// Sets the alpha of the pixels from `from` up to but not including `to`, replacing what was there.
// The columns are clamped, but y must already be in range.
void fill(std::vector<uint8_t>& px, int y, int from, int to, double alpha) {
    from = std::max(from, 0);
    to = std::min(to, SIZE);
    const auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    for (int x = from; x < to; ++x) px[(static_cast<size_t>(y) * SIZE + x) * 4 + 3] = a;
}

}  // namespace

std::vector<uint8_t> build(std::span<const Span> spans) {
    std::vector<uint8_t> px(static_cast<size_t>(SIZE) * SIZE * 4, 0);
    // White is written even where alpha stays 0, so filtering at the edge blends no dark colour in
    // and the tint comes out true.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    if (spans.empty()) return px;
    const double outer = spans.back()[0] * EDGE;
    const double last_a = spans.back()[1];
    for (int y = 0; y < SIZE; ++y) {
        const double dy = y + 0.5 - CENTRE;
        double x_in = -1;
        for (const Span& s : spans) {
            const double rr = s[0] * EDGE;
            // This row passes above or below the circle, so the span has no pixels in it.
            if (std::fabs(dy) >= rr) continue;
            const double x_out = std::sqrt(rr * rr - dy * dy);
            // Until a circle has crossed the row, x_in is -1 and the whole chord is filled. After
            // that a span fills just the two pieces outside the previous circle, leaving the inner
            // alphas alone.
            if (x_in < 0) {
                fill(px, y, nearest(CENTRE - x_out), nearest(CENTRE + x_out), s[1]);
            } else {
                fill(px, y, nearest(CENTRE + x_in), nearest(CENTRE + x_out), s[1]);
                fill(px, y, nearest(CENTRE - x_out), nearest(CENTRE - x_in), s[1]);
            }
            x_in = x_out;
        }
    }
    // The one-texel ramp on the outermost edge, which also clears what the row fill left past it.
    for (int y = 0; y < SIZE; ++y) {
        const double dy = y + 0.5 - CENTRE;
        if (std::fabs(dy) >= outer + 1) continue;
        // lo and hi bound the columns where the edge can lie. Where the row misses the inner
        // circle lo is 0 and the two visits meet at the centre, at worst writing the same value
        // twice.
        const double lo = std::sqrt(std::max(0.0, (outer - 1) * (outer - 1) - dy * dy));
        const double hi = std::sqrt(std::max(0.0, (outer + 1) * (outer + 1) - dy * dy));
        auto visit = [&](int from, int to) {
            for (int x = std::max(from, 0); x <= std::min(to, SIZE - 1); ++x) {
                const double dx = x + 0.5 - CENTRE;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d <= outer - 1) continue;
                // Coverage falls from 1 at half a texel inside the edge to 0 at half a texel
                // outside. On the edge it is 0.5, so a span of alpha 0.8 gets 0.4 there.
                const double cover = std::clamp(outer + 0.5 - d, 0.0, 1.0);
                fill(px, y, x, x + 1, last_a * cover);
            }
        };
        visit(static_cast<int>(std::floor(CENTRE - hi)), static_cast<int>(std::ceil(CENTRE - lo)));
        visit(static_cast<int>(std::floor(CENTRE + lo)), static_cast<int>(std::ceil(CENTRE + hi)));
    }
    return px;
}

// The name alone is the key: a known name returns its first texture and the spans are ignored, so
// each pattern needs its own name. Adding entries doesn't move the others, so the reference holds
// until release().
const render::Texture& rings(std::string_view name, std::span<const Span> spans) {
    auto& c = cache();
    auto it = c.find(name);
    if (it == c.end())
        it = c.emplace(std::string(name), render::Texture::from_pixels(SIZE, SIZE, build(spans), true)).first;
    return it->second;
}

const render::Texture& disc() {
    static constexpr std::array<Span, 1> WHOLE = {{{1.0, 1.0}}};
    return rings("disc", WHOLE);
}

// Ends the life of the textures handed out by reference; the next draw builds its pattern again.
void release() {
    cache().clear();
}

namespace {
// The texture has a margin round the shape, so the square is made larger by CENTRE / EDGE and a
// span radius of 1 lands exactly on `radius`.
render::Rect2 square(render::Vec2 centre, float radius) {
    const float h = radius * static_cast<float>(CENTRE / EDGE);
    return {{centre.x - h, centre.y - h}, {2 * h, 2 * h}};
}
}  // namespace

void draw(render::CanvasItem& canvas, render::Vec2 centre, float radius, render::Color colour) {
    canvas.draw_texture_rect(disc(), square(centre, radius), colour);
}

void draw_rings(render::CanvasItem& canvas, std::string_view name, std::span<const Span> spans,
                render::Vec2 centre, float radius, render::Color colour) {
    canvas.draw_texture_rect(rings(name, spans), square(centre, radius), colour);
}

}  // namespace Disc
