/*
 * Presents a running Game to the HUD through the HudHost interface, so that drawing and input code
 * never need the Game type itself. The overrides that are only declared draw on the Game through
 * the reference held here, while the ones with a body answer at once with a fixed value, a
 * platform fact or the stored frame line. Nothing from the Game is cached here, so two calls
 * around a change in the match can give different answers. Calls that change something, such as
 * settings, buzz, back and act, go through the same object.
 */
#pragma once
// The game as the HUD sees it: every host view over the Game's own fields and queries. Queries that
// the Game does not have yet answer with the neutral value of a game without them.
#include <cstdint>
#include <string>

#include "hud/hud_host.h"
#include "platform/system/app_facts.h"

namespace game {

// A forward declaration is enough because only a reference is stored here. A body that reads a
// Game member has to live where the full class is included.
class Game;

class HudViews final : public hud::HudHost {
  public:
    // Keeps the reference without taking ownership, so the Game must outlive this object.
    explicit HudViews(Game& g) : _g(g) {}

    // MatchView: the Game's own match queries.
    const CarromEngine::MatchState* state() const override;
    hud::Mode mode() const override;
    std::string play_way() const override;
    bool is_freestyle() const override;
    long long score_of(int side) const override;
    int per() const override;
    std::string side_note(int side) const override;
    // The Game's own query answers -1 when there is no table or the match is over, so check the
    // sign before using the result as an index.
    int active_side() const override;
    // The Game's own query gives a fraction from 0.0 to 1.0, or -1.0 when no turn clock applies.
    // It is not a time in milliseconds.
    double clock_left() const override;
    bool your_aim() const override;
    double slider_x() const override;
    double their_slider_x() const override;
    int my_team() const override;
    std::string their_name() const override;
    bool is_bot() const override;
    bool watching() const override;
    std::string seat_name(int seat) const override;
    bool watch_queued() const override;
    double turn_ms() const override;
    char my_colour() const override;
    std::array<std::string, 3> coin_colors(char kind) const override;

    // SeatsView.
    std::string striker_id() const override;
    std::string their_striker() const override;
    std::int64_t stake() const override;
    bool staked() const override;
    std::int64_t live_stake() const override { return 0; }
    std::string play_venue() const override;
    // Negative because no real elapsed time can be; zero would read as a rival who left this very
    // moment.
    std::int64_t rival_gone_ms() const override { return -1; }
    hud::SeatIdentity who_of(int side) const override;
    int striker_overall(bool mine) const override;
    bool gauntlet_on() const override;
    bool live() const override { return false; }
    hud::StakesPreview stakes() const override;
    int watchers() const override { return 0; }
    bool party_over() const override { return false; }
    bool again_asked() const override { return false; }

    // StrikerView.
    double striker_sx() const override;
    CarromEngine::Point striker_point() const override;
    bool dragging() const override;

    // SettingsView.
    bool animated() const override;
    bool haptics() const override;
    bool muted() const override;
    bool show_fps() const override;
    // Returns a copy of fps_line, which stays empty until the code that measures frames writes to
    // it.
    std::string fps_text() const override { return fps_line; }
    std::string screen_name() const override;
    void set_screen_name(std::string_view name) override;
    std::string settings_from() const override;
    void set_settings_from(std::string_view from) override;
    bool nudged() const override;
    void set_nudged() override;
    int coached() const override;
    bool opening_on() const override;
    bool precise_stage() const override;
    bool pocket_fx() const override;
    bool show_circle() const override;
    bool reminders() const override;
    bool remind_here() const override { return false; }
    std::string support_word(std::string_view) const override { return {}; }

    // AppView: the desktop build without an update service or an account claimed elsewhere.
    std::string app_name() const override { return platform::app_facts().name; }
    std::string app_version() const override { return platform::app_facts().version; }
    int build_code() const override { return platform::app_facts().code; }
    bool web_build() const override { return false; }
    bool iphone() const override { return false; }
    // A value-initialised state, the same on each call.
    hud::UpdateState update_state() const override { return {}; }
    std::string blocked_by() const override { return {}; }
    bool outdated() const override { return false; }
    int outdated_min() const override { return 0; }

    // AidsView: no aids are offered offline yet, so every aid is free and unlimited.
    int my_aids() const override { return 0; }
    int their_aids() const override;
    int aid_charges(int) const override { return 0; }
    int aid_wait(int) const override { return 0; }
    int aid_cells(int) const override { return 0; }
    std::int64_t aid_cost(int) const override { return 0; }
    bool aid_paid_now(int) const override { return false; }
    bool aid_is_auto(int) const override { return false; }
    // True alongside the zero from aid_charges, so a caller has to ask this first or it would take
    // zero charges for used up.
    bool aid_unlimited() const override { return true; }
    // Negative for an aid that is not armed, since zero could be an aid armed just now.
    std::int64_t aid_armed_ms(int) const override { return -1; }
    bool aid_asking(int) const override { return false; }
    void aid_hold(int) override {}

    // FeelView.
    std::int64_t now_ms() const override;
    std::int64_t since_input_ms() const override;
    bool still() const override;
    bool replaying() const override;
    double focus_v() const override;
    // Paired with tap_feel below, which does nothing: no tap kind is announced as having a feel.
    bool taps_go(std::string_view) const override { return false; }
    void tap_feel(std::string_view) override {}
    void buzz(int ms) override;

    // ActionsView.
    void back(bool tap) override;
    void act(std::string_view name) override;
    // Accepts the request and drops it, so a caller must not wait for a sync to follow.
    void sync_soon(std::int64_t) override {}

    // The frame counter's line, kept by whoever measures the frames.
    std::string fps_line;

  private:
    // Not owned. Being a reference, it also means a HudViews cannot be reassigned to another Game.
    Game& _g;
};

}  // namespace game
