// The kit on the table: which strikers and coin sets dress the pieces, the per-turn physics of the
// striker about to shoot, and what counts as held for unlocking.
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/kit_physics.h"
#include "content/pieces/mastery.h"
#include "content/pieces/strikers.h"
#include "game/game.h"

namespace game {

std::string Game::their_striker() const {
    return std::string(cpu_striker(level));
}

std::string Game::their_coins() const {
    return std::string(Pieces::DEFAULT_SET);
}

char Game::my_colour() const {
    return s ? CarromEngine::colour_of(CarromEngine::team_of(*s, seat)) : 'w';
}

std::pair<std::string, char> Game::coin_look(char kind) const {
    if (is_freestyle()) return {kind == 'w' ? coins_id : "black", 'w'};
    if (kind == my_colour()) return {coins_id, 'w'};
    // Offline the computer always plays the standard black set.
    return {"black", 'w'};
}

std::map<char, std::string> Game::coin_sides() const {
    if (is_freestyle()) return {};
    const char mine = my_colour();
    return {{mine, coins_id}, {mine == 'w' ? 'b' : 'w', their_coins()}};
}

std::array<std::string, 3> Game::coin_colors(char kind) const {
    const Pieces::DiscLook& look =
        kind == 'q' ? *Pieces::coin_set(Pieces::DEFAULT_SET).q : Pieces::coin_set(coin_look(kind).first).w;
    return {std::string(look.base[0]), std::string(look.base[1]), std::string(look.base[2])};
}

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

void Game::_prepare_sounds() {
    if (!_sound_on) return;
    _sfx.prepare({});
    _sfx.prepare_recipes({});
}

void Game::_striker_for_turn() {
    const bool mine = !s || s->turn == seat;
    striker_now = mine ? striker_id : their_striker();
    // A saved tune belongs to the tuning editor's stage; until it lands every striker plays untuned.
    gear = Pieces::gear(striker_now);
    if (s) {
        Pieces::KitSides sides;
        for (const auto& [colour, set] : coin_sides()) (colour == 'w' ? sides.w : sides.b) = set;
        s->table = Pieces::table(striker_now, play_board, sides,
                                 s->glide ? static_cast<int>(*s->glide) : Pieces::GLIDE_NOW);
    }
    striker_mat = mine ? my_striker_mat : cpu_striker_mat;
    if (_sound_on)
        _sfx.slide_mats(Pieces::striker(striker_now).spec.material,
                        Pieces::coin_set(coin_look('w').first).material);
}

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
