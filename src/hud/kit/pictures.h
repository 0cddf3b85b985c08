#pragma once
// The small pictures and marks every screen shares: art by kind and id, the sparkle, the tier jewel
// and tier word, the orbel bead and gold coin, the miniature board coin, the stake plate, a padlock.
#include <array>
#include <string>
#include <string_view>

#include "hud/kit/ui.h"

namespace hud {

inline constexpr float TIER_GLOW[5] = {0, 0.14f, 0.2f, 0.28f, 0.32f};

// The picture assets/<kind>/<id>.webp, or an invalid texture when it is missing.
render::Texture art(Ui& ui, std::string_view kind, std::string_view id);
// icons/<name> as a size x size square centred on c; false when the picture is missing (true when
// it was only culled). dim greys it.
bool ico(Ui& ui, Vec2 c, std::string_view name, float size, float alpha = 1, float dim = 0,
         render::CanvasItem* ci = nullptr);
// Any kind of picture centred on c, size wide, its height by the picture's aspect; false when missing.
bool ico_from(Ui& ui, std::string_view kind, std::string_view name, Vec2 c, float size, float alpha = 1);
// The warm four-rayed star, shared with the effects.
const render::Texture& spark_tex();
void spark(render::CanvasItem& ci, Vec2 p, float s, Color col);
// A tier's colour; the top tier cycles with the ambient clock.
Color tier_colour(const Ui& ui, int tier, double t_shift = 0);
void jewel(Ui& ui, Vec2 c, float r, int tier, float alpha = 1);
void rarity(Ui& ui, Vec2 pos, int tier, int size = 18, render::Align align = render::Align::LEFT,
            float width = 0, float alpha = 1);
void tier_word(Ui& ui, Vec2 pos, std::string_view label, int size, int tier, float alpha = 1);
void orbel(Ui& ui, Vec2 c, float rad, float glow = 1);
void gold_coin(Ui& ui, Vec2 c, float rad, float glow = 1);
// A miniature board coin of kind 'w', 'b', 'q' or 's' in the colours of the coins in play.
void coin(Ui& ui, Vec2 c, float r, char kind, const std::array<std::string, 3>& colours, float alpha = 1);
void stake_plate(Ui& ui, Vec2 c, float w, std::int64_t fee, bool can_pay = true, float alpha = 1);
void lock(Ui& ui, Vec2 c, float s, Color col);

}  // namespace hud
