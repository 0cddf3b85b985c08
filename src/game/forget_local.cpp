// Forgetting this device's progress when the account changes: every counter and won item goes, the
// settings and chosen pieces stay. Nothing of the old progress may come back from a file's backup.
#include "game/game.h"
#include "game_save/counters.h"

namespace game {

namespace {
// A file set's companions: a load that finds the file damaged falls back to them.
void remove_set(files::FileSystem& fs, const std::string& path, bool with_file) {
    if (with_file) (void)fs.remove(path);
    (void)fs.remove(path + ".bak");
    (void)fs.remove(path + ".new");
}

void forget_progress(Save::SaveData& data) {
    data.mine = {};
    data.others = {};
    data.progress = Save::SaveData::initial_progress();
    Save::PlayerRecord& r = data.record;
    const Save::PlayerRecord kept = r;
    r = {};
    // Settings-like memories are the device's, not the account's progress.
    r.since = kept.since;
    r.season_seen = kept.season_seen;
    r.gift_day = kept.gift_day;
    r.topup_day = kept.topup_day;
    r.howto_seen = kept.howto_seen;
    r.theme = kept.theme;
    r.aid_auto = kept.aid_auto;
    r.ranked_on = kept.ranked_on;
    r.left_told = kept.left_told;
    r.form_moved = kept.form_moved;
    r.orbels_note = kept.orbels_note;
    r.update_told = kept.update_told;
    r.update_for = kept.update_for;
    r.grow_told = kept.grow_told;
    r.photo_told = kept.photo_told;
    r.rj_ep = kept.rj_ep;
    // Nothing is carried over from the older mastery table.
    r.mbase_done = true;
    data.kit.looks_bought = Save::KitRecord{}.looks_bought;
    data.runs.streak.clear();
}

}  // namespace

void Game::forget_local() {
    forget_progress(data);
    drop_look = "ripple";
    recent.list.clear();
    files::FileSystem& fs = _files->files.fs();
    remove_set(fs, _files->recent_path, true);
    Save::combine(data);
    // The save copies the file it replaces to the backup: without the companions gone and a second
    // save, the backup would still hold the forgotten progress for a later recovery to restore.
    remove_set(fs, _files->settings_path, false);
    _save_settings();
    _save_settings();
}

}  // namespace game
