// The settings and recent-opponents files behind the game's records, and the one way counters grow.
#include "game/game.h"
#include "game_save/counters.h"
#include "game_save/recent_file.h"
#include "game_save/settings_file.h"

namespace game {

void Game::_load_files() {
    (void)Save::load_recent(recent, *_files);
    Save::LoadOutcome loaded = Save::load_settings(data, fresh, *_files);
    if (loaded.save.attempted) ++_saves;
    if (loaded.cut_off_counted) startup_log.push_back("cut_off_counted");
}

void Game::_save_settings() {
    const Save::SaveOutcome out = Save::save_settings(data, *_files);
    if (!out.attempted) return;
    ++_saves;
    if (on_save) on_save();
}

void Game::_earn(std::string_view key, std::int64_t n) {
    const Save::EarnResult earned = Save::earn(data, fresh, key, n, *_files);
    if (!earned.save.attempted) return;
    ++_saves;
    if (on_save) on_save();
}

}  // namespace game
