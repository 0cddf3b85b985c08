#pragma once
// The player record's fifty keys, in file order, each with its field.
#include <array>
#include <string_view>

#include "game_save/records.h"
#include "platform/cfg/config.h"

namespace Save {

inline constexpr std::string_view RECORD_SECTION = "record";

// Calls visit(key, field) for every key of the record, in order; R is PlayerRecord or a const one.
template <class R, class Visit>
void for_each_field(R& r, Visit&& visit) {
    visit("streak", r.streak);
    visit("fastest", r.fastest);
    visit("best_flick", r.best_flick);
    visit("shots", r.shots);
    visit("since", r.since);
    visit("win_day", r.win_day);
    visit("cap_day", r.cap_day);
    visit("cap_pts", r.cap_pts);
    visit("season_seen", r.season_seen);
    visit("form", r.form);
    visit("gift_day", r.gift_day);
    visit("topup_day", r.topup_day);
    visit("best_pot", r.best_pot);
    visit("top_venue", r.top_venue);
    visit("form_log", r.form_log);
    visit("form_all", r.form_all);
    visit("form_moved", r.form_moved);
    visit("howto_seen", r.howto_seen);
    visit("games_day", r.games_day);
    visit("games_day_n", r.games_day_n);
    visit("orbels_note", r.orbels_note);
    visit("update_told", r.update_told);
    visit("update_for", r.update_for);
    visit("gauntlet_day", r.gauntlet_day);
    visit("gauntlet", r.gauntlet);
    visit("theme", r.theme);
    visit("aid_auto", r.aid_auto);
    visit("grow_told", r.grow_told);
    visit("mbase", r.mbase);
    visit("mbase_done", r.mbase_done);
    visit("active", r.active);
    visit("left_told", r.left_told);
    visit("rpeak", r.rpeak);
    visit("rank_day", r.rank_day);
    visit("rank_day_n", r.rank_day_n);
    visit("ranked_on", r.ranked_on);
    visit("photo_told", r.photo_told);
    visit("orbel_day", r.orbel_day);
    visit("orbel_day_pts", r.orbel_day_pts);
    visit("staked_day", r.staked_day);
    visit("staked_day_n", r.staked_day_n);
    visit("rj", r.rj);
    visit("rj_q", r.rj_q);
    visit("rj_id", r.rj_id);
    visit("rj_ack", r.rj_ack);
    visit("pxp", r.pxp);
    visit("rj_day", r.rj_day);
    visit("rj_ep", r.rj_ep);
    visit("sd_log", r.sd_log);
    visit("pd_log", r.pd_log);
}

// Every key that the section holds sets its field; a key missing or of a type that cannot stand for
// the field leaves the field as it was. Keys the record does not have are not read.
void read_record(const cfg::Config& file, PlayerRecord& record);
void write_record(const PlayerRecord& record, cfg::Config& file);

}  // namespace Save
