// What the game tells the sound player about its pieces: the materials, voices and ring recipes of a
// shot's bodies, the rings made ahead of play, and the look-ahead heard every frame of a shot.
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "game/game.h"
#include "physics/aim/feel.h"
#include "sound/timbre.h"

namespace game {

using CarromEngine::STRIKER_ID;

namespace {

// The coin set a coin kind shows and the version Timbre reads for it.
struct CoinSound {
    std::string set;
    std::string version;
};

}  // namespace

sound::ShotMaterials Game::_timbre() {
    const auto& board = Pieces::board(play_board);
    const auto& striker = Pieces::striker(striker_now);
    sound::ShotMaterials m;
    m.frame = Timbre::frame(board.frame, board.id);
    m.surface = Timbre::surface(board.surface);
    m.rough = board.mu / 0.06;
    m.ids[STRIKER_ID] = Timbre::striker(striker_now);
    m.voice[STRIKER_ID] = Timbre::striker_voice(striker_now, striker.spec.weight, striker.spec.thick);
    m.recipe[STRIKER_ID] = Timbre::striker_recipe(striker_now);
    ear.slide_k.clear();
    const double f = striker.spec.mu / 0.06;
    ear.slide_k[STRIKER_ID] = Timbre::slide_gain(m.ids[STRIKER_ID]) * f * f;
    if (!s) return m;
    const CoinSound white{coin_look('w').first, "w"}, black{coin_look('b').first, "b"};
    const CoinSound queen{std::string(Pieces::DEFAULT_SET), "q"};
    for (const auto& c : s->coins) {
        const CoinSound& look = c.k == 'w' ? white : c.k == 'b' ? black : queen;
        if (c.k == 'w' || c.k == 'b') {
            m.ids[c.id] = Timbre::coin(look.set, look.version);
            m.voice[c.id] = Timbre::coin_voice(look.set, look.version);
        } else {
            // The queen, and any other kind, sound as the default set's wooden queen.
            m.ids[c.id] = "wood";
            m.voice[c.id] = c.k == 'q' ? 1.1 : 1.0;
        }
        m.recipe[c.id] = Timbre::coin_recipe(look.set, look.version);
        ear.slide_k[c.id] = Timbre::slide_gain(m.ids[c.id]);
    }
    return m;
}

void Game::_hear(double delta) {
    const double rate = replaying ? Feel::RELEASE.replay : 1.0;
    ear.hear(_sfx, shot_t, delta / rate, rate);
}

}  // namespace game
