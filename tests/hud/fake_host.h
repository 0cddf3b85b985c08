/*
 * Gives a HUD test its two collaborators, a game and a sound player, with no engine or audio
 * behind them. Queries answer from public fields or fixed constants, so a test sets a field, calls
 * into the HUD and then inspects the result. Commands do no work of their own: they append to a
 * list in call order, overwrite a field, or do nothing. Where a setter writes the field its getter
 * reads, as with the screen name, the HUD sees its own change on the next query. No clock runs
 * here, so time stands still until a test writes a new value.
 */
#pragma once
// A game as the HUD sees it, every answer a field a test sets, and every call it makes recorded.
#include <optional>
#include <string>
#include <vector>

#include "hud/hud_host.h"
#include "physics/match_state.h"
#include "sound/sfx.h"

namespace hud_test {

struct FakeHost : hud::HudHost {
    // Empty at the start, so state() returns null and the HUD runs without a match until a test
    // fills this in.
    std::optional<CarromEngine::MatchState> s;
    // Served as milliseconds by now_ms(). It starts above zero and stays put, so a test that needs
    // time to pass must add to it.
    std::int64_t now = 1000;
    std::int64_t input_age = 0;
    bool is_still = false, is_animated = true, fps_on = false, nudge_done = true, repl = false;
    int coach = 3;
    std::string fps, screen = "home", from = "home";
    // A positive fee also switches staked() on, while live_fee leaves it off, so a test can give
    // the HUD one kind of stake without the other.
    std::int64_t fee = 0, live_fee = 0;
    hud::Mode game_mode = hud::Mode::AIM;
    bool freestyle = false, aim_now = true, bot = true, spectator = false, queued = false;
    // Indexed by the lowest bit of the side, as are the notes below.
    long long scores[2] = {0, 0};
    std::string notes[2];
    int active = 0;
    double clock = -1;
    std::int64_t gone_ms = -1;
    bool gauntlet = false, at_live = false, drag = false, precise = true, remind_ok = false, too_old = false;
    hud::StakesPreview preview;
    double sx = 500;
    hud::UpdateState updates;
    std::string blocked;
    int aids_on = 0, charges = 0, wait = 0, cells = 0;
    std::int64_t cost = 0, armed_age = -1;
    bool free_aids = true;
    // These lists, with those below, grow for the whole life of the host and are not emptied
    // between steps. A test that acts twice must expect the entries of both steps or compare
    // sizes.
    std::vector<std::string> acts, feels;
    std::vector<bool> backs;
    std::vector<int> holds;
    std::vector<std::int64_t> syncs;

    // The pointer leads into the optional itself, so it goes stale once s is reset. Code under
    // test may use it within a step but must not hold it across a change a test makes to s.
    const CarromEngine::MatchState* state() const override { return s ? &*s : nullptr; }
    hud::Mode mode() const override { return game_mode; }
    std::string play_way() const override { return "classic"; }
    bool is_freestyle() const override { return freestyle; }
    // Masking with 1 keeps the index inside the two-element array for whatever side comes in: 2
    // reads entry 0, and -1 reads entry 1.
    long long score_of(int side) const override { return scores[side & 1]; }
    int per() const override { return 9; }
    std::string side_note(int side) const override { return notes[side & 1]; }
    int active_side() const override { return active; }
    double clock_left() const override { return clock; }
    bool your_aim() const override { return aim_now; }
    // Both sliders rest at 540, the middle of the 1080-wide screen the layout tests use.
    double slider_x() const override { return 540; }
    double their_slider_x() const override { return 540; }
    int my_team() const override { return 0; }
    std::string their_name() const override { return "Rafi"; }
    bool is_bot() const override { return bot; }
    bool watching() const override { return spectator; }
    std::string seat_name(int) const override { return "You"; }
    bool watch_queued() const override { return queued; }
    double turn_ms() const override { return 14000; }
    char my_colour() const override { return 'w'; }
    // The colour asked for is ignored, so both sides' coins get the same three shades and a test
    // can't tell them apart by this answer.
    std::array<std::string, 3> coin_colors(char) const override { return {"#FFFFFF", "#DDCCAA", "#AA8855"}; }

    std::string striker_id() const override { return "ivory"; }
    std::string their_striker() const override { return "ivory"; }
    std::int64_t stake() const override { return fee; }
    // Derived from fee rather than stored, so the two can't disagree; zero or a negative fee
    // counts as no stake.
    bool staked() const override { return fee > 0; }
    std::int64_t live_stake() const override { return live_fee; }
    std::string play_venue() const override { return "lagoon"; }
    std::int64_t rival_gone_ms() const override { return gone_ms; }
    // Fills in the name and avatar and leaves the rest of the identity at its defaults. Sides are
    // compared with 0 here, not masked as in score_of(): side 2 gets the rival's name here but
    // side 0's score there.
    hud::SeatIdentity who_of(int side) const override {
        hud::SeatIdentity who;
        who.name = side == 0 ? "You" : "Rafi";
        who.avatar = "none";
        return who;
    }
    // The two players get different figures, so code that swaps mine and theirs shows a different
    // number.
    int striker_overall(bool mine) const override { return mine ? 72 : 64; }
    bool gauntlet_on() const override { return gauntlet; }
    bool live() const override { return at_live; }
    hud::StakesPreview stakes() const override { return preview; }
    int watchers() const override { return 0; }
    bool party_over() const override { return false; }
    bool again_asked() const override { return false; }

    double striker_sx() const override { return sx; }
    CarromEngine::Point striker_point() const override { return {540, 1300}; }
    bool dragging() const override { return drag; }

    bool animated() const override { return is_animated; }
    bool haptics() const override { return true; }
    bool muted() const override { return false; }
    bool show_fps() const override { return fps_on; }
    std::string fps_text() const override { return fps; }
    std::string screen_name() const override { return screen; }
    // Copies the text into the field that screen_name() reads, so the caller's buffer need not
    // outlive the call and the HUD's next query already sees the new screen.
    void set_screen_name(std::string_view n) override { screen = std::string(n); }
    std::string settings_from() const override { return from; }
    void set_settings_from(std::string_view f) override { from = std::string(f); }
    bool nudged() const override { return nudge_done; }
    // Goes one way: once set, the flag stays true until a test writes false to nudge_done.
    void set_nudged() override { nudge_done = true; }
    int coached() const override { return coach; }
    bool opening_on() const override { return false; }
    bool precise_stage() const override { return precise; }
    bool pocket_fx() const override { return true; }
    bool show_circle() const override { return true; }
    bool reminders() const override { return false; }
    bool remind_here() const override { return remind_ok; }
    std::string support_word(std::string_view) const override { return {}; }

    std::string app_name() const override { return "Strikora"; }
    std::string app_version() const override { return "1.0.0"; }
    int build_code() const override { return 7; }
    bool web_build() const override { return false; }
    bool iphone() const override { return false; }
    hud::UpdateState update_state() const override { return updates; }
    std::string blocked_by() const override { return blocked; }
    bool outdated() const override { return too_old; }
    int outdated_min() const override { return 0; }

    int my_aids() const override { return aids_on; }
    int their_aids() const override { return 0; }
    // The aid number is ignored here and in the wait, cells, cost and armed-time queries below.
    // One field answers for whichever aid is asked about, so two aids can't be given different
    // values in the same step.
    int aid_charges(int) const override { return charges; }
    int aid_wait(int) const override { return wait; }
    int aid_cells(int) const override { return cells; }
    std::int64_t aid_cost(int) const override { return cost; }
    bool aid_paid_now(int) const override { return false; }
    bool aid_is_auto(int) const override { return false; }
    bool aid_unlimited() const override { return free_aids; }
    std::int64_t aid_armed_ms(int) const override { return armed_age; }
    bool aid_asking(int) const override { return false; }
    // Logs the bit and changes nothing else: my_aids() and the charges answer as before, so a test
    // that wants the aid to look armed sets those fields itself.
    void aid_hold(int bit) override { holds.push_back(bit); }

    std::int64_t now_ms() const override { return now; }
    std::int64_t since_input_ms() const override { return input_age; }
    bool still() const override { return is_still; }
    bool replaying() const override { return repl; }
    double focus_v() const override { return 0; }
    bool taps_go(std::string_view) const override { return false; }
    // Kept by name in feels, whereas buzz() below is dropped, so a test can check named taps but
    // not raw vibrations.
    void tap_feel(std::string_view n) override { feels.emplace_back(n); }
    void buzz(int) override {}

    // Notes whether the call came with the tap flag and leaves the screen name alone. A test that
    // expects the screen to change after going back has to change it itself.
    void back(bool tap) override { backs.push_back(tap); }
    void act(std::string_view n) override { acts.emplace_back(n); }
    // Keeps the gap that was asked for but runs no sync, so a test checks both how often and with
    // what delay the HUD asked.
    void sync_soon(std::int64_t gap) override { syncs.push_back(gap); }
};

// A sound player that keeps the interface sounds it was asked for, in order.
struct RecordingSfx : sound::Sfx {
    // Shared by game sounds, interface sounds, air and scan, so a test can check the order between
    // them. The empty overrides below leave no entry, so a sound such as a contact or a slide
    // can't be checked here.
    std::vector<std::string> heard;
    // Runs apart from heard: clearing that list leaves this count as it was.
    std::int64_t uis = 0;
    void set_muted(bool) override {}
    bool muted() const override { return false; }
    // Adds to heard but not to the interface count, and drops the arguments after the kind.
    void play(std::string_view kind, double, double, int, std::string_view, double) override {
        heard.emplace_back(kind);
    }
    void ui(std::string_view kind, double) override {
        heard.emplace_back(kind);
        ++uis;
    }
    void ui_screen(std::string_view kind) override {
        heard.emplace_back(kind);
        ++uis;
    }
    void hush_ui(int) override {}
    std::int64_t ui_count() const override { return uis; }
    // Raises the count with no entry in heard, so the count can exceed the number of interface
    // sounds listed.
    void count_ui() override { ++uis; }
    void air(double speed) override { heard.push_back("air@" + std::to_string(speed).substr(0, 4)); }
    void time_up() override {}
    void drone(double) override {}
    void victory(bool) override {}
    bool victory_on() const override { return false; }
    // Start and stop get different words, so a scan left running shows up as a missing
    // "scan_stop".
    void scan(bool on) override { heard.emplace_back(on ? "scan" : "scan_stop"); }
    void rest(bool) override {}
    void new_shot(const std::vector<CarromEngine::Point>&, double, const sound::ShotMaterials&) override {}
    void contact(const CarromEngine::SimEvent&, double) override {}
    void net(double, int, int, double) override {}
    double lead() override { return 0; }
    double horizon(double) override { return 0; }
    void prepare(const std::vector<sound::SoundMaterial>&) override {}
    void prepare_recipes(const std::vector<sound::RingRecipe>&) override {}
    void slide_mats(std::string_view, std::string_view) override {}
    void slide_pieces(double, double) override {}
    void slider(double) override {}
    void step(double) override {}
};

}  // namespace hud_test
