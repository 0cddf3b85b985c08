#pragma once
// The controls: painters that register their own tap areas while they draw, in their current pressed
// depth. A drawn control is always live; a screen that cannot offer an action draws none.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hud/kit/ui.h"

namespace hud {

struct Scheme {
    Color top, middle, bottom, lip, outline, label;
};

struct SegmentOption {
    std::string name;   // the action emitted
    std::string label;  // drawn unless the icon's picture exists
    std::string icon;
};

// The tile scheme a felt colour chooses: gold, blue or teal.
Scheme pill(Color felt);
bool on_gold(const Ui& ui);
// The icon beside a button label, or empty.
std::string_view btn_icon(std::string_view label);

void tile(Ui& ui, Rect2 r, std::string_view name, std::string_view label, Color felt, int size = 36,
          std::string_view sub = {}, bool modal = false, float lit = 0);
void brass(Ui& ui, Rect2 r, std::string_view name, std::string_view label, std::string_view sub = {},
           bool hero = false, int size = 42, bool modal = false);
void button(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool primary, int size = 40);
void chip(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool on, int size = 30);
void ghost(Ui& ui, Rect2 r, std::string_view name, std::string_view label, int size = 30, bool modal = false);
inline void glass_button(Ui& ui, Rect2 r, std::string_view name, std::string_view label, int size = 36,
                         bool modal = false) {
    ghost(ui, r, name, label, size, modal);
}
void icon_tap(Ui& ui, Vec2 c, std::string_view name, std::string_view pic, float size = 50, bool modal = true,
              bool busy = false);
void icon_button(Ui& ui, Vec2 c, std::string_view name, std::string_view icon);
void segment(Ui& ui, Rect2 r, std::string_view key, const std::vector<SegmentOption>& options, int at);
void toggle_switch(Ui& ui, Rect2 r, std::string_view key, bool on);
// A label in the current tile scheme.
void pill_word(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, render::Align align, float width);
// The shown value of a knob gliding toward target.
double knob(Ui& ui, std::string_view key, double target);
// The pressed depth of a control, 0..1.
double depth(const Ui& ui, std::string_view name);
void add_area(Ui& ui, Rect2 r, std::string_view name, bool modal);

}  // namespace hud
