/*
 * Lays out the interface kit's widgets on one sheet, redrawn in full at each call.
 * build_demo_toolkit makes one hud::Ui, shared by all draws, and hangs a callback on a new scene
 * item; the callback points the context at the current canvas, resets the transform and calls
 * draw_toolkit_sheet. The sheet reads and changes that context as it goes, so the order of its
 * calls matters. Positions are mostly fixed numbers, with the background and the card placed from
 * ui.screen.
 */
#include "carrom/demo_toolkit.h"

#include <algorithm>
#include <memory>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"

namespace app {

namespace {
using hud::Face;
using hud::Rect2;
using hud::Vec2;
using render::Align;

}  // namespace

// The caller must have set ui.cv, which is used at once, and reset the transform, since the sheet
// is laid out in screen coordinates.
void draw_toolkit_sheet(hud::Ui& ui) {
    ui.cv->draw_rect({{0, 0}, ui.screen}, hud::hex(0x0C2C27));
    // The context outlives a single draw, so the list is emptied before the widgets are laid out
    // again.
    ui.buttons.clear();
    hud::text(ui, Face::SERIF, {0, 110}, "Toolkit", 64, hud::BRASS, Align::CENTER, ui.screen.x);

    // Tiles in their three schemes, the last with the fee of the entry it sells.
    hud::tile(ui, {{40, 160}, {320, 100}}, "gold", "Play", hud::FELT_ROYAL);
    hud::tile(ui, {{380, 160}, {320, 100}}, "blue", "Settings", hud::FELT_NIGHT);
    hud::tile(ui, {{720, 160}, {320, 100}}, "teal", "Got it", hud::FELT_GREEN);
    ui.tile_fee = 1500;
    hud::brass(ui, {{40, 290}, {480, 110}}, "enter", "Enter", "today's gauntlet", true);
    hud::glass_button(ui, {{560, 300}, {480, 90}}, "later", "Not now");

    // Chips, switches and the segment.
    hud::chip(ui, {{40, 430}, {220, 76}}, "c1", "Quick", true);
    hud::chip(ui, {{280, 430}, {220, 76}}, "c2", "Classic", false);
    hud::toggle_switch(ui, {{560, 440}, {120, 60}}, "sw-on", true);
    hud::toggle_switch(ui, {{720, 440}, {120, 60}}, "sw-off", false);
    hud::icon_button(ui, {960, 470}, "react", "react");
    hud::segment(ui, {{40, 530}, {1000, 76}}, "seg",
                 {{"a", "Easy", ""}, {"b", "Adaptive", ""}, {"c", "Hard", ""}}, 1);

    // Surfaces.
    hud::felt(ui, {{40, 640}, {480, 150}}, 28, hud::hex(0x0C2C27), 0);
    hud::felt(ui, {{560, 640}, {480, 150}}, 28, hud::hex(0x14223C), 1);
    hud::wood(ui, {{40, 820}, {640, 70}}, 35, 1);
    hud::disc(ui, {780, 855}, 40);
    hud::disc(ui, {900, 855}, 40, true);
    hud::glow(ui, {1010, 855}, {110, 110}, {1, 0.85f, 0.55f, 0.6f});

    // Jewels by tier, the two currencies, coins and the padlock.
    for (int t = 0; t < 5; ++t) {
        hud::jewel(ui, {90.0f + 120 * float(t), 960}, 30, t);
        // The label's box is 100 wide and starts 50 left of the jewel, so both share a centre: 90
        // for tier 0, 210 for tier 1.
        hud::rarity(ui, {40.0f + 120 * float(t), 1030}, t, 16, Align::CENTER, 100);
    }
    hud::orbel(ui, {680, 960}, 26);
    hud::gold_coin(ui, {770, 960}, 26);
    hud::lock(ui, {880, 965}, 30, hud::BRASS);
    // Three shades for each coin, from light to dark.
    const std::array<std::string, 3> white{"#FFF4DC", "#E8CFA0", "#B48A52"},
        black{"#6B6B6B", "#2B2B2B", "#111111"}, queen{"#FFC0B0", "#E0463A", "#9C1E18"};
    hud::coin(ui, {640, 1040}, 22, 'w', white);
    hud::coin(ui, {700, 1040}, 22, 'b', black);
    hud::coin(ui, {760, 1040}, 22, 'q', queen);
    hud::coin(ui, {820, 1040}, 22, 's', white);
    hud::stake_plate(ui, {540, 1140}, 560, 5000000);

    // Every text role, and figures in both forms.
    float y = 1200;
    const struct {
        Face f;
        const char* name;
        int size;
    } roles[] = {{Face::SANS, "Sans 30: the turn passes to Rafi", 30},
                 {Face::SANS_BOLD, "Sans bold 30: 3 to go", 30},
                 {Face::SANS_HEAVY, "Sans heavy 30: Rematch", 30},
                 {Face::SERIF, "Serif title", 64},
                 {Face::CAPS, "SMALL CAPITALS 16", 16},
                 {Face::SERIF_CAPS, "SERIF CAPITALS 30", 30}};
    for (const auto& r : roles) {
        // Steps down before drawing, by at least 54 and by more for large type: size 30 would need
        // only 39 and gets 54, while size 64 gets 83.2. The six roles end at y = 1553.2, so the
        // figures below land at 1633.2, clear of the veil that starts at 1700. Adding a role uses
        // up that room.
        y += std::max(54.0f, 1.3f * float(r.size));
        hud::text(ui, r.f, {60, y}, r.name, r.size, hud::CREAM);
    }
    hud::gold(ui, Face::SANS_BOLD, {60, y + 80}, hud::num(12345) + "  ·  " + hud::num_full(1234567), 44);

    // A card over its veil.
    ui.screen_t = 9;
    hud::xform(ui, {0, 0});
    const float top = 1720;
    // Starts 20 above top, and the height adds the same 20 back, so the veil ends exactly at the
    // screen's lower edge.
    ui.cv->draw_rect({{0, top - 20}, {ui.screen.x, ui.screen.y - top + 20}}, hud::hex(0x062A29, 0.7f));
    // The card's centre and scale are kept in the context as well as applied by xform, and the two
    // must agree. From here on, coordinates are relative to the card's centre.
    ui.xf_c = {ui.screen.x / 2, top + 290};
    ui.xf_s = 0.9f;
    hud::xform(ui, ui.xf_c, 0, {ui.xf_s, ui.xf_s});
    // Centred on the origin, as the transform expects. At scale 0.9 the card is 738 by 540 on the
    // screen, from y = 1740 to 2280.
    const Rect2 r{{-410, -300}, {820, 600}};
    hud::board_card(ui, r);
    hud::text(ui, Face::SERIF, {-410, -200}, "Paused", 64, hud::BRASS, Align::CENTER, 820);
    hud::text(ui, Face::SANS, {-410, -130}, "The card frame, its title and buttons", 26, hud::MUTED,
              Align::CENTER, 820);
    hud::modal_button(ui, {{-280, -60}, {560, 104}}, "resume", "Resume", true);
    hud::modal_button(ui, {{-280, 80}, {560, 104}}, "leave", "Leave the game", false);
    hud::modal_end(ui);
}

void build_demo_toolkit(render::Scene& scene, text::FontCollection& fonts) {
    // Shared because the callback keeps a copy of the pointer: the context then lives as long as
    // the callback, after this function has returned.
    auto ui = std::make_shared<hud::Ui>();
    ui->fonts = hud::Fonts(fonts);
    ui->scene = &scene;
    render::CanvasItem& item = scene.root().add_child("toolkit");
    item.texture_repeat = true;
    ui->main = &item;
    item.set_draw([ui](render::CanvasItem& ci) {
        // Renewed at each draw, because the canvas is handed to the callback anew and the context
        // only points at it.
        ui->cv = &ci;
        // Clears any transform left in the context, so the scaled card at the end of one draw
        // cannot shift the start of the next.
        hud::xreset(*ui);
        draw_toolkit_sheet(*ui);
    });
    item.queue_redraw();
}

}  // namespace app
