#pragma once
// Card and page frames: a local system 820 units wide whose origin is the frame's centre, placed and
// scaled by the toolkit. A screen draws its card or page in these units, registers its areas with
// the modal flag, and ends the frame, which maps those areas to screen points.
#include <string_view>

#include "hud/kit/ui.h"

namespace hud {

inline constexpr float CARD_W = 820;
inline constexpr float PLAY_PAGE_H = 1512;

struct PageGeom {
    Vec2 centre;
    float scale = 1;
};

// The veil behind a card.
void dim(Ui& ui, float alpha);
float modal_scale(const Ui& ui, float h);
// The card's offset from the screen's middle: its rise, the finger's pull and the closing slide.
float card_y(const Ui& ui);
// Opens a card frame of height h over the card's body; returns (-410, -h/2, 820, h).
Rect2 modal(Ui& ui, float h);
// Ends a card or page frame: modal areas are mapped to screen points.
void modal_end(Ui& ui);
void modal_button(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool primary);
PageGeom page_geom(Ui& ui, float h, double off = NO_OFFSET, bool scroll = false);
Rect2 page(Ui& ui, float h, bool scroll = false, float content_w = 800);

}  // namespace hud
