/*
 * Places cards and pages by storing a centre and a scale in ui.xf_c and ui.xf_s, which modal and
 * page write and modal_end reads. Drawing between the two calls uses frame units, and areas
 * flagged modal keep those units until modal_end converts them. A frame has to end before the next
 * one opens, or its areas would be mapped with the wrong centre and scale.
 */
#include "hud/kit/frames.h"

#include <algorithm>
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/palette.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/transform.h"

namespace hud {

namespace {
float rise_k(const Ui& ui) {
    return float(std::clamp(ui.screen_t / 0.42, 0.0, 1.0));
}
}  // namespace

void dim(Ui& ui, float alpha) {
    if (!ui.cv) return;
    const Color c = ui.home_card ? hex(0x001C1B, alpha * 0.9f * float(ui.fade))
                                 : hex(0x062A29, alpha * 1.05f * float(ui.fade));
    ui.cv->draw_rect({{0, 0}, ui.screen}, c);
}

float modal_scale(const Ui& ui, float h) {
    const float wide = std::clamp(ui.screen.x / 1080.0f, 1.0f, 1.35f);
    // The height fit leaves 60 points of the screen free: on 1080 by 1920 a card 3100 high is held
    // to 1860 / 3100 = 0.6.
    return (0.96f + 0.04f * float(cubic_out(rise_k(ui)))) * std::min(wide, (ui.screen.y - 60) / h);
}

float card_y(const Ui& ui) {
    return ui.screen.y * 0.55f * float(1 - spring_out(rise_k(ui))) + float(ui.card_dy + ui.leave_y);
}

Rect2 modal(Ui& ui, float h) {
    const float s = modal_scale(ui, h);
    ui.xf_c = ui.screen * 0.5f + Vec2{0, card_y(ui)};
    ui.xf_s = s;
    xform(ui, ui.xf_c, 0, {s, s});
    const Rect2 r{{-CARD_W / 2, -h / 2}, {CARD_W, h}};
    board_card(ui, r);
    ui.card_screen = {ui.xf_c + r.pos * s, r.size * s};
    return r;
}

void modal_end(Ui& ui) {
    for (TapArea& a : ui.buttons) {
        if (!a.modal) continue;
        a.r = {ui.xf_c + a.r.pos * ui.xf_s, a.r.size * ui.xf_s};
        // Clearing the flag keeps the end of a later frame from mapping this area again.
        a.modal = false;
    }
    xform(ui, {0, 0});
}

void modal_button(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool primary) {
    const Vec2 c = r.pos + r.size * 0.5f;
    if (primary && std::abs(c.x) <= 2 && r.size.x >= 300 && r.size.x <= 620) {
        brass(ui, {{c.x - 250, c.y - 50}, {500, 100}}, name, label, {}, false, 42, true);
        return;
    }
    if (!primary && !name.starts_with("pick:") && !name.starts_with("tune:")) {
        const float w = std::min(r.size.x, 420.0f), h = std::clamp(r.size.y, 72.0f, 88.0f);
        tile(ui, {{c.x - w / 2, c.y - h / 2}, {w, h}}, name, label, FELT_NIGHT, 32, {}, true);
        return;
    }
    // button takes no modal argument, so the areas it appends are found by index and flagged
    // afterwards.
    const std::size_t before = ui.buttons.size();
    button(ui, r, name, label, primary);
    for (std::size_t i = before; i < ui.buttons.size(); ++i) ui.buttons[i].modal = true;
}

PageGeom page_geom(Ui& ui, float h, double off_x, bool scroll) {
    const float cap = ui.screen.x > 1400 ? 1.55f : 1.12f;
    float s = std::min(cap, (ui.screen.x - 24) / 840.0f);
    if (scroll) s *= float(ui.page_zoom);
    const float ph = ui.page_rect.size.y;
    if (!scroll) s = std::min(s, (ph - 20) / h);
    const double dx = std::isfinite(off_x) ? off_x : std::isfinite(ui.draw_off) ? ui.draw_off : ui.swipe_x;
    float y = ui.page_rect.pos.y + ph / 2;
    if (!scroll && h == PLAY_PAGE_H) y += std::max(0.0f, ph - 20 - h * s) * 0.1f;
    if (scroll) {
        // With h * s = 1512 and a page 1000 high the range is 620. Scroll 0 leaves 24 above the
        // content, and the full range leaves 84 below it.
        ui.scroll_max = std::max(0.0, double(h * s) + 48 + 60 - double(ph));
        y = ui.page_rect.pos.y + 24 + h * s / 2 - float(ui.page_scroll);
    }
    return {{ui.screen.x / 2 + float(dx), y}, s};
}

Rect2 page(Ui& ui, float h, bool scroll, float content_w) {
    // Has to be set before page_geom reads it; a content width of 400 doubles the scale of a
    // scrolling page.
    ui.page_zoom = 800.0 / content_w;
    const PageGeom g = page_geom(ui, h, NO_OFFSET, scroll);
    ui.page_zoom = 1;
    ui.xf_c = g.centre;
    ui.xf_s = g.scale;
    xform(ui, g.centre, 0, {g.scale, g.scale});
    return {{-CARD_W / 2, -h / 2}, {CARD_W, h}};
}

}  // namespace hud
