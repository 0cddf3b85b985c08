#pragma once
// The recorded draw transform: every card, page and banner frame goes through xform, so primitives
// know where their rectangles land on screen, cull what lies off it, and snap to device pixels.
#include "hud/kit/ui.h"

namespace hud {

// Sets the draw transform of the current canvas (composed under the bake's while a picture renders)
// and records it.
void xform(Ui& ui, Vec2 at, float rot = 0, Vec2 sc = {1, 1});
// Forgets the record without touching the canvas; each draw pass starts with it.
void xreset(Ui& ui);
// Where a local point lands on screen (on the picture while baking).
Vec2 xpoint(const Ui& ui, Vec2 p);
float xscale(const Ui& ui);
// True when the rectangle misses the visible room grown by 60 points; never while the text-fit
// check runs.
bool off(const Ui& ui, Rect2 r);
// Device pixels per design point.
float px_ratio(const Ui& ui);
// The point moved so that it lands on a whole device pixel (floored).
Vec2 snap(const Ui& ui, Vec2 p);

}  // namespace hud
