#pragma once
// The aura: the collectible ornament that rings a striker, as the table's turn ring and as previews in
// the collection and reveals. One entry point paints one aura at one moment from its picture
// (auras_art.h) when one is installed, else in its procedural style (aura_styles.h); its tier sets how
// much it moves and glows and adds the hallmark, a thin ring of rank outside it. The painter keeps no
// state: the same arguments always draw the same picture.
#include "art/paint.h"
#include "content/pieces/auras.h"

namespace Aura {

// Paints the aura centred on c: rr is the ring's radius around the striker, w the width unit of every
// stroke, offset and particle, t the time in seconds and a the opacity (every alpha is multiplied by
// it). Nothing for a <= 0 or the style "none".
void draw(render::CanvasItem& ci, art::Vec2 c, double rr, double w, double t, double a,
          const Pieces::AuraRecord& aura);

// The tier's ring of rank at radius at: one silver line at tier 1, two lines and a running light from
// tier 2, gold glints at tier 3 and nacre ones at tier 4; nothing below tier 1.
void hallmark(render::CanvasItem& ci, art::Vec2 c, double at, double w, double t, double a, int tier);

// How fast the aura's animations run: 1.8 t at tiers 3 and 4, 1.35 t at tier 2, still below.
double style_clock(int tier, double t);

}  // namespace Aura
