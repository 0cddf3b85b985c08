// The small questions the HUD asks about the match, the turn clock's pause and the haptic tap.
#include <algorithm>

#include "content/pieces/coin_sets.h"
#include "game/game.h"
#include "physics/seats.h"

namespace game {

// Falls back to classic for a way that has no row, so an unknown saved value still gives a
// playable match.
std::string Game::play_way() const {
    return way_row(way) ? way : "classic";
}

bool Game::is_freestyle() const {
    return play_way() == "freestyle";
}

// Zero also covers a match that keeps no score and a side outside 0 and 1, which would otherwise
// index past the pair.
long long Game::score_of(int side) const {
    if (!s || !s->score || side < 0 || side > 1) return 0;
    return (*s->score)[side];
}

int Game::per() const {
    return s ? CarromEngine::per_of(*s) : 9;
}

std::string Game::side_note(int side) const {
    const bool mine = side == my_team();
    if (is_freestyle())
        return mine ? "Every coin scores" : "Every coin · " + std::string(bot_title(opp_level()));
    const char colour = CarromEngine::colour_of(side);
    const std::string set = coin_look(colour).first;
    const std::string tone = set == "black" ? "Black" : std::string(Pieces::coin_set(set).name);
    // A side outside the pair counts as having sunk nothing. With nine coins per side and three
    // sunk, the note reads "6 to go".
    const std::size_t sunk = s && side >= 0 && side < 2 ? s->sunk[side].size() : 0;
    const std::string count = std::to_string(per() - static_cast<int>(sunk)) + " to go";
    if (side == 0) return tone + " · " + count;
    return tone + " · " + std::string(bot_title(opp_level())) + " · " + count;
}

int Game::active_side() const {
    if (!s || s->phase == "over") return -1;
    return CarromEngine::team_of(*s, s->turn);
}

// The length comes from the gear of the striker now in play, so it can change when
// _striker_for_turn runs.
double Game::turn_ms() const {
    return static_cast<double>(gear.time);
}

// The player's time is measured from turn_start in milliseconds, the computer's from cpu_t in
// seconds. With a 15000 ms turn, 6000 ms used gives 0.6, and a cpu_t of 3 gives 0.8. A turn length
// of zero or less means no clock, which also avoids a division by zero.
double Game::clock_left() const {
    const double total = turn_ms();
    if (total <= 0.0) return -1.0;
    if (_mode == Mode::AIM && s && s->turn == seat) {
        const double used = static_cast<double>(_clock.ticks_ms() - turn_start);
        return std::clamp((total - used) / total, 0.0, 1.0);
    }
    if (_mode == Mode::CPU_TURN) return std::clamp(1.0 - cpu_t / (total / 1000.0), 0.0, 1.0);
    return -1.0;
}

// Holds the clock until the striker has arrived, returning coins have landed and the intro is
// over.
bool Game::_clock_ready() const {
    return striker_in >= 1.0 && returning.empty() && _hud.intro_t() >= _hud.intro_len();
}

bool Game::your_aim() const {
    return screen_name == "play" && _mode == Mode::AIM && s && s->turn == seat && returning.empty();
}

double Game::slider_x() const {
    // The slider's screen mapping belongs to the match layout; until it lands the board's own x is used.
    const auto last = sx_of.find(seat);
    // sx belongs to whichever seat is shooting, so off turn the seat's last stored position is
    // used, or 500, where a new table starts the striker.
    const double x = s && s->turn == seat ? sx : (last == sx_of.end() ? 500.0 : last->second);
    return _to_screen({x, 0.0}).x;
}

double Game::their_slider_x() const {
    // Half the screen width stands in while there is no table to place the striker on.
    if (!s) return screen.x / 2.0;
    const auto last = sx_of.find(rival);
    const double x = s->turn == rival ? sx : (last == sx_of.end() ? 500.0 : last->second);
    return _to_screen(CarromEngine::striker_at(rival, x, *s)).x;
}

int Game::my_team() const {
    return s ? CarromEngine::team_of(*s, seat) : 0;
}

std::string Game::their_name() const {
    return bot.name.empty() ? "Rafi" : bot.name;
}

// Reads the venue noted when the stake was laid, so choosing another venue later does not move a
// staked match.
std::string Game::play_venue() const {
    return staked() ? stake_venue : venue_id;
}

std::string Game::seat_name(int i) const {
    if (i == seat) return "You";
    if (i == rival) return their_name();
    return "A player";
}

// Moves the turn's start forward by the time away. Started at 1000, left at 4000 and back at 9000,
// the start becomes 6000 and the player has still used 3000. Clearing away_since makes a second
// call harmless.
void Game::_unpause_clock() {
    if (away_since >= 0) turn_start += _clock.ticks_ms() - away_since;
    away_since = -1;
}

}  // namespace game
