#pragma once
// A plain stand-in for the match's HUD until the real one exists: whose turn it is, the score and
// the last shot's outcome, as lines of text over the table.
#include <string>

#include "physics/match_state.h"
#include "platform/render/canvas_item.h"

namespace table_view {

struct StandInText {
    std::string turn;
    std::string score;
    std::string banner;  // the outcome of the last shot; empty for none
};

// The lines for the player at my_seat; banner_title and banner_line as the game tells the outcome.
StandInText stand_in_text(const CarromEngine::MatchState& s, int my_seat,
                          const std::string& banner_title = {}, const std::string& banner_line = {});

class StandInHud {
  public:
    StandInHud(render::CanvasItem& parent, text::Font font, render::Vec2 screen);
    void show(const StandInText& text);
    render::CanvasItem& item() { return *_item; }

  private:
    render::CanvasItem* _item;
    text::Font _font;
    render::Vec2 _screen;
    StandInText _text;
};

}  // namespace table_view
