/*
 * Turns a match state into a few lines of text and draws them over the table. stand_in_text builds
 * the strings from one seat's point of view; show stores them and asks for a redraw; the draw
 * callback reads the stored copy whenever the item is painted. The callback holds this, so the hud
 * must stay at its address for as long as the item can draw.
 */
#include "table_view/stand_in_hud.h"

#include "physics/constants.h"

namespace table_view {

namespace {
constexpr render::Color CREAM{0.98f, 0.95f, 0.88f, 1};
constexpr render::Color GOLD{0.95f, 0.87f, 0.66f, 1};
constexpr render::Color SHADE{0, 0, 0, 0.55f};
}  // namespace

StandInText stand_in_text(const CarromEngine::MatchState& s, int my_seat, const std::string& banner_title,
                          const std::string& banner_line) {
    StandInText t;
    const int mine = CarromEngine::team_of(s, my_seat);
    if (s.phase == "over")
        t.turn = s.winner == mine ? "You won" : "You lost";
    else
        t.turn = CarromEngine::team_of(s, s.turn) == mine ? "Your turn" : "Their turn";
    std::int64_t own = 0, theirs = 0;
    // Without a score the number of sunk entries per team stands in for it. Team 0 reads slot 0
    // and another team slot 1; own 3 and theirs 5 give "You 3 · 5 Them".
    if (s.score) {
        own = (*s.score)[mine == 0 ? 0 : 1];
        theirs = (*s.score)[mine == 0 ? 1 : 0];
    } else {
        own = static_cast<std::int64_t>(s.sunk[mine == 0 ? 0 : 1].size());
        theirs = static_cast<std::int64_t>(s.sunk[mine == 0 ? 1 : 0].size());
    }
    t.score = "You " + std::to_string(own) + " · " + std::to_string(theirs) + " Them";
    // A line without a title shows nothing; title "Foul" with line "Again" gives "Foul: Again".
    if (!banner_title.empty())
        t.banner = banner_line.empty() ? banner_title : banner_title + ": " + banner_line;
    return t;
}

StandInHud::StandInHud(render::CanvasItem& parent, text::Font font, render::Vec2 screen)
    : _item(&parent.add_child("stand-in hud")), _font(font), _screen(screen) {
    _item->set_draw([this](render::CanvasItem& ci) {
        if (!_font.valid()) return;
        const float w = _screen.x;
        // The dark pass comes first so that the gold text lies on top of it.
        ci.draw_text(_font, {0, 150}, _text.turn, 64, SHADE, render::Align::CENTER, w, 6);
        ci.draw_text(_font, {0, 150}, _text.turn, 64, GOLD, render::Align::CENTER, w);
        ci.draw_text(_font, {0, 240}, _text.score, 48, CREAM, render::Align::CENTER, w);
        if (!_text.banner.empty()) {
            // The band is anchored to the bottom of the screen and is painted before its text,
            // which would otherwise be covered.
            ci.draw_rect({{0, _screen.y - 420}, {w, 110}}, SHADE);
            ci.draw_text(_font, {0, _screen.y - 348}, _text.banner, 48, CREAM, render::Align::CENTER, w);
        }
    });
}

void StandInHud::show(const StandInText& text) {
    _text = text;
    _item->queue_redraw();
}

}  // namespace table_view
