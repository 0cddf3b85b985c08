#pragma once
// The look the striker's wake is drawn in, and its drawing on the table: the live wake with its head
// and the ghost a reversed slide left behind, each trimmed by that look's life. The look follows the
// seat on turn at drawing time, so both wakes change look when the turn passes.
#include <string>
#include <string_view>

#include "physics/match_state.h"
#include "platform/render/canvas_item.h"
#include "table_view/wake.h"

namespace game {

// The opponent's look: the trail a live rival's loadout names, when this build knows it, so a newer
// look this build lacks draws the plain band; "shadow" in every other game.
std::string their_trail(std::string_view rival_trail);
// The look for the seat on turn: the player's own on the player's turn; "shadow" without a match.
std::string trail_now(const CarromEngine::MatchState* s, int seat, std::string_view mine,
                      std::string_view rival_trail);
// Drops from the front of both wakes the points older than life; the head goes with the live wake.
void trim_wake(table_view::StrikerWake& wake, double life);
// Trims both wakes by the look's life and draws what is left, w0 being the striker's radius on screen.
void draw_wake(render::CanvasItem& ci, table_view::StrikerWake& wake, std::string_view id, double w0);

}  // namespace game
