#pragma once
// The toolkit's shared colours, the banner tones and the light direction, with the colour arithmetic
// the painters use.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/render/geometry.h"

namespace hud {

constexpr render::Color hex(std::uint32_t rgb, float a = 1) {
    return render::Color::rgb8(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), a);
}
constexpr render::Color at(render::Color c, float a) {
    return c.with_alpha(a);
}
constexpr render::Color lighten(render::Color c, float a) {
    return {c.r + (1 - c.r) * a, c.g + (1 - c.g) * a, c.b + (1 - c.b) * a, c.a};
}
constexpr render::Color darken(render::Color c, float a) {
    return {c.r * (1 - a), c.g * (1 - a), c.b * (1 - a), c.a};
}
constexpr render::Color mix(render::Color a, render::Color b, float u) {
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}
constexpr render::Color times_alpha(render::Color c, float k) {
    return c.with_alpha(c.a * k);
}

constexpr render::Color BRASS = hex(0xF3DFA8);
constexpr render::Color BRASS_DEEP = hex(0xB48A3E);
constexpr render::Color CREAM = hex(0xF6EEDC);
constexpr render::Color MUTED{0.96f, 0.93f, 0.86f, 0.74f};
constexpr render::Color INK = hex(0x0B2522);
constexpr render::Color ICON_GOLD = hex(0xF3D58A);
constexpr render::Color RED = hex(0xE5533A);
constexpr render::Color GOLD_INK = hex(0x3B2108);
constexpr render::Vec2 LAMP{-0.55f, -0.83f};  // where the light comes from

constexpr render::Color FELT_ROYAL = hex(0x6E1A28);
constexpr render::Color FELT_NIGHT = hex(0x14223C);
constexpr render::Color FELT_GREEN = hex(0x103A34);

// A colour counts as brass when its red and green each lie within 0.04 of BRASS's.
constexpr bool is_brass(render::Color c) {
    return std::abs(c.r - BRASS.r) <= 0.04f && std::abs(c.g - BRASS.g) <= 0.04f;
}

struct Tone {
    render::Color text, edge, fill;
};

// A banner's tone by name; one not in the table is "good".
constexpr Tone tone(std::string_view name) {
    if (name == "great") return {hex(0xFFE7A6), hex(0xF3D27A), {0.06f, 0.13f, 0.1f, 0.95f}};
    if (name == "bad") return {hex(0xFF9A80), at(RED, 0.85f), {0.17f, 0.05f, 0.04f, 0.94f}};
    if (name == "queen") return {hex(0xFFB8A4), hex(0xFF8A6A), {0.12f, 0.06f, 0.06f, 0.94f}};
    if (name == "info") return {CREAM, {1, 1, 1, 0.35f}, {0.04f, 0.09f, 0.09f, 0.94f}};
    return {BRASS, at(BRASS, 0.7f), {0.03f, 0.12f, 0.1f, 0.94f}};
}

}  // namespace hud
