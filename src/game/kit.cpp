// The kit on the table: which strikers and coin sets dress the pieces, the per-turn physics of the
// striker about to shoot, and what counts as held for unlocking.
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/kit_physics.h"
#include "content/pieces/mastery.h"
#include "content/pieces/strikers.h"
#include "game/game.h"
#include "sound/timbre.h"

namespace game {

// Depends on the level alone, so the computer's striker stays the same from match to match until
// the level changes.
std::string Game::their_striker() const {
    return std::string(cpu_striker(level));
}

// Feeds coin_sides, and through it the table physics. The look of the computer's coins comes from
// coin_look instead.
std::string Game::their_coins() const {
    return std::string(Pieces::DEFAULT_SET);
}

// Answers 'w' before a table exists, so looks can be loaded ahead of the first match.
char Game::my_colour() const {
    return s ? CarromEngine::colour_of(CarromEngine::team_of(*s, seat)) : 'w';
}

// Gives a set id and the variant within that set. The variant is 'w' even for black coins, because
// the set id makes the difference: a player on black with set X gets X for 'b' and "black" for
// 'w'. In freestyle the player's set goes on the white coins whatever the seat.
std::pair<std::string, char> Game::coin_look(char kind) const {
    if (is_freestyle()) return {kind == 'w' ? coins_id : "black", 'w'};
    if (kind == my_colour()) return {coins_id, 'w'};
    // Offline the computer always plays the standard black set.
    return {"black", 'w'};
}

// Maps each colour to the set whose physics it uses. Freestyle gives an empty map, which leaves
// both sides of the kit at their defaults in _striker_for_turn.
std::map<char, std::string> Game::coin_sides() const {
    if (is_freestyle()) return {};
    const char mine = my_colour();
    return {{mine, coins_id}, {mine == 'w' ? 'b' : 'w', their_coins()}};
}

std::array<std::string, 3> Game::coin_colors(char kind) const {
    // The queen is taken from the default set whatever the player wears, and the dereference
    // relies on that set having a queen look.
    const Pieces::DiscLook& look =
        kind == 'q' ? *Pieces::coin_set(Pieces::DEFAULT_SET).q : Pieces::coin_set(coin_look(kind).first).w;
    return {std::string(look.base[0]), std::string(look.base[1]), std::string(look.base[2])};
}

// Both striker materials must be set before _striker_for_turn runs, since it picks striker_mat
// from them. Call this again after a change of coins, striker or level.
void Game::_load_looks() {
    materials['w'] = coin_look('w');
    materials['b'] = coin_look('b');
    materials['q'] = {std::string(Pieces::DEFAULT_SET), 'q'};
    my_striker_mat = striker_id;
    cpu_striker_mat = their_striker();
    materials['s'] = {my_striker_mat, 's'};
    striker_mat = my_striker_mat;
    for (auto& [id, sprite] : nodes) sprite.own_material = false;
    _striker_for_turn();
    _prepare_sounds();
}

// Does nothing while sound is off, so it has to run again once sound is turned on.
void Game::_prepare_sounds() {
    if (!_sound_on) return;
    const auto& board = Pieces::board(play_board);
    const std::string white = coin_look('w').first, black = coin_look('b').first;
    _sfx.prepare({Timbre::striker(striker_id), Timbre::striker(their_striker()),
                  Timbre::frame(board.frame, board.id), Timbre::coin(white, "w"), Timbre::coin(black, "b")});
    _sfx.prepare_recipes({Timbre::striker_recipe(striker_id), Timbre::striker_recipe(their_striker()),
                          Timbre::coin_recipe(Pieces::DEFAULT_SET, "q"), Timbre::coin_recipe(white, "w"),
                          Timbre::coin_recipe(black, "b")});
}

void Game::_striker_for_turn() {
    // Without a table the turn counts as the player's, so their own striker and tuning are shown.
    const bool mine = !s || s->turn == seat;
    striker_now = mine ? striker_id : their_striker();
    // Offline the computer's striker plays untuned.
    gear = Pieces::gear(striker_now, mine ? tune_of(striker_id) : Pieces::StrikerTune{});
    if (s) {
        Pieces::KitSides sides;
        for (const auto& [colour, set] : coin_sides()) (colour == 'w' ? sides.w : sides.b) = set;
        // An unset glide falls back to the current default. The table is rebuilt here because the
        // striker in use changes with the turn.
        s->table = Pieces::table(striker_now, play_board, sides,
                                 s->glide ? static_cast<int>(*s->glide) : Pieces::GLIDE_NOW);
    }
    striker_mat = mine ? my_striker_mat : cpu_striker_mat;
    if (_sound_on) _sfx.slide_mats(Timbre::striker(striker_now), Timbre::coin(coin_look('w').first, "w"));
}

// Fits the saved tune to the mastery reached, on a copy, so the stored tune is unchanged. A
// striker with no saved tune gets the default one.
Pieces::StrikerTune Game::tune_of(std::string_view id) const {
    const auto saved = data.kit.tunes.find(id);
    if (saved == data.kit.tunes.end()) return {};
    return Pieces::tune_fit(id, saved->second, Pieces::mastery(held(), id));
}

// In a development build with the unlock on, returns a copy with the counters raised to a million;
// the real progress is never written to.
Pieces::ProgressCounters Game::held() const {
    if (!(dev_build() && dev_unlock)) return progress;
    Pieces::ProgressCounters all = progress;
    constexpr std::int64_t ALL = 1'000'000;
    for (std::string_view key : Pieces::STATS) all.set(key, ALL);
    for (const auto& row : Pieces::STRIKERS) {
        all.set(Pieces::mastery_key(row.id), ALL);
    }
    all.set("mastery", ALL);
    all.set("collected", ALL);
    return all;
}

}  // namespace game
