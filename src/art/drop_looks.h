#pragma once
// The fifteen pocket-drop looks, drawn in up to four layers: the impact (drop_impact.h), a large
// turning picture of the look for six of them, the look's own picture and its procedural layer. Every
// picture is optional: without them the impact and the procedural layer still make a whole effect.
// How long each look lasts is the catalogue's (Bazaar::drop_length).
#include <string_view>

#include "art/effect_kit.h"

namespace Bazaar {

// Draws the look at the pocket centre c of radius s, t seconds after the coin dropped. seed (0..996
// on the table) varies the pictures' turn and the particles' scatter between drops of one look; room
// shrinks the impact in small preview cells. After the look's length nothing is drawn.
void draw_drop(render::CanvasItem& ci, std::string_view look, art::Vec2 c, double s, double t, int seed,
               double room = UNLIMITED);

}  // namespace Bazaar
