// The feel of taps, and the sample contact that a piece's pick plays.
#include "game/tap_feel.h"

#include <algorithm>

#include "content/pieces/boards.h"
#include "content/pieces/strikers.h"
#include "game/game.h"
#include "sound/timbre.h"

namespace game {

using CarromEngine::SimEvent;
using CarromEngine::STRIKER_ID;

namespace {

// tab_index returns a position in this array and tap_feel uses it to index sound::TAB_STEP, so the
// order here decides which step each tab plays.
constexpr std::array<std::string_view, 4> TABS{"collection", "standings", "me", "play"};
constexpr double STRIKER_PREVIEW_V = 760.0;
constexpr double COIN_PREVIEW_V = 640.0;

}  // namespace

// Names in GO must match whole, while "practice:" matches as a prefix: "practice" and "practice:x"
// both pass, "quick:x" does not.
bool taps_go(std::string_view name) {
    for (std::string_view go : GO)
        if (name == go) return true;
    return name.starts_with("practice:");
}

int tab_index(std::string_view tab) {
    if (tab == "record" || tab == "buddies" || tab == "online") tab = "me";
    for (std::size_t i = 0; i < TABS.size(); ++i)
        if (TABS[i] == tab) return static_cast<int>(i);
    // An unknown name lands on the first tab, so the result is usable as an index without a check.
    return 0;
}

// The tests run from the particular to the general, and the first match wins. The locked
// "nav:play" has to come before the "nav:" branch, and "pick:s:" and "pick:c:" before the plain
// "pick:", or they would get the general sound.
void Game::tap_feel(std::string_view name, bool locked_venue) {
    if (name == "nav:play" && locked_venue) {
        _sfx.ui("ui_deny");
        buzz(8);
    } else if (taps_go(name)) {
        _sfx.ui("ui_go");
        _sfx.hush_ui();
        buzz(10);
    } else if (name.starts_with("nav:")) {
        _sfx.ui("ui_tab", sound::TAB_STEP[static_cast<std::size_t>(tab_index(name.substr(4)))]);
    } else if (name.starts_with("venue:")) {
        _sfx.ui("ui_slide");
    } else if (name.starts_with("pick:s:") || name.starts_with("pick:c:")) {
        // For "pick:s:ivory", character 5 is the kind 's' and the text from 7 on is the id
        // "ivory".
        _preview_sound(name[5], name.substr(7));
        _sfx.count_ui();
    } else if (name.starts_with("pick:") || name.starts_with("use:") || name.starts_with("pocket:")) {
        _sfx.ui("ui_select");
    } else if (std::any_of(QUIET.begin(), QUIET.end(),
                           [&](std::string_view q) { return name.starts_with(q); })) {
        _sfx.ui("ui_tick");
        // Only a switch, whose name ends in its new setting, pulses; tabs and steppers just tick.
        if (name.ends_with(":on") || name.ends_with(":off")) buzz(5);
    } else {
        _sfx.ui("tap");
    }
}

// A sample contact of the picked piece's materials on the board the player has chosen (not the one
// of a match under way), with nothing to fall into.
void Game::_preview_sound(char kind, std::string_view id) {
    const auto& board = Pieces::board(board_id);
    sound::ShotMaterials m;
    m.frame = Timbre::frame(board.frame, board.id);
    m.surface = Timbre::surface(board.surface);
    // Roughness is relative to a friction of 0.06, which gives 1; a board with mu 0.09 gives 1.5.
    m.rough = board.mu / 0.06;
    SimEvent hit;
    hit.e = SimEvent::Kind::HIT;
    // A striker is heard against the "w" coin of the player's current set, which stands in as body
    // 0.
    if (kind == 's') {
        const auto& striker = Pieces::striker(id);
        m.ids[STRIKER_ID] = Timbre::striker(id);
        m.voice[STRIKER_ID] = Timbre::striker_voice(id, striker.spec.weight, striker.spec.thick);
        m.recipe[STRIKER_ID] = Timbre::striker_recipe(id);
        m.ids[0] = Timbre::coin(coins_id, "w");
        m.voice[0] = Timbre::coin_voice(coins_id, "w");
        m.recipe[0] = Timbre::coin_recipe(coins_id, "w");
        hit.a = 0;
        hit.b = STRIKER_ID;
        hit.v = STRIKER_PREVIEW_V;
    } else {
        // A coin set is heard against itself: its "w" coin is body 0 and its "b" coin body 1, the
        // two ids the hit names.
        for (int body : {0, 1}) {
            const char* version = body == 0 ? "w" : "b";
            m.ids[body] = Timbre::coin(id, version);
            m.voice[body] = Timbre::coin_voice(id, version);
            m.recipe[body] = Timbre::coin_recipe(id, version);
        }
        hit.a = 0;
        hit.b = 1;
        hit.v = COIN_PREVIEW_V;
    }
    // The materials go in with the new shot first, since the contact carries only body ids and a
    // speed.
    _sfx.new_shot({}, 0.0, m);
    _sfx.contact(hit, 0.0);
}

}  // namespace game
