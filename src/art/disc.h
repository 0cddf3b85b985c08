#pragma once
// Every filled circle is one textured square: a cached white disc whose edge is anti-aliased over
// one texel, tinted by the caller's colour. Concentric band pictures are cached by name.
#include <array>
#include <span>
#include <string_view>

#include "platform/render/canvas_item.h"

namespace Disc {

inline constexpr int SIZE = 256;
// Texel radius at which the outermost span ends; the 4 texels beyond hold the rim's ramp and keep
// mipmaps from clipping it.
inline constexpr double EDGE = 124.0;

// [radius fraction, alpha], inside out by increasing fraction.
using Span = std::array<double, 2>;

void draw(render::CanvasItem& canvas, render::Vec2 centre, float radius, render::Color colour);
// The spans are read only on the first request for a name; later requests reuse that picture.
void draw_rings(render::CanvasItem& canvas, std::string_view name, std::span<const Span> spans,
                render::Vec2 centre, float radius, render::Color colour);

const render::Texture& disc();
const render::Texture& rings(std::string_view name, std::span<const Span> spans);
// Drops both caches; the next draw rebuilds what it needs.
void release();

// The texels of a band picture, SIZE x SIZE RGBA rows.
std::vector<uint8_t> build(std::span<const Span> spans);

}  // namespace Disc
