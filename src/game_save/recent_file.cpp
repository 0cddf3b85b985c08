/*
 * Keeps the list of recently met opponents, newest first, in memory and in a file. Loading drops
 * old and repeated entries, and remembering an opponent puts them in front and rewrites the whole
 * file. The two share the blocked flag: when the file could not be opened at loading, later saves
 * are refused so that its unread contents are not replaced.
 */
#include "game_save/recent_file.h"

#include <algorithm>
#include <set>

#include "game_save/values.h"

namespace Save {

namespace {

// Name and avatar together identify a player where tables differ.
std::string who(const RecentPlayer& p) {
    return p.name + "|" + p.avatar;
}

}  // namespace

// The first of several entries for one player is kept, which is the newest in a list saved by
// remember_opponent.
std::vector<RecentPlayer> one_each(const std::vector<RecentPlayer>& list) {
    std::vector<RecentPlayer> out;
    std::set<std::string> seen;
    for (const RecentPlayer& p : list) {
        if (seen.insert(who(p)).second) out.push_back(p);
    }
    return out;
}

SafeCfg::Result load_recent(RecentFile& recent, const Env& env) {
    // Cleared before reading, so a failed load leaves an empty list.
    recent.list.clear();
    cfg::Config file;
    SafeCfg::Result loaded = SafeCfg::load_into(file, env.recent_path, "", env.files);
    if (loaded.code == SafeCfg::Code::cannot_open) recent.blocked = true;
    if (!loaded.ok()) return loaded;
    const cfg::Value* list = file.get("r", "list");
    if (!list || !list->if_array()) return loaded;
    const double oldest = env.unix_now() - RECENT_DAYS_S;
    std::vector<RecentPlayer> kept;
    for (const cfg::Value& v : *list->if_array()) {
        if (!v.if_dict()) continue;
        RecentPlayer p;
        values::take(v, p);
        // An entry exactly at the age limit is dropped too.
        if (p.at > oldest) kept.push_back(std::move(p));
    }
    recent.list = one_each(kept);
    return loaded;
}

SafeCfg::Result remember_opponent(RecentFile& recent, const Meeting& met, const Env& env) {
    RecentPlayer p{met.name, met.avatar, met.table, met.note, met.card, env.unix_now()};
    // Removes earlier entries for the same table or the same player, so a rematch moves to the
    // front instead of appearing twice.
    std::erase_if(recent.list, [&](const RecentPlayer& e) { return e.table == p.table || who(e) == who(p); });
    recent.list.insert(recent.list.begin(), std::move(p));
    if (recent.list.size() > RECENT_MAX) recent.list.resize(RECENT_MAX);
    // The list in memory has already changed here; just the writing is refused.
    if (recent.blocked) {
        SafeCfg::Result refused{SafeCfg::Code::cannot_open, "it could not be read at start; not replaced"};
        if (env.files.note_failure(env.recent_path)) {
            env.log(env.recent_path + " couldn't be saved: " + refused.error);
        }
        return refused;
    }
    cfg::Array list;
    for (const RecentPlayer& e : recent.list) list.push_back(values::put(e));
    cfg::Config file;
    file.set("r", "list", std::move(list));
    return SafeCfg::save(file, env.recent_path, "", env.files);
}

}  // namespace Save
