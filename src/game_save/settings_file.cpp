/*
 * Moves a SaveData to and from the settings file. load_settings reads each section over the
 * defaults, migrates older content, logs values of the wrong type, settles a match that was cut
 * off and then calls save_settings. save_settings reads the file again and lays the fields over
 * it, so foreign keys stay. Two flags in SaveData steer this: settings_blocked, set by a load that
 * could not open the file, refuses later saves, and hold_save silences them while the load is
 * settling. write_fields serves both the save and the type check, so the two agree on what belongs
 * in the file.
 */
#include "game_save/settings_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/pieces/strikers.h"
#include "content/score/looks.h"
#include "game_save/counters.h"
#include "game_save/journal.h"
#include "game_save/player_record.h"
#include "game_save/values.h"
#include "platform/files/paths.h"

namespace Save {

namespace {

// The form string keeps its newest letters up to this length; older ones fall off the front.
constexpr std::size_t FORM_LETTERS = 10;

// A missing key leaves the field as it was, which is how the defaults survive a partial file. The
// type of the field picks the values::take overload, so a new field type needs one there.
template <class T>
void read(const cfg::Config& file, std::string_view section, std::string_view key, T& field) {
    if (const cfg::Value* v = file.get(section, key)) values::take(*v, field);
}

void read_count(const cfg::Config& file, std::string_view section, std::string_view key, DeviceCounters& side,
                std::string_view counter) {
    // The counter's present value is the fallback, so a value that does not convert changes
    // nothing.
    if (const cfg::Value* v = file.get(section, key)) side.set(counter, v->to_int(side.get(counter)));
}

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Empty both for a missing version and for one that is not a whole number. The callers put
// different numbers in its place, so the choice is left to them.
std::optional<std::int64_t> stored_version(const cfg::Config& file) {
    const cfg::Value* v = file.get("save", "version");
    return v ? values::whole(*v) : std::nullopt;
}

void read_settings(const cfg::Config& file, SettingsRecord& s, KitRecord& kit) {
    read(file, "game", "way", s.way);
    // An unknown way becomes "classic", while a file without the key keeps the record's "quick".
    if (!one_of(WAY_KEYS, s.way)) s.way = "classic";
    read(file, "game", "level", s.level);
    if (!one_of(LEVEL_IDS, s.level)) s.level = "adaptive";
    read(file, "game", "muted", s.muted);
    read(file, "looks", "striker", kit.striker_id);
    read(file, "looks", "coins", kit.coins_id);
    read(file, "looks", "board", kit.board_id);
    read(file, "looks", "venue", kit.venue_id);
    // The stored help and ring values are not read: both fields are forced here, and the next save
    // writes the forced values back.
    s.aim_help = "basic";
    read(file, "aim", "help_chosen", s.help_chosen);
    read(file, "aim", "circle", s.show_circle);
    s.show_ring = false;
    read(file, "help", "coached", s.coached);
    read(file, "help", "taught_lip", s.taught_lip);
    read(file, "help", "nudged", s.nudged);
    read(file, "aim", "precise", s.precise_stage);
    read(file, "game", "haptics", s.haptics);
    read(file, "game", "reminders", s.reminders);
    read(file, "looks", "animated", s.animated);
    read(file, "looks", "pocket_fx", s.pocket_fx);
    read(file, "looks", "coins_tone", s.coins_tone);
    read(file, "looks", "tone_chosen", s.tone_chosen);
    // "auto" stands only if the player chose a tone, so tone_chosen has to be read before this
    // test. "auto" without that choice turns into "light".
    bool tone_ok =
        s.coins_tone == "light" || s.coins_tone == "dark" || (s.coins_tone == "auto" && s.tone_chosen);
    if (!tone_ok) s.coins_tone = "light";
    read(file, "progress", "seen", s.seen_new);
    read(file, "dev", "unlock", s.dev_unlock);
    read(file, "dev", "fps", s.show_fps);
}

// Each counter is read twice, once for this device and once for the other devices, from paired
// sections. Keys from mkeys and wkeys lose their first two characters in the file because the
// section already tells them apart: "w:quick" is stored as "quick" under [ways]. write_counts must
// use the same names.
void read_counters(const cfg::Config& file, SaveData& d) {
    for (std::string_view key : Pieces::STATS) {
        read_count(file, "progress", key, d.mine, key);
        read_count(file, "others", key, d.others, key);
    }
    for (const std::string& key : mkeys()) {
        read_count(file, "mastery", key.substr(2), d.mine, key);
        read_count(file, "mastery_others", key.substr(2), d.others, key);
    }
    for (const std::string& key : wkeys()) {
        read_count(file, "ways", key.substr(2), d.mine, key);
        read_count(file, "ways_others", key.substr(2), d.others, key);
    }
    // Score counters are stored as two dictionaries under their full keys, so the file itself
    // decides which keys are read, with no fixed list.
    for (auto [name, side] : {std::pair{"mine", &d.mine}, std::pair{"others", &d.others}}) {
        const cfg::Value* v = file.get("score", name);
        if (!v || !v->if_dict()) continue;
        for (const auto& [key, n] : *v->if_dict()) side->set(key, n.to_int(side->get(key)));
    }
}

// Replaces the tunes as a whole: without a stored dictionary the kit ends up with none.
void read_tunes(const cfg::Config& file, KitRecord& kit) {
    kit.tunes.clear();
    const cfg::Value* v = file.get("tune", "strikers");
    if (!v || !v->if_dict()) return;
    for (const auto& [id, tune] : *v->if_dict()) {
        const cfg::Array* a = tune.if_array();
        if (!a) continue;
        Pieces::StrikerTune t;
        for (const cfg::Value& x : *a) {
            if (!x.if_int() && !x.if_real()) break;
            t.push_back(x.to_real(0.0));
        }
        // A tune is kept only if the loop reached its end. With [0.5, "a", 1] it stops after one
        // number, 1 differs from 3, and the tune is dropped instead of being cut short. An empty
        // list passes and gives an empty tune.
        if (t.size() == a->size()) kit.tunes[id] = std::move(t);
    }
}

void read_kit(const cfg::Config& file, SaveData& d) {
    // Indexing the map creates a slot for a kind it lacks, which stays an empty id if the file has
    // none either.
    for (std::string_view kind : LOOK_KINDS)
        read(file, "bazaar", kind, d.kit.looks_bought[std::string(kind)]);
    read(file, "looks", "aura", d.kit.aura_id);
    read(file, "kit", "at", d.kit.kit_at);
    read(file, "kit", "sig", d.kit.kit_sig);
    read(file, "progress", "web_games", d.settings.web_games);
    read_tunes(file, d.kit);
}

// The stored dictionary replaces the owned items, so a missing or unfit one leaves nothing owned.
void read_owned(const cfg::Config& file, Pieces::OwnedItems& owned) {
    owned.clear();
    const cfg::Value* v = file.get("progress", "owned");
    if (!v || !v->if_dict()) return;
    // Only the presence of a key counts; a value of another type keeps the key.
    for (const auto& [key, day] : *v->if_dict()) owned[key] = day.to_text("");
}

void read_runs(const cfg::Config& file, WinRuns& runs) {
    runs = {};
    read(file, "gold", "streaks", runs.streak);
    // A file without the "*" entry holds runs per venue only. The longest of them becomes the
    // single run over all venues: {"lagoon": 3, "kl": 5} turns into {"*": 5}, and an empty map
    // into {"*": 0}.
    if (!runs.streak.contains("*")) {
        std::int64_t longest = 0;
        for (const auto& [venue, run] : runs.streak) longest = std::max(longest, run);
        runs.streak = {{"*", longest}};
    }
    read(file, "gold", "best_runs", runs.best);
}

// emplace leaves a key that is already there alone, so an item owned before keeps its stored day
// and only new ones get `value`.
void grant(Pieces::OwnedItems& owned, const std::vector<std::string_view>& keys, std::string_view value) {
    for (std::string_view key : keys) owned.emplace(std::string(key), std::string(value));
}

// A match that the app was closed in counts as lost once: the file is saved with it settled.
bool settle_cut_off(SaveData& d, std::vector<std::string>& fresh, const Env& env) {
    // The match is copied and cleared before anything else, so it cannot be settled a second time
    // from this record.
    std::optional<ActiveGame> act = d.record.active;
    d.record.active.reset();
    // A match with no first shot by the player, no stake and no gauntlet is dropped without a
    // loss. Any one of the three is enough to count it.
    if (!act || !(act->shot || act->staked || act->gauntlet)) return false;
    earn(d, fresh, "games", 1, env);
    earn(d, fresh, "w:" + (act->way.empty() ? std::string("quick") : act->way), 1, env);
    if (act->hard) earn(d, fresh, "hard_games", 1, env);
    if (act->staked && !act->venue.empty()) earn(d, fresh, "f:" + act->venue, 1, env);
    d.record.streak = 0;
    d.record.form += "L";
    // With ten letters stored, adding "L" makes eleven and the oldest one is erased.
    if (d.record.form.size() > FORM_LETTERS) d.record.form.erase(0, d.record.form.size() - FORM_LETTERS);
    d.record.left_told = false;
    return true;
}

// Takes the mastery points counted so far as the base of each striker, leaving out those at zero.
// mbase_done keeps later loads from doing it again once it is saved, and combine rebuilds the
// progress on the new base.
void take_old_mastery(SaveData& d) {
    d.record.mbase.clear();
    for (const auto& s : Pieces::STRIKERS) {
        std::int64_t xp = d.progress.get(Pieces::mastery_key(s.id));
        if (xp > 0) d.record.mbase[std::string(s.id)] = xp;
    }
    d.record.mbase_done = true;
    combine(d);
}

// The counterpart of read_counters: the three section names must belong to the same side as
// `side`.
void write_counts(cfg::Config& file, const DeviceCounters& side, std::string_view stats,
                  std::string_view mastery, std::string_view ways) {
    for (std::string_view key : Pieces::STATS) file.set(stats, key, side.get(key));
    for (const std::string& key : mkeys()) file.set(mastery, key.substr(2), side.get(key));
    for (const std::string& key : wkeys()) file.set(ways, key.substr(2), side.get(key));
}

// Sets keys and removes none, so whatever else `file` holds stays. A new field needs its line here
// as well as a read with the same section and key; keep_wrong_types then checks its type too.
void write_fields(const SaveData& d, cfg::Config& file) {
    const SettingsRecord& s = d.settings;
    const KitRecord& kit = d.kit;
    file.set("game", "way", s.way);
    file.set("game", "level", s.level);
    file.set("game", "muted", s.muted);
    file.set("game", "haptics", s.haptics);
    file.set("game", "reminders", s.reminders);
    file.set("game", "adaptive_skill", s.adaptive_skill);
    file.set("game", "adaptive_rate", s.adaptive_rate);
    file.set("looks", "striker", kit.striker_id);
    file.set("looks", "coins", kit.coins_id);
    file.set("looks", "board", kit.board_id);
    file.set("looks", "venue", kit.venue_id);
    file.set("looks", "aura", kit.aura_id);
    file.set("looks", "animated", s.animated);
    file.set("looks", "pocket_fx", s.pocket_fx);
    file.set("looks", "coins_tone", s.coins_tone);
    file.set("looks", "tone_chosen", s.tone_chosen);
    file.set("aim", "help", s.aim_help);
    file.set("aim", "help_chosen", s.help_chosen);
    file.set("aim", "circle", s.show_circle);
    file.set("aim", "ring", s.show_ring);
    file.set("aim", "precise", s.precise_stage);
    file.set("help", "coached", s.coached);
    file.set("help", "taught_lip", s.taught_lip);
    file.set("help", "nudged", s.nudged);
    file.set("progress", "seen", s.seen_new);
    file.set("progress", "web_games", s.web_games);
    // Written as one dictionary, so an item no longer owned also leaves the file. The tunes and
    // score dictionaries below work the same way.
    cfg::Dict owned;
    for (const auto& [key, day] : d.progress.owned) owned[key] = day;
    file.set("progress", "owned", std::move(owned));
    write_counts(file, d.mine, "progress", "mastery", "ways");
    write_counts(file, d.others, "others", "mastery_others", "ways_others");
    cfg::Dict mine, others;
    // skeys is given both sides and each key goes into both dictionaries; a side that lacks the
    // counter writes 0.
    for (const std::string& key : skeys(d.mine, d.others)) {
        mine[key] = d.mine.get(key);
        others[key] = d.others.get(key);
    }
    file.set("score", "mine", std::move(mine));
    file.set("score", "others", std::move(others));
    file.set("dev", "unlock", s.dev_unlock);
    file.set("dev", "fps", s.show_fps);
    file.set("kit", "at", kit.kit_at);
    file.set("kit", "sig", kit.kit_sig);
    for (const auto& [kind, id] : kit.looks_bought) file.set("bazaar", kind, id);
    cfg::Dict tunes;
    for (const auto& [id, tune] : kit.tunes) tunes[id] = cfg::Array(tune.begin(), tune.end());
    file.set("tune", "strikers", std::move(tunes));
    file.set("gold", "streaks", values::put(d.runs.streak));
    file.set("gold", "best_runs", values::put(d.runs.best));
    write_record(d.record, file);
}

// Wrong-typed keys named in the log at most; the rest are counted.
constexpr std::size_t WRONG_TYPES_LOGGED = 10;

// Compares a stored value with the one the fields would write and descends only where both are
// dictionaries, through the keys they share. List elements are not compared. Text stored for the
// mute switch gives "[game] muted holds text where true or false belongs".
void find_wrong_types(const cfg::Value& stored, const cfg::Value& written, const std::string& name,
                      std::vector<std::string>& out) {
    if (!values::takes_kind(stored, written)) {
        out.push_back(name + " holds " + values::kind_name(stored) + " where " + values::kind_name(written) +
                      " belongs");
        return;
    }
    const cfg::Dict* in_file = stored.if_dict();
    const cfg::Dict* fields = written.if_dict();
    if (!in_file || !fields) return;
    for (const auto& [key, value] : *fields) {
        if (auto it = in_file->find(key); it != in_file->end())
            find_wrong_types(it->second, value, name + "." + key, out);
    }
}

// A key whose value the fields could not take has read as its default, and the next save writes that
// default over it (and the save after, into the backup). Each is logged, and the file it came from is
// kept as a damaged copy first, so that nothing is lost without a word.
void keep_wrong_types(const cfg::Config& file, const SaveData& d, const std::string& source, const Env& env) {
    // The fields just read are written into an empty config, which then serves as the pattern of
    // expected types. No separate table of types has to be kept in step.
    cfg::Config written;
    write_fields(d, written);
    std::vector<std::string> wrong;
    for (const auto& [section, keys] : written.sections()) {
        for (const auto& [key, value] : keys) {
            if (const cfg::Value* stored = file.get(section, key)) {
                find_wrong_types(*stored, value, "[" + section + "] " + key, wrong);
            }
        }
    }
    if (wrong.empty()) return;
    for (std::size_t i = 0; i < wrong.size() && i < WRONG_TYPES_LOGGED; ++i) {
        env.log(env.settings_path + ": " + wrong[i] + "; its default is used");
    }
    // With 12 wrong keys, ten are logged by name and this line reports 2 more.
    if (wrong.size() > WRONG_TYPES_LOGGED) {
        env.log(env.settings_path + ": " + std::to_string(wrong.size() - WRONG_TYPES_LOGGED) +
                " more keys of the wrong type");
    }
    if (SafeCfg::keep_broken_copy(source, env.files)) {
        env.log(env.settings_path + ": the file as it was is kept as " + files::file_name_of(source) +
                ".broken-" + std::to_string(env.files.unix_now()));
    }
}

// The first failure of a run of them goes to the log; SafeCfg logs its own the same way.
SaveOutcome refused(const Env& env, SafeCfg::Result result) {
    if (env.files.note_failure(env.settings_path)) {
        env.log(env.settings_path + " couldn't be saved: " + result.error);
    }
    return {true, std::move(result), false};
}

}  // namespace

// The board, the venue and the tunes are not part of the word, so changing them does not stamp the
// kit. The four bought looks pass through Bazaar::in_use with the progress and season, so the word
// does not follow from the kit alone. A kind missing from the map is passed as an empty id.
std::string kit_word(const KitRecord& kit, const Pieces::ProgressCounters& progress, int season) {
    auto look = [&](std::string_view kind) {
        auto it = kit.looks_bought.find(kind);
        return std::string(
            Bazaar::in_use(kind, it == kit.looks_bought.end() ? "" : it->second, progress, season));
    };
    return kit.striker_id + "|" + kit.coins_id + "|" + kit.aura_id + "|" + look("frame") + "|" +
           look("trail") + "|" + look("drop") + "|" + look("win");
}

LoadOutcome load_settings(SaveData& d, std::vector<std::string>& fresh, const Env& env) {
    LoadOutcome out;
    cfg::Config file;
    SafeCfg::Result loaded = SafeCfg::load_into(file, env.settings_path, "", env.files);
    out.code = loaded.code;
    if (!loaded.ok()) {
        d.record.since = env.local_date();
        if (loaded.code == SafeCfg::Code::cannot_open) {
            // The file may be perfectly good; a fresh record saved now would replace it for good.
            d.settings_blocked = true;
            env.log(env.settings_path + " could not be read (" + loaded.error +
                    "): progress of this run will not be saved over it");
        } else {
            // A new player has nothing counted under the older mastery table.
            d.record.mbase_done = true;
        }
        return out;
    }

    read_settings(file, d.settings, d.kit);
    read_counters(file, d);
    read_kit(file, d);
    combine(d);
    read_owned(file, d.progress.owned);

    const std::optional<std::int64_t> version = stored_version(file);
    // A file without a usable version counts as current here, so the venue rename runs only for a
    // stored version below 3.
    if (version.value_or(SAVE_VERSION) < 3) {
        Pieces::OwnedItems& owned = d.progress.owned;
        if (auto old = owned.find("venue:dubai"); old != owned.end()) {
            // If the new key is already owned, its own day stays. The old entry is erased last
            // because its value is still needed for the new one.
            owned.emplace("venue:kl", old->second);
            owned.erase(old);
        }
        if (d.kit.venue_id == "dubai") d.kit.venue_id = "kl";
    }

    read_record(file, d.record);
    // A fastest time below the minimum is cleared to 0: 14 is dropped, 15 stays.
    if (d.record.fastest < FASTEST_MIN) d.record.fastest = 0;
    if (d.record.since.empty()) d.record.since = env.local_date();
    read(file, "game", "adaptive_skill", d.settings.adaptive_skill);
    // Applied after the read, so an out-of-range value is pulled to the nearest bound: 1.5 becomes
    // 0.9.
    d.settings.adaptive_skill = std::clamp(d.settings.adaptive_skill, 0.4, 0.9);
    read(file, "game", "adaptive_rate", d.settings.adaptive_rate);
    d.settings.adaptive_rate = std::clamp(d.settings.adaptive_rate, 0.0, 2.0);

    read_runs(file, d.runs);
    // Has to come after the reads, which give it the fields to compare, and before the save below,
    // which writes over the file.
    keep_wrong_types(file, d, loaded.source, env);

    // A file with no version but with a [progress] section counts as version 1 and gets both
    // grants; without that section it gets neither. Version 2 or 3 gets only the second. The save
    // then stores at least version 4, so the grants do not repeat.
    const std::int64_t grants_from = version.value_or(file.has_section("progress") ? 1 : SAVE_VERSION);
    if (grants_from < 2) grant(d.progress.owned, Pieces::earned_v1(d.progress), "v1");
    if (grants_from < 4) grant(d.progress.owned, Pieces::earned_v2(d.progress), "v2");
    // Again, now with the record's peaks and mastery base and every owned item in place.
    combine(d);

    // With the hold on, a save_settings call made while settling does nothing. The single save
    // afterwards carries the cleared match together with its loss, so the file never has one
    // without the other.
    d.hold_save = true;
    out.cut_off_counted = settle_cut_off(d, fresh, env);
    rj_close_open(d);
    d.hold_save = false;
    out.save = save_settings(d, env);

    // These steps follow the save, so what they change in the data reaches the file with the next
    // one.
    if (!d.record.mbase_done) take_old_mastery(d);
    out.unlocked = record_owned(d.progress, env.local_date());
    keep_held(d.kit, held(d, env.dev_build));
    return out;
}

SaveOutcome save_settings(SaveData& d, const Env& env) {
    if (d.hold_save) return {};
    if (d.settings_blocked) {
        return refused(env, {SafeCfg::Code::cannot_open, "it could not be read at start; not replaced"});
    }
    cfg::Config file;
    SafeCfg::Result base = SafeCfg::load_into(file, env.settings_path, "", env.files);
    // Writing without the file's own content would drop every key this version does not write.
    if (base.code == SafeCfg::Code::cannot_open) return refused(env, base);

    SaveOutcome out{true, {}, false};
    // The word is compared before write_fields, so that a new signature and its time go out in the
    // same write.
    const std::string word = kit_word(d.kit, d.progress, env.season());
    // The first word is only noted: kit_at stays and no sync is asked for. From then on a
    // different word also takes the server time and sets kit_stamped.
    if (d.kit.kit_sig.empty()) {
        d.kit.kit_sig = word;
    } else if (d.kit.kit_sig != word) {
        d.kit.kit_sig = word;
        d.kit.kit_at = env.server_ms();
        out.kit_stamped = true;
    }
    write_fields(d, file);
    // The file's higher version wins: 5 stays 5, while 2 or a missing version becomes 4.
    file.set("save", "version", std::max(SAVE_VERSION, stored_version(file).value_or(0)));
    out.result = SafeCfg::save(file, env.settings_path, "", env.files);
    return out;
}

}  // namespace Save
