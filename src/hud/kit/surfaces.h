#pragma once
// The surfaces screens are painted from: the card body, the enamel bar, translucent felt panels, soft
// drop shadows, radial glows, the dark disc under round buttons, and gold lettering. The bar and the
// panel are baked through the plate cache; style boxes are shared per argument list.
#include <string_view>

#include "hud/kit/fonts.h"
#include "hud/kit/ui.h"

namespace hud {

inline constexpr std::size_t STYLES_MAX = 800;

// A rounded-rectangle style: fill, border, corner radius, and a shadow when glow_size > 0.
const render::StyleBox& box(Ui& ui, std::string_view key, Color bg, Color border, float bw, float radius,
                            Color glow = render::TRANSPARENT, float glow_size = 0, Vec2 off = {});
void cast(Ui& ui, Rect2 r, float rad, float lift = 1);
void glow(Ui& ui, Vec2 c, Vec2 size, Color col);
void glow_on(Ui& ui, render::CanvasItem& ci, Vec2 c, Vec2 size, Color col);
void board_card(Ui& ui, Rect2 r);
void wood(Ui& ui, Rect2 r, float rad, float k = -1);
void felt(Ui& ui, Rect2 r, float rad, Color col, float lit = 0);
void disc(Ui& ui, Vec2 c, float rad, bool down = false);
void gold(Ui& ui, Face font, Vec2 pos, std::string_view s, float size,
          render::Align align = render::Align::LEFT, float width = -1, float glow = 1);

}  // namespace hud
